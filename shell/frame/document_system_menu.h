// The system menu of a maximised document, shown at the left end of the frame's menu bar: its
// commands reach the frame and are handed to the document.
#pragma once

#include <windows.h>

void NoteMenuPopup(HWND frame, HMENU popup, bool frameSystemMenu);
void HandDocumentSystemCommandOn(HWND frame);
