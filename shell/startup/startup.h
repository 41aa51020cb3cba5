// Start of the editor: single instance, the frame and its parts, the main loop and exit codes.
#pragma once

#include <windows.h>

class CNarvo;

constexpr int kExitAnotherInstance = -1;

int RunEditor(HINSTANCE instance, int showCommand);
BOOL CALLBACK FindRunningInstance(HWND window, LPARAM result);
HWND FindRunningEditor();
// What the main loop does with a message before dispatching it: the keys of the controls, the
// MDI system keys, the accelerators and dialog navigation. True when it was taken.
bool PreviewMainLoopMessage(CNarvo& frame, MSG& msg);
int RunMainLoop(CNarvo& frame);
