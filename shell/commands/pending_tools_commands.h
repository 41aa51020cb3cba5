// Stand-in for the tools, documentation and help commands, until their own module replaces it.
#pragma once

#include <windows.h>

// True when the command was carried out.
bool DispatchToolsAndHelpCommand(HWND frame, WPARAM wParam, LPARAM lParam);
