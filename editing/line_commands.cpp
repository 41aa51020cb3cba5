// Line selection and the tab conversion of a leading run at the editor's tab width.
#include "editing/line_commands.h"

#include "editing/indentation.h"
#include "framework/sci_interface.h"

// The caret's line, 0-based.
int CurrentLine(HWND editor) { return SciLineFromPosition(editor, SciGetCurrentPos(editor)); }

// The caret goes to the line's end, the anchor to its start; the line end is not selected.
void SelectLine(HWND editor, int line) {
    SciGotoLine(editor, line);
    SciSetSel(editor, SciPositionFromLine(editor, line), SciGetLineEndPosition(editor, line));
}

std::string ConvertIndentToTabs(HWND editor, const std::string& text) {
    return text.empty() ? text : IndentBlanksToTabs(text, SciGetTabWidth(editor));
}

std::string ConvertIndentToTabsDirect(intptr_t direct, const std::string& text) {
    return text.empty() ? text : IndentBlanksToTabs(text, SciGetTabWidthDirect(direct));
}
