// The progress bar that stands in a small pop-up window while a long run blocks the editor.
#pragma once

#include <windows.h>

#include <string>

// A visible, smooth progress bar (range 0 to 100) with a caption, centred on the work area and
// owned by parent (the desktop when 0). The caller destroys it with DestroyProgressPopup.
HWND CreateProgressPopup(HWND parent, const std::wstring& title);
void DestroyProgressPopup(HWND popup);

// Tests watch the pop-up's life: called with the window just after it is made (created true)
// and just before it is destroyed.
using ProgressPopupWatcher = void (*)(HWND popup, bool created);
void SetProgressPopupWatcher(ProgressPopupWatcher watcher);
