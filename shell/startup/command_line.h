// The editor's command line and its hand-over to a frame window, one WM_COPYDATA per file.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

std::vector<std::wstring> CommandLineWords();
std::string ProcessCommandTail();
// True when the target opened the file (or already had it open).
bool SendOpenFileCopyData(HWND target, const std::string& path, int line);
void HandOverCommandLine(HWND target);
