// Whether the editing component may have to grow its buffers for an insertion, the blocks it may
// ask for when it does, and whether one undo step takes back what a refused command did before.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Below this length a document's growth is too small to find no room.
constexpr size_t kRoomCheckedFrom = size_t{1} << 20;

// The buffers an insertion may grow, each while its old one is held: text, styles, the undo
// copy, and with line ends the line starts and the per-line data (markers, fold levels, line
// states, the view's display lines).
constexpr size_t kGrowableBuffers = 8;
using GrowthBlocks = std::array<uint64_t, kGrowableBuffers>;  // 0: not grown

size_t LineEndsIn(std::string_view text);
// textGap: the room the text buffer has left, when known.
GrowthBlocks BlocksForInsertion(size_t length, size_t lines, size_t inserted, size_t lineEnds,
                                std::optional<size_t> textGap);

// The changes of one command up to a refused insertion, as the component recorded them.
struct CommandChanges {
    int count = 0;
    bool firstStartedStep = false;  // the first began an undo step of its own
    bool laterStartedStep = false;  // a later one began another
    bool undoOrRedo = false;
};
void AddChange(CommandChanges& changes, bool startedStep, bool undoOrRedo);
bool OneUndoTakesBack(const CommandChanges& changes);
