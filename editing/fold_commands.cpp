// Fold toggles over the component's fold levels: a line's own fold when it is a header, else the
// fold that holds it; the walks touch top-level headers only.
#include "editing/editing_commands.h"

#include "framework/sci_interface.h"

namespace {

constexpr int kHeaderFlag = 0x2000;
constexpr int kLevelMask = 0xFFF;
constexpr int kBaseLevel = 0x400;

bool IsTopLevelHeader(intptr_t direct, int line) {
    int level = SciGetFoldLevelDirect(direct, line);
    return (level & kLevelMask) == kBaseLevel && (level & kHeaderFlag);
}

// The header a toggle at the line acts on, -1 when the line lies in no fold.
int FoldHeaderOf(intptr_t direct, int line) {
    if (SciGetFoldLevelDirect(direct, line) & kHeaderFlag)
        return line;
    return SciGetFoldParentDirect(direct, line);
}

// Toggles, from the line on, every top-level fold whose expanded state is not the one wanted.
void SetTopLevelFolds(intptr_t direct, int from, bool expanded) {
    SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
    int count = SciGetLineCountDirect(direct);
    for (int line = from; line < count; ++line)
        if (IsTopLevelHeader(direct, line) && (SciGetFoldExpanded(direct, line) != 0) != expanded)
            SciToggleFoldDirect(direct, line);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

// Every fold level is known once the whole text is coloured.
void SetAllTopLevelFolds(intptr_t direct, bool expanded) {
    if (!direct)
        return;
    SciColouriseDirect(direct, 0, -1);
    SetTopLevelFolds(direct, 0, expanded);
}

}  // namespace

int ToggleFoldAtLine(HWND editor, int line) {
    return ToggleFoldAtLineDirect(SciGetDirectPointer(editor), line);
}

int ToggleFoldAtLineDirect(intptr_t direct, int line) {
    if (!direct)
        return -1;
    int header = FoldHeaderOf(direct, line);
    if (header >= 0) {
        SciToggleFoldDirect(direct, header);
        SciGotoLineDirect(direct, header);
    }
    return header;
}

void ToggleFoldAndBelow(HWND editor, int line) {
    ToggleFoldAndBelowDirect(SciGetDirectPointer(editor), line);
}

// Every later top-level fold takes the new state of the toggled one. A line in no fold (a
// top-level line between two procedures) changes nothing.
void ToggleFoldAndBelowDirect(intptr_t direct, int line) {
    if (!direct)
        return;
    SciColouriseDirect(direct, 0, -1);
    if (FoldHeaderOf(direct, line) < 0)
        return;
    int header = ToggleFoldAtLineDirect(direct, line);
    SetTopLevelFolds(direct, header, SciGetFoldExpanded(direct, header) != 0);
}

void CollapseAllFolds(HWND editor) { CollapseAllFoldsDirect(SciGetDirectPointer(editor)); }

void CollapseAllFoldsDirect(intptr_t direct) { SetAllTopLevelFolds(direct, false); }

void ExpandAllFolds(HWND editor) { ExpandAllFoldsDirect(SciGetDirectPointer(editor)); }

void ExpandAllFoldsDirect(intptr_t direct) { SetAllTopLevelFolds(direct, true); }
