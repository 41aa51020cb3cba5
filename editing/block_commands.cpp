// Operator spacing and column alignment of the selected lines: the portable rules rebuild each
// line, the indentation goes to tabs when UseTabs is on, and changed lines are put back.
#include "editing/editing_commands.h"

#include "editing/column_alignment.h"
#include "editing/editor_text.h"
#include "editing/line_commands.h"
#include "editing/operator_spacing.h"
#include "framework/sci_interface.h"

#include <vector>

namespace {

std::string WithTabsWhenUsed(intptr_t direct, const std::string& line) {
    return SciGetUseTabs(direct) ? ConvertIndentToTabsDirect(direct, line) : line;
}

// How the line begins: inside a block comment opened above it, or in a statement carried on.
LineReadState ReadStateAtLine(intptr_t direct, int line) {
    int firstOpener = -1;
    if (line > 0) {
        SciSetTargetStartDirect(direct, 0);
        SciSetTargetEndDirect(direct, SciPositionFromLineDirect(direct, line));
        SciSetSearchFlagsDirect(direct, 0);
        int found = SciSearchInTargetDirect(direct, "/'");
        if (found >= 0)
            firstOpener = SciLineFromPositionDirect(direct, found);
    }
    return ReadStateBefore(line, firstOpener, [direct](int i) { return LineWithoutEnd(direct, i); });
}

}  // namespace

void NormalizeOperatorSpacing(HWND editor) { NormalizeOperatorSpacingDirect(SciGetDirectPointer(editor)); }

// The reading state runs on from line to line. The caret ends on the last line.
void NormalizeOperatorSpacingDirect(intptr_t direct) {
    if (!direct)
        return;
    LineRange lines = SelectedLines(direct, false);
    LineReadState state = ReadStateAtLine(direct, lines.first);
    {
        BatchEdit batch(direct);
        for (int line = lines.first; line <= lines.last; ++line)
            if (auto spaced = SpaceOperatorsInLine(LineWithoutEnd(direct, line), state))
                ReplaceLineText(direct, line, WithTabsWhenUsed(direct, *spaced));
    }
    SciGotoPosDirect(direct, SciGetLineEndPositionDirect(direct, lines.last));
}

void AlignColumns(HWND editor) { AlignColumnsDirect(SciGetDirectPointer(editor)); }

void AlignColumnsDirect(intptr_t direct) {
    if (!direct)
        return;
    LineRange lines = SelectedLines(direct, true);
    std::vector<std::string> texts;
    for (int line = lines.first; line <= lines.last; ++line)
        texts.push_back(LineWithoutEnd(direct, line));
    std::vector<std::optional<std::string>> aligned = AlignColumnLines(texts, SciGetTabWidthDirect(direct),
                                                                       ReadStateAtLine(direct, lines.first));
    {
        BatchEdit batch(direct);
        for (size_t i = 0; i < aligned.size(); ++i)
            if (aligned[i])
                ReplaceLineText(direct, lines.first + static_cast<int>(i), WithTabsWhenUsed(direct, *aligned[i]));
    }
    SciGotoPosDirect(direct, SciGetLineEndPositionDirect(direct, lines.last));
}
