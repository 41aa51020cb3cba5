// Status-bar messages as plain functions.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

// Reads and writes status-bar fields; one setter always sends, the other first compares text and
// drawing style.
LRESULT StatusSetText(HWND statusBar, int field, const std::wstring& text, int drawingStyle = 0);
std::wstring StatusGetText(HWND statusBar, int field);
bool StatusSetChangedText(HWND statusBar, int field, const std::wstring& text, int drawingStyle = 0);
