// The saved state's text rules: the work-area correction, bookmark lists, file-set entries, the
// bounded recent-files count and the menu captions.
#include "app/saved_state_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(SavedStateRules, WorkAreaCorrectionCutsOrMovesTheRectangleInside) {
    struct Case { PlacementRect in; PlacementRect out; };
    const Case cases[] = {
        {{-50, 10, 750, 500}, {0, 10, 800, 500}},         // moved right, size kept
        {{900, 10, 1300, 500}, {624, 10, 1024, 500}},     // moved left
        {{-10, -20, 2000, 900}, {0, 0, 1024, 740}},       // larger than the area: cut to it
        {{100, 700, 300, 800}, {100, 640, 300, 740}},     // moved up
        {{10, 10, 200, 200}, {10, 10, 200, 200}},         // inside: unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitToWorkArea(c.in, 1024, 740), c.out) << c.in.left << "," << c.in.top;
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
