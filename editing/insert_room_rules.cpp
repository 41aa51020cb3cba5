// The growth of Scintilla 5.3.3's split buffers (SplitVector::RoomFor): a buffer of size s that
// has no room for n more asks for s + n + g at once, where g is doubled from 8 until it is at
// least s / 6 and never shrinks, so g < s / 3 (or 8); s < length + n, as it had no room. Bounds
// from above, so a growth that the blocks fit always fits. The styles are inserted and deleted
// with the text, from a buffer of the same size, so their gap is the text's.
#include "editing/insert_room_rules.h"

namespace {
constexpr uint64_t kSmallGrowth = 16;
constexpr uint64_t kLineEntryBytes = 4;  // a position or an int in a 32-bit component
constexpr size_t kLineBuffers = 5;

uint64_t Request(uint64_t count, uint64_t added) {
    const uint64_t size = count + added;
    return size + size / 3 + added + kSmallGrowth;
}
}  // namespace

// CR LF is one line end; a lone CR or LF is one too.
size_t LineEndsIn(std::string_view text) {
    size_t ends = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++ends;
    }
    return ends;
}

// Nothing for a document too small to matter. The text and its styles when their gap is not
// known to hold the insertion, the line buffers (whose gaps are never known) when it brings line
// ends, and the undo copy of the text with either, or alone when it is large.
GrowthBlocks BlocksForInsertion(size_t length, size_t lines, size_t inserted, size_t lineEnds,
                                std::optional<size_t> textGap) {
    GrowthBlocks blocks{};
    if (length < kRoomCheckedFrom || inserted == 0)
        return blocks;
    const bool textGrows = !textGap || *textGap < inserted;
    if (!textGrows && lineEnds == 0 && inserted < kRoomCheckedFrom)
        return blocks;
    if (textGrows) {
        blocks[0] = Request(length, inserted);
        blocks[1] = blocks[0];
    }
    blocks[2] = inserted;
    if (lineEnds > 0) {
        for (size_t i = 0; i < kLineBuffers; ++i)
            blocks[3 + i] = kLineEntryBytes * Request(uint64_t{lines} + 1, lineEnds);
    }
    return blocks;
}

void AddChange(CommandChanges& changes, bool startedStep, bool undoOrRedo) {
    if (changes.count == 0)
        changes.firstStartedStep = startedStep;
    else if (startedStep)
        changes.laterStartedStep = true;
    changes.undoOrRedo = changes.undoOrRedo || undoOrRedo;
    ++changes.count;
}

// Undo takes back the last step whole: right when the command's changes are that step, begun by
// its first change. A first change that joined the typing before it, or a command of several
// steps, cannot be taken back alone.
bool OneUndoTakesBack(const CommandChanges& changes) {
    return changes.count > 0 && changes.firstStartedStep && !changes.laterStartedStep && !changes.undoOrRedo;
}
