// Stand-ins for the procedures of the modules not built yet; see command_stubs.h.
#include "shell/command_stubs.h"

#include "framework/sci_interface.h"

// The caret's line, 0-based.
int CurrentLine(HWND editor) { return SciLineFromPosition(editor, SciGetCurrentPos(editor)); }
// Toggles the fold that holds the line; returns its header line or -1.
int ToggleFoldAtLine(HWND, int) { return -1; }
// Toggles the fold at the line and gives every later top-level fold its new state.
void ToggleFoldAndBelow(HWND, int) {}
// Collapses every top-level fold.
void CollapseAllFolds(HWND) {}
// Expands every top-level fold.
void ExpandAllFolds(HWND) {}
// Replaces every tab of the document by blanks up to the next tab stop.
void ConvertTabsToSpaces(HWND) {}
// Upper-cases the selection.
void ConvertSelectionToUpperCase(HWND) {}
// Lower-cases the selection.
void ConvertSelectionToLowerCase(HWND) {}
// Capitalises every word of the selection.
void ConvertSelectionToMixedCase(HWND) {}
// Sets or removes the bookmark on the caret's line.
void ToggleBookmark(HWND) {}
// Goes to the next bookmark, wrapping to the top.
void GotoNextBookmark(HWND) {}
// Goes to the previous bookmark, wrapping to the bottom.
void GotoPreviousBookmark(HWND) {}
// Removes every bookmark.
void ClearBookmarks(HWND) {}
// Puts a comment mark at the start of every selected line.
void CommentSelectedLines(HWND) {}
// Takes the comment mark off every selected line.
void UncommentSelectedLines(HWND) {}
// Puts one blank around the operators of the selected lines.
void NormalizeOperatorSpacing(HWND) {}
// Aligns the selected lines' columns.
void AlignColumns(HWND) {}

// Shows the list of words that complete the one at the caret.
void ShowWordCompletion(HWND) {}
// Runs the source formatter over the whole active document (command 3026).
void ReformatActiveDocument(HWND) {}
// The active document (or its selection) as an XHTML page; "" when nothing was exported.
std::string ExportDocumentToXhtml(int, int) { return std::string(); }
// Shows the page in the print preview window until it is closed.
void ShowHtmlPrintPreview(HWND, const std::string&) {}

// Opens the recent file of the menu item with this command id.
void OpenRecentFileCommand(int) {}

// Opens the find (3301) or replace dialog; returns the dialog's registered message.
UINT ShowDialog(CFindReplace&, HWND, WPARAM) { return 0; }
// Finds the selection's text, or the last one, downwards.
void FindNextFromSelection(HWND) {}
// Finds the selection's text, or the last one, upwards.
void FindPreviousFromSelection(HWND) {}
// Repeats the last search.
void FindAgain(HWND) {}
// Asks for a line number and goes there.
void ShowGotoLineDialog(HWND) {}
// Inserts the keyboard macro of the command's key.
void InsertKeyboardMacro(HWND, int) {}
