// The editing commands that the frame runs on the active editor: folds, bookmarks, tabs, case,
// block comments, operator spacing, column alignment, the word at a position and the whole-word
// replace. A front end takes the editor window; its Direct form works through the component's
// direct pointer and does nothing when that is 0. Every rewrite is one undo step.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// Folds
int ToggleFoldAtLine(HWND editor, int line);
int ToggleFoldAtLineDirect(intptr_t direct, int line);
void ToggleFoldAndBelow(HWND editor, int line);
void ToggleFoldAndBelowDirect(intptr_t direct, int line);
void CollapseAllFolds(HWND editor);
void CollapseAllFoldsDirect(intptr_t direct);
void ExpandAllFolds(HWND editor);
void ExpandAllFoldsDirect(intptr_t direct);

// Bookmarks (marker 0)
void ToggleBookmark(HWND editor);
void GotoNextBookmark(HWND editor);
void GotoPreviousBookmark(HWND editor);
void ClearBookmarks(HWND editor);

// Text rewrites
void ConvertTabsToSpaces(HWND editor);
void ConvertSelectionCase(intptr_t direct, int kind);  // 1 upper, 2 lower, 3 mixed
void ConvertSelectionToUpperCase(HWND editor);
void ConvertSelectionToLowerCase(HWND editor);
void ConvertSelectionToMixedCase(HWND editor);
void CommentSelectedLines(HWND editor);
void CommentSelectedLinesDirect(intptr_t direct);
void UncommentSelectedLines(HWND editor);
void UncommentSelectedLinesDirect(intptr_t direct);
void NormalizeOperatorSpacing(HWND editor);
void NormalizeOperatorSpacingDirect(intptr_t direct);
void AlignColumns(HWND editor);
void AlignColumnsDirect(intptr_t direct);

// Words
std::string WordAtPosition(HWND editor, int position);  // position 0: the caret
std::string WordAtPositionDirect(intptr_t direct, int position);
std::string WordAroundDirect(intptr_t direct, int position);  // position taken as given
int ReplaceNextWholeWord(intptr_t direct, const std::string& find, const std::string& replacement);
