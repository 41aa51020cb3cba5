// Stand-ins for the saved state (bookmark files, recent files, file set, window placement) and
// the templates and recent-files pop-ups, until their own modules replace them.
#pragma once

#include <windows.h>

#include <string>

void LoadBookmarks(const std::string& path);
void SaveBookmarks(HWND editor, const std::string& path);
void AddRecentFile(const std::string& path);
void RebuildRecentFilesMenu();
void OpenRecentFileCommand(int command);
void SaveFileSet();
void SaveWindowPlacement(HWND frame);
void ShowTemplatesPopup(HWND owner, int x, int y);
void ShowRecentFilesPopup(HWND owner, int x, int y);
