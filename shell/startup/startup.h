// Start of the editor: single instance, the frame and its parts, the main loop and exit codes.
#pragma once

#include <windows.h>

class CNarvo;

constexpr int kExitAnotherInstance = -1;

int RunEditor(HINSTANCE instance, int showCommand);
BOOL CALLBACK FindRunningInstance(HWND window, LPARAM result);
HWND FindRunningEditor();
int RunMainLoop(CNarvo& frame);
