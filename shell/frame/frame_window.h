// The editor frame's window procedure and the values it keeps between messages.
#pragma once

#include <windows.h>

// The control that had the focus when the frame was last deactivated; given back on WM_SETFOCUS.
extern HWND SavedFrameFocus;
// The find/replace dialog's registered message ("CommDlg_FindReplace"), 0 until a dialog opened.
extern UINT FindReplaceMessage;

// The frame's own caption; while the document in front is maximised the frame shows its path
// after it.
extern const wchar_t kFrameCaption[];

LRESULT CALLBACK FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT FrameDefaultProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnFrameNotify(HWND frame, WPARAM wParam, LPARAM lParam);
// Makes the caption name the document in front again; called on every activation.
void ShowActiveDocumentInCaption(HWND frame);
