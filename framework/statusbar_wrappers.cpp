// Status-bar messages as plain functions.
#include "framework/statusbar_wrappers.h"

// The drawing style (0, SBT_NOBORDERS, SBT_POPOUT ...) shares wParam with the field number.
LRESULT StatusSetText(HWND statusBar, int part, const std::wstring& text, int drawingStyle) {
    return SendMessageW(statusBar, SB_SETTEXTW, static_cast<WPARAM>(part | drawingStyle),
                        reinterpret_cast<LPARAM>(text.c_str()));
}
