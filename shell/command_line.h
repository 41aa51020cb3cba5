// The editor's command line and its hand-over to a frame window.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

std::vector<std::wstring> CommandLineWords();
void HandOverCommandLine(HWND target);
