// GDI helpers behind the face and size combo boxes.
#include "options/font_pickers.h"

#include "framework/control_wrappers.h"
#include "framework/text_convert.h"
#include "options/style_elements.h"

// Fills combo boxes with the installed font names and with the sizes for a face, and draws each
// name in its own font. EnumFontFamiliesW drives two callbacks: one adds names to a combo box, the
// other fetches the character set that CreateFontByName needs. GeneralSizesListed lasts between
// calls, so a size refill depends on the face handled before it.
int GeneralSizesListed = 0;

void FillFontNameCombo(HWND combo) {
    ComboResetContent(combo);
    HDC screen = GetDC(nullptr);
    // With a null family name GDI reports one font of each family. The combo box handle travels to
    // the callback as its last argument.
    EnumFontFamiliesW(screen, nullptr, reinterpret_cast<FONTENUMPROCW>(FontNameEnumProc), reinterpret_cast<LPARAM>(combo));
    ReleaseDC(nullptr, screen);
}

// Every family is added whatever its type; the combo box sorts.
int CALLBACK FontNameEnumProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM combo) {
    ComboAddString(reinterpret_cast<HWND>(combo), font->lfFaceName);
    // A nonzero result keeps the enumeration going.
    return 1;
}

// A family that is not installed keeps character set 0; the system substitutes a face.
HFONT CreateFontByName(const std::wstring& face, int points, int weight, BYTE italic, BYTE underline) {
    HDC screen = GetDC(nullptr);
    int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    BYTE charset = ANSI_CHARSET;
    EnumFontFamiliesW(screen, face.c_str(), reinterpret_cast<FONTENUMPROCW>(FontCharsetEnumProc),
                      reinterpret_cast<LPARAM>(&charset));
    // A point is 1/72 inch, and a negative height asks for the character height without internal
    // leading. At 96 pixels per inch, 10 points give -960 / 72, cut to -13.
    int height = -(pixelsPerInch * points) / 72;
    ReleaseDC(nullptr, screen);
    return CreateFontW(height, 0, 0, 0, weight, italic, underline, FALSE, charset, OUT_TT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

// The first font of the family decides; 0 stops the enumeration.
int CALLBACK FontCharsetEnumProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM result) {
    *reinterpret_cast<BYTE*>(result) = font->lfCharSet;
    return 0;
}

// After a refill nothing is selected; the flag follows the face even without the combo box.
void FillFontSizeCombo(HWND dialog, const std::wstring& face) {
    const std::string name = WideToAnsi(face);
    // The flag still describes the previous face here, so it must be read before the next line
    // overwrites it.
    SizeList list = SizeListForFace(name, GeneralSizesListed == 1);
    GeneralSizesListed = ListsGeneralSizes(name) ? 1 : 0;
    if (list == SizeList::Keep)
        return;
    HWND combo = GetDlgItem(dialog, kFontSizeComboId);
    if (!combo)
        return;
    ComboResetContent(combo);
    for (const std::string& size : SizesOf(list))
        ComboAddStringAnsi(combo, size);
}

BOOL DrawFontNameItem(HWND combo, int, const DRAWITEMSTRUCT& item) {
    // An itemID of -1 means there is no item to draw. Changes of focus alone are also left
    // undrawn.
    if (item.itemID == static_cast<UINT>(-1) || (item.itemAction != ODA_DRAWENTIRE && item.itemAction != ODA_SELECT))
        return 0;
    bool selected = (item.itemState & ODS_SELECTED) != 0;
    // The closed box keeps the window colours even when its item is selected; only the dropped
    // list shows the highlight.
    bool listHighlight = selected && !(item.itemState & ODS_COMBOBOXEDIT);
    int back = listHighlight ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    SetBkColor(item.hDC, GetSysColor(back));
    SetTextColor(item.hDC, GetSysColor(listHighlight ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT r = item.rcItem;
    FillRect(item.hDC, &r, GetSysColorBrush(back));
    std::wstring text = ComboGetItemText(combo, static_cast<int>(item.itemID)).substr(0, MAX_PATH - 1);
    HFONT font = text.empty() ? nullptr : CreateFontByName(text, 10, 0, 0, 0);
    HGDIOBJ old = font ? SelectObject(item.hDC, font) : nullptr;
    DrawTextW(item.hDC, text.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER);
    if (font) {
        // The old font goes back first, because a font must not be deleted while it is selected
        // into a device context.
        SelectObject(item.hDC, old);
        DeleteObject(font);
    }
    if (selected)
        DrawFocusRect(item.hDC, &r);
    return TRUE;
}
