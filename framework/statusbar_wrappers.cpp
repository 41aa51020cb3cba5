// Status-bar messages as plain functions.
#include "framework/statusbar_wrappers.h"

// The drawing style (0, SBT_NOBORDERS, SBT_POPOUT ...) shares wParam with the field number.
LRESULT StatusSetText(HWND statusBar, int field, const std::wstring& text, int drawingStyle) {
    return SendMessageW(statusBar, SB_SETTEXTW, static_cast<WPARAM>(field | drawingStyle),
                        reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring StatusGetText(HWND statusBar, int field) {
    const LRESULT lengthAndStyle = SendMessageW(statusBar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(field), 0);
    std::wstring text(LOWORD(lengthAndStyle) + 1u, L'\0');
    SendMessageW(statusBar, SB_GETTEXTW, static_cast<WPARAM>(field), reinterpret_cast<LPARAM>(text.data()));
    text.resize(LOWORD(lengthAndStyle));
    return text;
}

// Setting a field's text repaints it, so a field that already shows the text in that style is
// left alone. True when the text was sent.
bool StatusSetChangedText(HWND statusBar, int field, const std::wstring& text, int drawingStyle) {
    const LRESULT lengthAndStyle = SendMessageW(statusBar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(field), 0);
    if (static_cast<int>(HIWORD(lengthAndStyle)) == drawingStyle && LOWORD(lengthAndStyle) == text.size() &&
        StatusGetText(statusBar, field) == text)
        return false;
    StatusSetText(statusBar, field, text, drawingStyle);
    return true;
}
