// Status-bar messages as plain functions.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

LRESULT StatusSetText(HWND statusBar, int part, const std::wstring& text, int drawingStyle = 0);
std::wstring StatusGetText(HWND statusBar, int part);
bool StatusSetChangedText(HWND statusBar, int part, const std::wstring& text, int drawingStyle = 0);
