// The saved state's text rules: the frame's stored placement, bookmark lists, file-set entries, the
// bounded recent-files count and the menu captions.
#include "app/saved_state_rules.h"

#include <gtest/gtest.h>

namespace {

// A work area of 1024 x 740 on a screen of 1024 x 768, a minimum size of 525 x 125, and the
// frame where the system placed it: the whole work area.
TEST(SavedStateRules, StoredPlacementGivesAFrameWhollyOnTheWorkArea) {
    const PlacementLimits limits = {{0, 0, 1024, 740}, {0, 0, 1024, 768}, 525, 125};
    const PlacementRect current = {0, 0, 1024, 740};
    struct Case {
        StoredPlacement stored;  // left, right, top, bottom
        PlacementRect placed;    // left, top, right, bottom
    } cases[] = {
        {{"10", "800", "20", "600"}, {10, 20, 800, 600}},       // inside: as stored
        {{"-50", "750", "10", "500"}, {0, 10, 800, 500}},       // moved right, size kept
        {{"900", "1500", "10", "500"}, {424, 10, 1024, 500}},   // moved left
        {{"-10", "2000", "-20", "900"}, {0, 0, 1024, 740}},     // larger than the area: cut to it
        {{"100", "700", "650", "800"}, {100, 590, 700, 740}},   // moved up
        {{"", "0", "", "0"}, {0, 0, 800, 570}},                 // right and bottom 0: default size
        {{"", "", "", ""}, current},                            // nothing stored
        // Narrower or lower than the frame can be: widened first, then fitted.
        {{"900", "1300", "10", "500"}, {499, 10, 1024, 500}},
        {{"10", "800", "700", "710"}, {10, 615, 800, 740}},
        // No window: inverted, empty, beyond every screen, or out of any coordinates.
        {{"2000", "100", "10", "500"}, current},
        {{"10", "800", "900", "100"}, current},
        {{"10", "800", "2147483647", ""}, current},
        {{"10", "800", "&HFFFFFFFF", ""}, current},
        {{"300", "300", "10", "500"}, current},
        {{"5000", "5800", "10", "500"}, current},
        {{"10", "800", "-900", "-100"}, current},
        {{"-2147483648", "2147483647", "-99999999999", "99999999999"}, {0, 0, 1024, 740}},
        {{"x", "y", "", ""}, {0, 0, 800, 740}},                // no numbers: 0, so the default width
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceFrame(current, c.stored, limits), c.placed)
            << c.stored.left << " " << c.stored.right << " " << c.stored.top << " " << c.stored.bottom;

    // On a second screen beside the first the frame is moved onto the work area.
    const PlacementLimits twoScreens = {{0, 0, 1024, 740}, {0, 0, 2048, 768}, 525, 125};
    EXPECT_EQ(PlaceFrame(current, {"1100", "1900", "10", "500"}, twoScreens),
              (PlacementRect{224, 10, 1024, 500}));
    // A work area that does not start at the origin (a bar on the left or at the top).
    const PlacementLimits offset = {{60, 30, 1024, 768}, {0, 0, 1024, 768}, 525, 125};
    EXPECT_EQ(PlaceFrame({60, 30, 1024, 768}, {"0", "600", "0", "400"}, offset),
              (PlacementRect{60, 30, 660, 430}));
}

TEST(SavedStateRules, BookmarkListsJoinAndSplitAtBars) {
    EXPECT_EQ(BookmarkListText({3, 10}), "3|10");
    EXPECT_EQ(BookmarkListText({}), "");
    EXPECT_EQ(ParseBookmarkList("3|10"), (std::vector<int>{3, 10}));
    EXPECT_EQ(ParseBookmarkList("7"), (std::vector<int>{7}));
    EXPECT_EQ(ParseBookmarkList("x|4"), (std::vector<int>{0, 4}));  // no number: line 0
    EXPECT_TRUE(ParseBookmarkList("").empty());
}

TEST(SavedStateRules, FileSetEntriesReadUpToTheBar) {
    EXPECT_EQ(FileSetEntryText(1234, "C:\\a.bas"), "001234|C:\\a.bas");
    EXPECT_EQ(FileSetEntryText(1234567, "C:\\a.bas"), "1234567|C:\\a.bas");
    int caret = -1;
    std::string path;
    ASSERT_TRUE(ParseFileSetEntry("1234567|C:\\x|y.bas", caret, path));
    EXPECT_EQ(caret, 1234567);
    EXPECT_EQ(path, "C:\\x|y.bas");
    ASSERT_TRUE(ParseFileSetEntry("000042|C:\\old.bas", caret, path));  // as written before
    EXPECT_EQ(caret, 42);
    EXPECT_EQ(path, "C:\\old.bas");
    EXPECT_FALSE(ParseFileSetEntry("", caret, path));
    EXPECT_FALSE(ParseFileSetEntry("000042", caret, path));
}

TEST(SavedStateRules, RecentCountIsBoundedAndCaptionsShowAmpersands) {
    EXPECT_EQ(BoundedRecentCount("12"), 12);
    EXPECT_EQ(BoundedRecentCount("5000"), 99);
    EXPECT_EQ(BoundedRecentCount("-3"), 0);
    EXPECT_EQ(BoundedRecentCount("many"), 0);
    EXPECT_EQ(BoundedRecentCount(""), 0);
    EXPECT_EQ(RecentMenuCaption(3, "C:\\R&D\\a.bas"), "&3 C:\\R&&D\\a.bas");
}

}  // namespace
