// The convention of the framework's modal windows: the owner is disabled while the window lives
// and enabled again when it closes; Cancel closes it; its loop ends when it is gone, and its
// destruction wakes that loop (no quit message: that one belongs to the loop outside).
#pragma once

#include <windows.h>

void EnableOwnerOf(HWND window, BOOL enable);
// True when the message is finished with `result`; false when the window's own handling or the
// default processing should still see it.
bool HandleModalMessage(HWND window, UINT message, WPARAM wParam, LRESULT& result);
