// The recent files in the File menu (the nine newest that exist, 3017 to 3025) and in the pop-up
// of the Open button's arrow (all of them, with remove, clear and purge).
#pragma once

#include <windows.h>

void RebuildRecentFilesMenu();
void OpenRecentFileCommand(int command);
void ShowRecentFilesPopup(HWND owner, int x, int y);
LRESULT CALLBACK RecentFilesPopupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
