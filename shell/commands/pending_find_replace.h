// Stand-ins for find and replace and go to line, until their own module replaces them.
#pragma once

#include <windows.h>

class CFindReplace;

UINT ShowDialog(CFindReplace& findReplace, HWND owner, WPARAM command);
void FindNextFromSelection(HWND window);
void FindPreviousFromSelection(HWND window);
void FindAgain(HWND window);
void HandleFindReplaceMessage(HWND frame);
void ShowGotoLineDialog(HWND owner);
