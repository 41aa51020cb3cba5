// Toolbar messages as plain functions.
#include "framework/toolbar_wrappers.h"

namespace {

// Each function packs its arguments into one toolbar message, sends it synchronously and keeps no
// state. The two add functions fill a zeroed TBBUTTON and go through AddOneButton, whose count of
// 1 matches the single struct on the caller's stack. A toolbar made with CreateWindowEx needs
// TB_BUTTONSTRUCTSIZE before its first button.
LRESULT AddOneButton(HWND toolbar, const TBBUTTON& button) {
    return SendMessageW(toolbar, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button));
}

// The answer is the list that was set before, or null. The toolbar destroys neither list, so both
// stay the caller's to free.
HIMAGELIST SetList(HWND toolbar, UINT message, HIMAGELIST list) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(toolbar, message, 0, reinterpret_cast<LPARAM>(list)));
}

}  // namespace

// The toolbar copies the label, so the caller's text need not outlive the call.
LRESULT ToolbarAddButton(HWND toolbar, int bitmap, int command, BYTE state, BYTE style,
                         DWORD_PTR data, const std::wstring& text) {
    TBBUTTON button = {};
    button.iBitmap = bitmap;
    button.idCommand = command;
    // A state of 0 becomes enabled; to get a disabled button, add it and then call
    // ToolbarDisableButton.
    button.fsState = state ? state : TBSTATE_ENABLED;
    button.fsStyle = style;
    button.dwData = data;
    // An index of 0 would name the first string in the toolbar's own pool, so an empty label goes
    // as -1.
    button.iString = text.empty() ? -1 : reinterpret_cast<INT_PTR>(text.c_str());
    return AddOneButton(toolbar, button);
}

// A separator's bitmap index is its width; 0 lets the control choose.
LRESULT ToolbarAddSeparator(HWND toolbar, int width) {
    TBBUTTON button = {};
    button.iBitmap = width;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_SEP;
    button.iString = -1;
    return AddOneButton(toolbar, button);
}

LRESULT ToolbarEnableButton(HWND toolbar, int command) {
    return SendMessageW(toolbar, TB_ENABLEBUTTON, command, MAKELPARAM(TRUE, 0));
}

LRESULT ToolbarDisableButton(HWND toolbar, int command) {
    return SendMessageW(toolbar, TB_ENABLEBUTTON, command, MAKELPARAM(FALSE, 0));
}

// Takes a zero-based position, whereas ToolbarGetRect takes a command identifier.
LRESULT ToolbarGetItemRect(HWND toolbar, int index, RECT* rect) {
    return SendMessageW(toolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect));
}

LRESULT ToolbarGetRect(HWND toolbar, int command, RECT* rect) {
    return SendMessageW(toolbar, TB_GETRECT, command, reinterpret_cast<LPARAM>(rect));
}

HWND ToolbarGetTooltips(HWND toolbar) {
    return reinterpret_cast<HWND>(SendMessageW(toolbar, TB_GETTOOLTIPS, 0, 0));
}

LRESULT ToolbarIsButtonEnabled(HWND toolbar, int command) {
    return SendMessageW(toolbar, TB_ISBUTTONENABLED, command, 0);
}

HIMAGELIST ToolbarSetDisabledImageList(HWND toolbar, HIMAGELIST list) {
    return SetList(toolbar, TB_SETDISABLEDIMAGELIST, list);
}

HIMAGELIST ToolbarSetHotImageList(HWND toolbar, HIMAGELIST list) {
    return SetList(toolbar, TB_SETHOTIMAGELIST, list);
}

HIMAGELIST ToolbarSetImageList(HWND toolbar, HIMAGELIST list) {
    return SetList(toolbar, TB_SETIMAGELIST, list);
}
