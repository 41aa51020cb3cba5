// Geometry as the pop-ups lay it out: the window at (x + 5, y + 5) in screen pixels, scaled by
// the DPI factor before it is passed; the list at (8, 8), the buttons 75 x 23 at y 388.
#include "shell/bars/list_popup.h"

#include "app/language.h"
#include "framework/modal_window.h"
#include "framework/narvo.h"

namespace {

// Opens, runs and serves a modal window with a list box and buttons, whose caption, buttons and
// window procedure the caller supplies. OpenListPopup comes first, then AddPopupItem fills the
// list, then RunListPopup blocks until the loop ends. The caller's procedure passes what it does
// not handle to ListPopupDefaultProc.
constexpr DWORD kPopupStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS |
                             LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;
constexpr int kHeight = 446;

}  // namespace

HWND OpenListPopup(CNarvo& popup, HWND owner, int x, int y, const ListPopupLayout& layout) {
    // 96 DPI counts as unscaled: at 144 DPI the factor is 1.5 and a width of 522 becomes 783.
    float scale = popup.GetDpi() / 96.0f;
    HWND window = popup.OpenWindow(owner, layout.caption, x + 5, y + 5, static_cast<int>(layout.width * scale),
                                   static_cast<int>(kHeight * scale), kPopupStyle, WS_EX_WINDOWEDGE,
                                   layout.proc, TRUE);
    if (!window) {
        if (owner)
            EnableWindow(owner, TRUE);
        return nullptr;
    }
    HWND list = popup.MakeListBox(window, kPopupListId, L"", 8, 8, layout.width - 22, 370, kListStyle,
                                  WS_EX_CLIENTEDGE, nullptr);
    // A list box does not measure its strings, so without an extent it would not scroll sideways.
    SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(layout.extent * popup.GetScaleX()), 0);
    for (const PopupButton& b : layout.buttons) {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_FLAT | (b.id == IDOK ? BS_DEFPUSHBUTTON : 0);
        popup.MakeButton(window, b.id, UiTextWide(b.textNumber), b.x, 388, 75, 23, style,
                         WS_EX_NOPARENTNOTIFY, nullptr);
    }
    return list;
}

void RunListPopup(CNarvo& popup, HWND owner) {
    popup.RunMessageLoop(SW_SHOW);
    if (owner)
        EnableWindow(owner, TRUE);
}

LRESULT ListPopupDefaultProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleModalMessage(window, message, wParam, result))
        return result;
    // The notification code 0 is a button click. The message goes back to the pop-up's own
    // procedure, so OK and double-click share one path.
    if (message == WM_COMMAND && HIWORD(wParam) == 0 && LOWORD(wParam) == IDOK) {
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(kPopupListId, LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, kPopupListId)));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void AddPopupItem(HWND list, const std::wstring& text, LPARAM data, bool atTop) {
    // LB_INSERTSTRING ignores LBS_SORT and puts the item at index 0; LB_ADDSTRING sorts it in and
    // returns where it landed.
    LRESULT index = SendMessageW(list, atTop ? LB_INSERTSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (index != LB_ERR && index != LB_ERRSPACE)
        SendMessageW(list, LB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

// Returns 0 for no selection, so item data should start at 1.
LPARAM SelectedPopupData(HWND list) {
    LRESULT index = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR)
        return 0;
    LRESULT data = SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    return data == LB_ERR ? 0 : data;
}
