// Status-bar messages as plain functions.
#include "framework/statusbar_wrappers.h"

// The drawing style (0, SBT_NOBORDERS, SBT_POPOUT ...) shares wParam with the field number.
LRESULT StatusSetText(HWND statusBar, int part, const std::wstring& text, int drawingStyle) {
    return SendMessageW(statusBar, SB_SETTEXTW, static_cast<WPARAM>(part | drawingStyle),
                        reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring StatusGetText(HWND statusBar, int part) {
    const LRESULT lengthAndStyle = SendMessageW(statusBar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(part), 0);
    std::wstring text(LOWORD(lengthAndStyle) + 1u, L'\0');
    SendMessageW(statusBar, SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.data()));
    text.resize(LOWORD(lengthAndStyle));
    return text;
}

// Setting a part repaints it, so a part that already shows the text in that style is left alone.
// True when the part was set.
bool StatusSetChangedText(HWND statusBar, int part, const std::wstring& text, int drawingStyle) {
    const LRESULT lengthAndStyle = SendMessageW(statusBar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(part), 0);
    if (static_cast<int>(HIWORD(lengthAndStyle)) == drawingStyle && LOWORD(lengthAndStyle) == text.size() &&
        StatusGetText(statusBar, part) == text)
        return false;
    StatusSetText(statusBar, part, text, drawingStyle);
    return true;
}
