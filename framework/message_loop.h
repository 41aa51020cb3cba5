// Our message loops, one rule for all. The thread's outermost loop ends on WM_QUIT, or when its
// window is gone, taking the quit that the window posted as it went. A loop that runs inside
// another ends when its window is gone; a WM_QUIT that it takes is posted again, so that the loops
// outside it end too (quits merge, so it cannot tell whose it is, and so its window posts none).
#pragma once

#include <windows.h>

#include <functional>

// True when the message was taken (an accelerator, dialog navigation) and is not to be dispatched.
using MessagePreview = std::function<bool(MSG& message)>;

WPARAM RunWindowMessageLoop(HWND window, const MessagePreview& preview);

// TranslateAcceleratorW for the loops: true when the table took the key. A key taken while Alt
// is held leaves no menu mode behind when Alt is released.
bool TranslateAcceleratorKey(HWND window, HACCEL table, MSG& message);

void WakeMessageLoop();
