// The colour combo box keeps its colours in a block attached as the property "CBCOLORDATAPTR".
#include "options/color_combo.h"

#include "app/language.h"
#include "framework/color_dialog.h"
#include "framework/combo_list_wrappers.h"
#include "framework/rounding.h"

#include <string>

namespace {

// Builds an owner-drawn combo box by subclassing a standard COMBOBOX and hanging a heap block with
// its colours on the window. CreateColorCombo fills the list, allocates the block, swaps in
// ColorComboProc and attaches the block last. From then on the procedure finds its state through
// the window property, answers the private colour messages, draws entries and hands other messages
// to the previous procedure. Drawing and selection both turn an index into a colour through
// ColorComboItemColor. The block lives until WM_DESTROY.
const wchar_t kDataProperty[] = L"CBCOLORDATAPTR";
constexpr DWORD kComboStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DISABLENOSCROLL |
                              CBS_HASSTRINGS | CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST;
// Entry i shows text 73 + i, so the 18 entries use texts 73 to 90.
constexpr int kFirstNameText = 73;
constexpr int kEntries = 18;

// Entries 1 to 16
constexpr COLORREF kFixedColours[] = {0,        8388608,  32768,    8421376,  196,      8388736,
                                      16512,    12895428, 8421504,  16711680, 65280,    16776960,
                                      255,      16711935, 65535,    16777215};

// One block for each combo box, owned by the window. The size checked below holds with 4-byte
// pointers: 4 + 4 + 4 + 16 * 4 = 76.
struct ColorComboData {
    WNDPROC previous;
    COLORREF defaultColour;
    COLORREF current;
    COLORREF custom[16];
};
static_assert(sizeof(ColorComboData) == 76, "the block's layout");

ColorComboData* DataOf(HWND combo) { return static_cast<ColorComboData*>(GetPropW(combo, kDataProperty)); }

void DrawSwatch(HDC dc, const RECT& item, bool inSelectionField, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ old = SelectObject(dc, brush);
    int left = inSelectionField ? 4 : 3;
    RoundRect(dc, left, item.top + 2, left + 20, item.bottom - 2, 3, 3);
    // A brush still selected into a device context can't be deleted, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteObject(brush);
}

LRESULT DrawEntry(HWND combo, const DRAWITEMSTRUCT& d) {
    // An itemID of -1 means there is no entry to draw, as in an empty list.
    if (d.itemID == static_cast<UINT>(-1))
        return 0;
    // A change of focus alone draws nothing.
    if (d.itemAction != ODA_DRAWENTIRE && d.itemAction != ODA_SELECT)
        return TRUE;
    RECT r = d.rcItem;
    // The full repaint also wipes an earlier inversion and focus rectangle, both of which would
    // toggle if drawn over themselves.
    FillRect(d.hDC, &r, GetSysColorBrush(COLOR_WINDOW));
    std::wstring text = ComboGetItemText(combo, static_cast<int>(d.itemID));
    SetBkColor(d.hDC, GetSysColor(COLOR_WINDOW));
    SetTextColor(d.hDC, GetSysColor(COLOR_WINDOWTEXT));
    RECT textBox = r;
    textBox.left = 28;
    DrawTextW(d.hDC, text.c_str(), -1, &textBox, DT_SINGLELINE | DT_VCENTER);
    bool inSelectionField = (d.itemState & ODS_COMBOBOXEDIT) != 0;
    if (d.itemState & ODS_SELECTED) {
        if (!inSelectionField) {
            RECT inverted = r;
            // Inversion starts right of the list swatch, which spans 3 to 23, so a selected entry
            // still shows its true colour.
            inverted.left = 26;
            InvertRect(d.hDC, &inverted);
        }
        DrawFocusRect(d.hDC, &r);
    }
    // Passing false matters: with true, painting the custom entry would open the dialog.
    DrawSwatch(d.hDC, r, inSelectionField, ColorComboItemColor(combo, static_cast<int>(d.itemID), false));
    return TRUE;
}

// The previous procedure is restored before the block is freed, so messages that come after
// WM_DESTROY no longer need it.
void Unsubclass(HWND combo, ColorComboData* data) {
    if (data->previous)
        SetWindowLongPtrW(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(data->previous));
    RemovePropW(combo, kDataProperty);
    HeapFree(GetProcessHeap(), 0, data);
}

}  // namespace

HWND CreateColorCombo(HWND parent, int id, int x, int y, int width, int height, COLORREF defaultColour,
                      COLORREF currentColour, float scaleX, float scaleY) {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    HWND combo = CreateWindowExW(WS_EX_CLIENTEDGE, L"COMBOBOX", L"", kComboStyle, RoundHalfEven(x * scaleX),
                                 RoundHalfEven(y * scaleY), RoundHalfEven(width * scaleX),
                                 RoundHalfEven(height * scaleY), parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (!combo)
        return nullptr;
    // The texts must be added before subclassing: ColorComboProc without a block passes messages
    // to DefWindowProcW, which would not add them.
    for (int i = 0; i < kEntries; ++i)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(UiTextWide(kFirstNameText + i).c_str()));
    auto* data = static_cast<ColorComboData*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(ColorComboData)));
    if (!data)
        return nullptr;
    data->previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ColorComboProc)));
    data->defaultColour = defaultColour;
    data->current = currentColour;
    // Sixteen greys from 255 (k = 0) down to 15 (k = 15).
    for (int k = 0; k < 16; ++k)
        data->custom[k] = RGB(255 - 16 * k, 255 - 16 * k, 255 - 16 * k);
    SetPropW(combo, kDataProperty, data);
    return combo;
}

// The custom entry opens the colour dialog when asked to; a confirmed colour becomes current.
COLORREF ColorComboItemColor(HWND combo, int index, bool openDialog) {
    ColorComboData* data = DataOf(combo);
    if (!data)
        return 0;
    if (index == 0)
        return data->defaultColour;
    // Entry 0 is the default, hence the shift by one: entry 13 reads element 12, which is 255,
    // pure red.
    if (index >= 1 && index <= 16)
        return kFixedColours[index - 1];
    if (index != kCustomColourEntry)
        return 0;
    if (openDialog)
        if (std::optional<COLORREF> chosen = ChooseColorValue(combo, data->current, data->custom))
            data->current = *chosen;
    return data->current;
}

LRESULT CALLBACK ColorComboProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ColorComboData* data = DataOf(window);
    if (!data)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case kSetDefaultColour:
        data->defaultColour = static_cast<COLORREF>(wParam);
        break;
    case kSetCurrentColour:
        data->current = static_cast<COLORREF>(wParam);
        break;
    case kGetDefaultColour:
        return data->defaultColour;
    case kGetCurrentColour:
        return data->current;
    case kGetSelectedColour: {
        int selected = static_cast<int>(CallWindowProcW(data->previous, window, CB_GETCURSEL, 0, 0));
        // No selection (CB_ERR, -1) gives 0, the same value as black in entry 1.
        return selected < 0 ? 0 : ColorComboItemColor(window, selected, true);
    }
    case WM_DRAWITEM:
        return DrawEntry(window, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_DESTROY:
        Unsubclass(window, data);
        return 0;
    }
    return CallWindowProcW(data->previous, window, message, wParam, lParam);
}
