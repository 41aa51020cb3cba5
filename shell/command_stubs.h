// The procedures the frame's commands call whose own modules are not built yet. Each stand-in
// does nothing (or, for CurrentLine, the one thing it is) until its module replaces it.
#pragma once

#include <windows.h>

#include <string>

class CFindReplace;

// Editing commands on an editor
int CurrentLine(HWND editor);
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

// Word completion, formatter, export and print preview
void ShowWordCompletion(HWND owner);
void ReformatActiveDocument(HWND frame);
std::string ExportDocumentToXhtml(int newDocument, int selectionOnly);
void ShowHtmlPrintPreview(HWND owner, const std::string& page);

// Recent files
void OpenRecentFileCommand(int command);

// Find and replace, go to line, keyboard macros
UINT ShowDialog(CFindReplace& findReplace, HWND owner, WPARAM command);
void FindNextFromSelection(HWND window);
void FindPreviousFromSelection(HWND window);
void FindAgain(HWND window);
void ShowGotoLineDialog(HWND owner);
void InsertKeyboardMacro(HWND owner, int command);
