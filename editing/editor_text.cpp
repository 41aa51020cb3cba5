// Lines are read and put back with their NUL bytes, so a rewrite gives back every byte it did
// not mean to change.
#include "editing/editor_text.h"

#include "editing/insert_room.h"
#include "editing/text_rewrite_rules.h"
#include "framework/sci_interface.h"

namespace {
constexpr int kUtf8CodePage = 65001;
}  // namespace

std::string LineWithoutEnd(intptr_t direct, int line) {
    return SciGetTextRangeBytesDirect(direct, SciPositionFromLineDirect(direct, line),
                      SciGetLineEndPositionDirect(direct, line));
}

void ReplaceRange(intptr_t direct, int start, int end, const std::string& text) {
    SciSetTargetStartDirect(direct, start);
    SciSetTargetEndDirect(direct, end);
    SciReplaceTargetDirect(direct, text);
}

// Lines already as wanted are not touched, so they add nothing to the undo step.
void ReplaceLineText(intptr_t direct, int line, const std::string& text) {
    int start = SciPositionFromLineDirect(direct, line);
    int end = SciGetLineEndPositionDirect(direct, line);
    if (SciGetTextRangeBytesDirect(direct, start, end) != text)
        ReplaceRange(direct, start, end, text);
}

// From the selection start's line to the selection end's; with leaveOutLineAtEnd a selection
// ending at the start of a later line leaves that line out.
LineRange SelectedLines(intptr_t direct, bool leaveOutLineAtEnd) {
    int start = SciGetSelectionStartDirect(direct);
    int end = SciGetSelectionEndDirect(direct);
    LineRange lines{SciLineFromPositionDirect(direct, start), SciLineFromPositionDirect(direct, end)};
    bool atLineStart = end == SciPositionFromLineDirect(direct, lines.last);
    if (leaveOutLineAtEnd)
        lines.last = LastSelectedLine(lines.first, lines.last, atLineStart);
    return lines;
}

UINT DocumentCodePage(intptr_t direct) {
    return SciGetCodePageDirect(direct) == kUtf8CodePage ? CP_UTF8 : CP_ACP;
}

BatchEdit::BatchEdit(intptr_t direct)
    : direct_(direct), eventMask_(SciGetModEventMaskDirect(direct)) {
    SciSetModEventMaskDirect(direct_, kDocumentChangeEvents);
    SciBeginUndoActionDirect(direct_);
}

BatchEdit::~BatchEdit() {
    SciEndUndoActionDirect(direct_);
    SciSetModEventMaskDirect(direct_, eventMask_);
}
