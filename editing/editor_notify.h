// The handler of the Scintilla notifications of a document window's editor: status-bar refresh,
// margin clicks, code tips on parentheses, auto-indent and construct completion.
#pragma once

#include <windows.h>

LRESULT OnEditorNotify(HWND document, WPARAM wParam, LPARAM lParam);
