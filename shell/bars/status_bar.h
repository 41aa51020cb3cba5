// The frame's status bar and the refresh that follows every change of caret, text, selection or
// active document.
#pragma once

#include <windows.h>

class CNarvo;

HWND CreateStatusBar(CNarvo& frame);
void UpdateStatusBarCompilerParts();
void UpdateStatusBar();
