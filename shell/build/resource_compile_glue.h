// The resource compile command: the active resource script saved, compiled with the include
// folders of the compile mode, and what the compiler wrote shown to the user.
#pragma once

#include <windows.h>

#include <string>

void CompileResourceFile(HWND frame, HWND editor, const std::wstring& path);
void CompileResourceFileWithin(HWND frame, HWND editor, const std::wstring& path, DWORD limitMs);
