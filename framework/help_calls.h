// HtmlHelpW through a replaceable pointer: there is no help viewer under Wine, so tests put a
// recorder in its place.
#pragma once

#include <windows.h>

#include <string>

using HtmlHelpFunction = HWND(WINAPI*)(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data);

HWND CallHtmlHelp(HWND caller, const std::wstring& file, UINT command, DWORD_PTR data);
void SetHtmlHelpFunction(HtmlHelpFunction function);  // null puts the real one back
