// Each does nothing until the editing commands are built.
#include "shell/commands/pending_editing_commands.h"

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
// The word at the position.
std::string WordAtPosition(HWND, int) { return std::string(); }

// Shows the list of words that complete the one at the caret.
void ShowWordCompletion(HWND) {}
// Empties the procedure combo box.
void ResetProcedureCombo(HWND) {}
// Inserts the keyboard macro of the command's key.
void InsertKeyboardMacro(HWND, int) {}
