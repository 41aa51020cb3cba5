// Document windows: one MDI child per open source file.
#pragma once

#include <windows.h>

LRESULT CALLBACK EditorChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
