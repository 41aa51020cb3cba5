// Running the selected tool and choosing a tool file.
#pragma once

#include <windows.h>

#include <string>

// The tools manager's own folder (its program folder), set at start.
extern std::wstring ToolsManagerFolder;
// The folder the file dialog opens in; empty at start.
extern std::wstring LastBrowseFolder;

void RunSelectedTool(HWND window);
std::wstring BrowseForToolFile(HWND window);
