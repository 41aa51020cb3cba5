// Go to line: a small modal framework window that shows the active document's line count and
// caret line and takes the number of the line to go to.
#pragma once

#include <windows.h>

void ShowGotoLineDialog(HWND owner);
LRESULT CALLBACK GotoLineDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
