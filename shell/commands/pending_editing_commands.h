// Stand-ins for the editing commands, the procedure list, word completion and keyboard macros,
// until their own modules replace them.
#pragma once

#include <windows.h>

#include <string>

// Editing commands on an editor
int ToggleFoldAtLine(HWND editor, int line);
void ToggleFoldAndBelow(HWND editor, int line);
void CollapseAllFolds(HWND editor);
void ExpandAllFolds(HWND editor);
void ConvertTabsToSpaces(HWND editor);
void ConvertSelectionToUpperCase(HWND editor);
void ConvertSelectionToLowerCase(HWND editor);
void ConvertSelectionToMixedCase(HWND editor);
void ToggleBookmark(HWND editor);
void GotoNextBookmark(HWND editor);
void GotoPreviousBookmark(HWND editor);
void ClearBookmarks(HWND editor);
void CommentSelectedLines(HWND editor);
void UncommentSelectedLines(HWND editor);
void NormalizeOperatorSpacing(HWND editor);
void AlignColumns(HWND editor);
std::string WordAtPosition(HWND editor, int position);

// Word completion, procedure list, keyboard macros
void ShowWordCompletion(HWND owner);
void ResetProcedureCombo(HWND combo);
void InsertKeyboardMacro(HWND owner, int command);
