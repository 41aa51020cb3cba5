// The room an insertion may need from the editing component, against the growth Scintilla's
// split buffers really ask for, and when one undo takes back a refused command.
#include "editing/insert_room_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// SplitVector::RoomFor of Scintilla 5.3.3: the size it asks for when `size` has no room for `added`.
uint64_t RealGrowth(uint64_t size, uint64_t added, uint64_t& growSize) {
    while (growSize < size / 6)
        growSize *= 2;
    return size + added + growSize;
}

TEST(InsertRoom, BlocksCoverTheGrowthOfTextStylesAndLinesAndSmallDocumentsNeedNone) {
    EXPECT_EQ(BlocksForInsertion(kRoomCheckedFrom - 1, 100, 3, 1, std::nullopt), GrowthBlocks{});
    EXPECT_EQ(BlocksForInsertion(400u << 20, 1000, 0, 0, std::nullopt), GrowthBlocks{});

    for (uint64_t length : {uint64_t{kRoomCheckedFrom}, uint64_t{3} << 20, uint64_t{400} << 20, uint64_t{1500} << 20}) {
        // A loader's buffer is the text exactly; a buffer grown before has a larger step.
        for (bool grownBefore : {false, true}) {
            uint64_t growSize = 8;
            uint64_t size = length;
            if (grownBefore) {
                size = RealGrowth(length / 2, 1, growSize);
                size = std::max(size, length);
            }
            const std::optional<size_t> gap = grownBefore ? std::optional<size_t>(1) : std::nullopt;
            const GrowthBlocks blocks = BlocksForInsertion(length, length / 30, 2, 0, gap);
            EXPECT_GE(blocks[0], RealGrowth(size, 2, growSize)) << length;
            EXPECT_EQ(blocks[1], blocks[0]);
            EXPECT_EQ(blocks[2], 2u);
            EXPECT_LE(blocks[0], length * 3 / 2 + 64) << "no more than the growth can be";
            for (size_t i = 3; i < kGrowableBuffers; ++i)
                EXPECT_EQ(blocks[i], 0u) << "no line end, no line growth";
        }
    }

    const uint64_t lines = 14u << 20;
    uint64_t growSize = 8;
    const GrowthBlocks withLines = BlocksForInsertion(400u << 20, lines, 5, 2, size_t{0});
    for (size_t i = 3; i < kGrowableBuffers; ++i)
        EXPECT_GE(withLines[i], 4 * RealGrowth(lines + 1, 2, growSize)) << i;
}

// A gap that holds the insertion grows no text; line ends still grow the lines, and a large
// insertion still needs its undo copy.
TEST(InsertRoom, AKnownGapSparesTheTextButNotTheLinesOrALargeUndoCopy) {
    const size_t big = 400u << 20;
    EXPECT_EQ(BlocksForInsertion(big, 1000, 4, 0, size_t{4}), GrowthBlocks{});
    const GrowthBlocks lines = BlocksForInsertion(big, 1000, 2, 1, size_t{100});
    EXPECT_EQ(lines[0], 0u);
    EXPECT_EQ(lines[1], 0u);
    EXPECT_EQ(lines[2], 2u);
    EXPECT_GT(lines[3], 4000u);
    const GrowthBlocks large = BlocksForInsertion(big, 1000, kRoomCheckedFrom, 0, size_t{big});
    EXPECT_EQ(large[0], 0u);
    EXPECT_EQ(large[2], kRoomCheckedFrom);
    EXPECT_GT(BlocksForInsertion(big, 1000, 5, 0, size_t{4})[0], big) << "a gap too small grows";
}

TEST(InsertRoom, LineEndsCountCrLfOnce) {
    const struct {
        std::string text;
        size_t ends;
    } cases[] = {{"", 0}, {"abc", 0}, {"\r\n", 1}, {"\r", 1}, {"\n", 1}, {"\n\r", 2}, {"a\r\r\nb\n", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(LineEndsIn(c.text), c.ends) << c.text;
}

TEST(InsertRoom, OneUndoTakesBackOnlyAStepTheCommandBegan) {
    const struct {
        const char* what;
        std::vector<std::pair<bool, bool>> changes;  // started a step, undo or redo
        bool takesBack;
    } cases[] = {
        {"nothing changed", {}, false},
        {"one change of its own step", {{true, false}}, true},
        {"a grouped command", {{true, false}, {false, false}, {false, false}}, true},
        {"joined the typing before it", {{false, false}}, false},
        {"several steps", {{true, false}, {true, false}}, false},
        {"an undo", {{true, true}}, false},
    };
    for (const auto& c : cases) {
        CommandChanges changes;
        for (auto [started, undo] : c.changes)
            AddChange(changes, started, undo);
        EXPECT_EQ(OneUndoTakesBack(changes), c.takesBack) << c.what;
    }
}

}  // namespace
