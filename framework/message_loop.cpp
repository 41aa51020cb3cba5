// The loop of every window of ours that runs one, and the count of those running on the thread.
#include "framework/message_loop.h"

namespace {

thread_local int runningLoops = 0;

class LoopCount {
public:
    LoopCount() noexcept { ++runningLoops; }
    ~LoopCount() { --runningLoops; }
    LoopCount(const LoopCount&) = delete;
    LoopCount& operator=(const LoopCount&) = delete;
};

// The outermost loop's window posts its quit as it goes; the loop takes it here.
WPARAM TakePendingQuit() {
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) ? msg.wParam : 0;
}

}  // namespace

// Runs until the window is gone or a WM_QUIT arrives. Result: the quit's wParam, or 0 when a
// nested loop's window went. A window destroyed inside a sent message is noticed once
// GetMessageW returns, which is what WakeMessageLoop is for.
WPARAM RunWindowMessageLoop(HWND window, const MessagePreview& preview) {
    const bool nested = runningLoops > 0;
    LoopCount count;
    MSG msg = {};
    while (IsWindow(window)) {
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1)  // an error: end instead of spinning
            return 0;
        if (got == 0) {
            if (nested)
                PostQuitMessage(static_cast<int>(msg.wParam));
            return msg.wParam;
        }
        if (preview && preview(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return nested ? 0 : TakePendingQuit();
}

// Wine's default window procedure opens the menu bar when Alt goes up and the last key that went
// down with it was Alt itself. A key the table takes never reaches it, so it is handed that key's
// release instead: for any key but Alt, that only clears the memory of the Alt press.
bool TranslateAcceleratorKey(HWND window, HACCEL table, MSG& message) {
    if (!table || !TranslateAcceleratorW(window, table, &message))
        return false;
    constexpr LPARAM kReleased = static_cast<LPARAM>(0xC0000000u);  // was down, goes up
    if (message.message == WM_SYSKEYDOWN && message.wParam != VK_MENU)
        DefWindowProcW(message.hwnd, WM_SYSKEYUP, message.wParam, message.lParam | kReleased);
    return true;
}

// A harmless thread message, so that a loop waiting in GetMessageW looks at its window again.
void WakeMessageLoop() { PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0); }
