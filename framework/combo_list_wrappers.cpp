// Combo-box, list-box and edit-control messages as plain functions.
#include "framework/combo_list_wrappers.h"

#include <cwchar>
#include <vector>

namespace {

int Send(HWND control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return static_cast<int>(SendMessageW(control, message, wParam, lParam));
}

LPARAM TextArg(const std::wstring& text) { return reinterpret_cast<LPARAM>(text.c_str()); }

// The length message sizes the buffer; an index the control rejects (a negative length) gives "".
// The result stops at the first NUL, so a control that writes less than it announced is safe.
std::wstring ReadItemText(HWND control, UINT lengthMessage, UINT textMessage, int index) {
    int length = Send(control, lengthMessage, static_cast<WPARAM>(index));
    if (length <= 0)
        return std::wstring();
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
    Send(control, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    return std::wstring(buffer.data(), wcsnlen(buffer.data(), static_cast<size_t>(length)));
}

bool IsMultipleSelection(HWND list) { return (GetWindowLongW(list, GWL_STYLE) & LBS_MULTIPLESEL) != 0; }

}  // namespace

// The byte text goes to the control as it is, in the system code page.
int ComboAddStringAnsi(HWND combo, const std::string& text) {
    return static_cast<int>(SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int ComboAddString(HWND combo, const std::wstring& text) { return Send(combo, CB_ADDSTRING, 0, TextArg(text)); }

int ComboGetCurSel(HWND combo) { return Send(combo, CB_GETCURSEL); }

LRESULT ComboGetItemData(HWND combo, int index) {
    if (index < 0)
        index = ComboGetCurSel(combo);
    return SendMessageW(combo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
}

std::wstring ComboGetItemText(HWND combo, int index) {
    if (index < 0)
        index = ComboGetCurSel(combo);
    return ReadItemText(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

int ComboGetLbTextLen(HWND combo, int index) { return Send(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index)); }

LRESULT ComboResetContent(HWND combo) { return SendMessageW(combo, CB_RESETCONTENT, 0, 0); }

int ComboSetCurSel(HWND combo, int index) { return Send(combo, CB_SETCURSEL, static_cast<WPARAM>(index)); }

int ComboSetDroppedWidth(HWND combo, int width) { return Send(combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width)); }

int ComboSetItemData(HWND combo, int index, LPARAM data) {
    return Send(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

int ListAddString(HWND list, const std::wstring& text) { return Send(list, LB_ADDSTRING, 0, TextArg(text)); }

int ListDeleteString(HWND list, int index) { return Send(list, LB_DELETESTRING, static_cast<WPARAM>(index)); }

// A multiple-selection list has no single selection: its item with the focus rectangle stands in.
int ListGetCurSel(HWND list) { return Send(list, IsMultipleSelection(list) ? LB_GETCARETINDEX : LB_GETCURSEL); }

LRESULT ListGetItemData(HWND list, int index) {
    return SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
}

std::wstring ListGetItemText(HWND list, int index) {
    if (index < 0)
        index = ListGetCurSel(list);
    return ReadItemText(list, LB_GETTEXTLEN, LB_GETTEXT, index);
}

int ListGetTextLen(HWND list, int index) { return Send(list, LB_GETTEXTLEN, static_cast<WPARAM>(index)); }

int ListInsertString(HWND list, int index, const std::wstring& text) {
    return Send(list, LB_INSERTSTRING, static_cast<WPARAM>(index), TextArg(text));
}

LRESULT ListResetContent(HWND list) { return SendMessageW(list, LB_RESETCONTENT, 0, 0); }

// In a multiple-selection list the item joins the selection instead of replacing it.
int ListSetCurSel(HWND list, int index) {
    if (IsMultipleSelection(list))
        return Send(list, LB_SETSEL, TRUE, index);
    return Send(list, LB_SETCURSEL, static_cast<WPARAM>(index));
}

LRESULT ListSetHorizontalExtent(HWND list, int width) {
    return SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width), 0);
}

int ListSetItemData(HWND list, int index, LPARAM data) {
    return Send(list, LB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

int ListFindStringExact(HWND list, int start, const std::wstring& text) {
    return Send(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(start), TextArg(text));
}

LRESULT EditLimitText(HWND edit, int maximum) { return SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(maximum), 0); }
