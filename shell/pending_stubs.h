// Stand-ins for the saved-state operations that opening and saving call, until their own
// modules replace them.
#pragma once

#include <windows.h>

#include <string>

void LoadBookmarks(const std::string& path);
void SaveBookmarks(HWND editor, const std::string& path);
void AddRecentFile(const std::string& path);
