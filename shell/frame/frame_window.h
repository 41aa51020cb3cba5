// The editor frame's window procedure and the values it keeps between messages.
#pragma once

#include <windows.h>

// The control that had the focus when the frame was last deactivated; given back on WM_SETFOCUS.
extern HWND SavedFrameFocus;
// The find/replace dialog's registered message ("CommDlg_FindReplace"), 0 until a dialog opened.
extern UINT FindReplaceMessage;

LRESULT CALLBACK FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT FrameDefaultProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnFrameNotify(HWND frame, WPARAM wParam, LPARAM lParam);
