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

}  // namespace

void NormalizeOperatorSpacing(HWND editor) { NormalizeOperatorSpacingDirect(SciGetDirectPointer(editor)); }

// The string state runs on from line to line. The caret ends on the last line.
void NormalizeOperatorSpacingDirect(intptr_t direct) {
    if (!direct)
        return;
    LineRange lines = SelectedLines(direct, false);
    bool inString = false;
    {
        BatchEdit batch(direct);
        for (int line = lines.first; line <= lines.last; ++line)
            if (auto spaced = SpaceOperatorsInLine(LineWithoutEnd(direct, line), inString))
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
    std::vector<std::optional<std::string>> aligned = AlignColumnLines(texts, SciGetTabWidthDirect(direct));
    {
        BatchEdit batch(direct);
        for (size_t i = 0; i < aligned.size(); ++i)
            if (aligned[i])
                ReplaceLineText(direct, lines.first + static_cast<int>(i), WithTabsWhenUsed(direct, *aligned[i]));
    }
    SciGotoPosDirect(direct, SciGetLineEndPositionDirect(direct, lines.last));
}
