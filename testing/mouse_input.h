// Mouse clicks as input (SendInput), so that they reach whatever window is under the point, menus
// and the non-client area included, as a user's clicks do; and where the rows of an open pop-up
// menu of another process are, read from the screen.
#pragma once

#include <windows.h>

#include <vector>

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

inline POINT CentreOf(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The screen rows of an open pop-up menu's separator lines, top to bottom: rows whose middle half
// is one colour, the separator's shadow. A menu of another process cannot be asked for its item
// rectangles, and its item heights follow its fonts.
inline std::vector<int> MenuSeparatorRows(HWND popup) {
    RECT r = {};
    GetWindowRect(popup, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    const DWORD* pixels = static_cast<const DWORD*>(bits);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const DWORD wanted = (GetRValue(shadow) << 16) | (GetGValue(shadow) << 8) | GetBValue(shadow);
    std::vector<int> rows;
    // The frame's own edges are left out: a separator lies inside the item rows.
    for (int y = 4; y < height - 4; ++y) {
        bool line = true;
        for (int x = width / 4; x < width * 3 / 4 && line; ++x)
            line = (pixels[y * width + x] & 0xFFFFFF) == wanted;
        if (line && (rows.empty() || rows.back() != r.top + y - 1))
            rows.push_back(r.top + y);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return rows;
}

}  // namespace mouse_input
