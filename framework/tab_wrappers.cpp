// Tab-control messages as plain functions. A tab shows its text as given: the control would
// read "&" as a mnemonic mark.
#include "framework/tab_wrappers.h"

#include "framework/maker_rules.h"

namespace {

// Turns function calls into synchronous tab-control messages and keeps no state of its own.
// Integer replies pass through one helper that narrows the LRESULT, while handles and the
// remaining replies come straight from SendMessageW. Text is copied to a local buffer that lives
// until the message has returned. Appending first asks the control for its item count and inserts
// at that index.
int Send(HWND tabs, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return static_cast<int>(SendMessageW(tabs, message, wParam, lParam));
}

}  // namespace

// The tab goes after the last one; the result is its index.
int TabAppendItem(HWND tabs, int image, const std::wstring& text) {
    std::wstring buffer = LiteralAmpersands(text);  // the item record wants a writable pointer
    TCITEMW item = {};
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_RTLREADING | TCIF_PARAM | TCIF_STATE;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(buffer.size());
    item.iImage = image;
    return Send(tabs, TCM_INSERTITEMW, TabGetItemCount(tabs), reinterpret_cast<LPARAM>(&item));
}

LRESULT TabDeleteAllItems(HWND tabs) { return SendMessageW(tabs, TCM_DELETEALLITEMS, 0, 0); }

LRESULT TabDeleteItem(HWND tabs, int index) { return SendMessageW(tabs, TCM_DELETEITEM, index, 0); }

int TabGetCurSel(HWND tabs) { return Send(tabs, TCM_GETCURSEL); }

int TabGetItemCount(HWND tabs) { return Send(tabs, TCM_GETITEMCOUNT); }

HWND TabGetTooltips(HWND tabs) { return reinterpret_cast<HWND>(SendMessageW(tabs, TCM_GETTOOLTIPS, 0, 0)); }

int TabHitTest(HWND tabs, TCHITTESTINFO* info) {
    return Send(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(info));
}

// Returns the previously selected index, or -1. The message sends no TCN_SELCHANGE, so callers
// must do their own follow-up work.
int TabSetCurSel(HWND tabs, int index) { return Send(tabs, TCM_SETCURSEL, index); }

// Returns the list used before. The control does not own either list, so the caller destroys them.
HIMAGELIST TabSetImageList(HWND tabs, HIMAGELIST list) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(tabs, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list)));
}

// The control repaints its tabs only up to the new end of the last one, so a shorter text
// would leave the rest of the old one drawn after it: the whole strip is drawn again.
LRESULT TabSetItemText(HWND tabs, int index, const std::wstring& text) {
    std::wstring buffer = LiteralAmpersands(text);
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(buffer.size());
    LRESULT set = SendMessageW(tabs, TCM_SETITEMW, index, reinterpret_cast<LPARAM>(&item));
    InvalidateRect(tabs, nullptr, TRUE);
    return set;
}
