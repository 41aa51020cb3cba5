// Toolbar messages as plain functions; each returns the message's result.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

// Buttons are addressed by command identifier, except in ToolbarGetItemRect, which takes a
// position. Adding returns nonzero on success, and the rectangle getters fill the caller's RECT.
// The image-list setters hand back the list they replace, which the caller still owns.
LRESULT ToolbarAddButton(HWND toolbar, int bitmap, int command, BYTE state, BYTE style,
                         DWORD_PTR data, const std::wstring& text);
LRESULT ToolbarAddSeparator(HWND toolbar, int width);
LRESULT ToolbarEnableButton(HWND toolbar, int command);
LRESULT ToolbarDisableButton(HWND toolbar, int command);
LRESULT ToolbarGetItemRect(HWND toolbar, int index, RECT* rect);
LRESULT ToolbarGetRect(HWND toolbar, int command, RECT* rect);
HWND ToolbarGetTooltips(HWND toolbar);
LRESULT ToolbarIsButtonEnabled(HWND toolbar, int command);
HIMAGELIST ToolbarSetDisabledImageList(HWND toolbar, HIMAGELIST list);
HIMAGELIST ToolbarSetHotImageList(HWND toolbar, HIMAGELIST list);
HIMAGELIST ToolbarSetImageList(HWND toolbar, HIMAGELIST list);
