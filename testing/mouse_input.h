// Mouse clicks as input (SendInput), so that they reach whatever window is under the point, menus
// and the non-client area included, as a user's clicks do.
#pragma once

#include <windows.h>

namespace mouse_input {

inline INPUT MouseEvent(DWORD flags, POINT screen) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Absolute positions run from 0 to 65535 over the primary screen.
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = MulDiv(screen.x, 65535, width - 1);
    input.mi.dy = MulDiv(screen.y, 65535, height - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    return input;
}

// Moves to the point, then presses and releases the button there.
inline void Click(POINT screen, bool right = false) {
    INPUT inputs[] = {
        MouseEvent(0, screen),
        MouseEvent(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, screen),
        MouseEvent(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, screen),
    };
    SendInput(3, inputs, sizeof(INPUT));
}

}  // namespace mouse_input
