// The tools manager's main window: its controls, its window procedure and the fields that show
// the selected tool.
#pragma once

#include <windows.h>

#include <string>

class CNarvo;

// The control that had the focus when the program was last deactivated.
extern HWND SavedFocusWindow;

void MakeToolsManagerControls(CNarvo& window);
LRESULT CALLBACK ToolsManagerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void ShowSelectedTool(HWND window);
void ClearToolFields(HWND window);
