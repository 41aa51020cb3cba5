// After a build: the compiler's log read, judged and shown, with the caret on the first error;
// and the window that shows the last kept log.
#pragma once

#include <windows.h>

#include <string>

int ProcessCompilerLog(HWND frame, HWND editor, const std::string& sourcePath, const std::wstring& title);
void ShowCompilerOutput(HWND owner, const std::string& text);
LRESULT CALLBACK CompilerOutputWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
