// The Colors and Fonts dialog: the list of style elements, two colour combo boxes with their
// colour buttons, the face, charset and size pickers, the style boxes and the three
// UseAlwaysDefault switches. Save writes the selected element and stays open.
#include "options/option_dialogs.h"

#include "app/language.h"
#include "app/virn.h"
#include "editing/editor_setup_rules.h"
#include "framework/color_dialog.h"
#include "framework/control_wrappers.h"
#include "framework/narvo.h"
#include "framework/text_convert.h"
#include "options/color_combo.h"
#include "options/colors_fonts_ids.h"
#include "options/dialog_common.h"
#include "options/font_pickers.h"
#include "options/style_elements.h"

// Builds the dialog's controls in code and moves values between them, the style elements and the
// application's settings. ShowColorsAndFontsDialog hands RunOptionDialog a callback that creates
// the controls and then loads element 0. From then on ColorsAndFontsDialogProc routes commands and
// drawing: choosing a list row loads that element, and IDOK saves it. This variable holds the
// control that had the focus when the window was deactivated, so that it can get it back.
HWND ColorsAndFontsSavedFocus = nullptr;

namespace {

constexpr UINT kRestoreFocus = 2023;  // UM_RESTORE_FOCUS
// Without LBS_SORT the rows keep the order of kStyleElements, so a row's index serves as the
// element number.
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;
// Owner drawing makes the combo send WM_DRAWITEM to the dialog, where OnDrawItem answers it.
constexpr DWORD kFaceStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_HASSTRINGS | CBS_SORT |
                             CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST;
// CBS_DROPDOWN, unlike the face list's style, has an edit field, so a size can also be typed.
constexpr DWORD kSizeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | CBS_HASSTRINGS | CBS_DROPDOWN;

// Ties a check box to the getter and setter of its setting. Creating, loading and saving all loop
// over the same table, so a new switch needs only a new row and room at its y position.
struct Switch {
    int id, text, y;
    IntGetter get;
    IntSetter set;
};
const Switch kSwitches[] = {
    {kDefaultBackColourBox, 154, 312, &VIRN::GetUseAlwaysDefaultBackColor, &VIRN::SetUseAlwaysDefaultBackColor},
    {kDefaultFontBox, 155, 334, &VIRN::GetUseAlwaysDefaultFont, &VIRN::SetUseAlwaysDefaultFont},
    {kDefaultFontSizeBox, 156, 356, &VIRN::GetUseAlwaysDefaultFontSize, &VIRN::SetUseAlwaysDefaultFontSize},
};

int SelectedElement(HWND dialog) { return ListGetCurSel(GetDlgItem(dialog, kElementList)); }

// The returned font stays in use by the list, so the caller owns it and may delete it only once
// the dialog is gone.
HFONT MakeElementList(const CNarvo& d) {
    d.MakeGroupBox(nullptr, -1, UiTextWide(144), 10, 10, 552, 205, kDefaultStyle, kDefaultStyle, nullptr);
    d.MakeLabel(nullptr, -1, UiTextWide(145), 20, 30, 240, 20, kDefaultStyle, kDefaultStyle, nullptr);
    HWND list = d.MakeListBox(nullptr, kElementList, L"", 20, 50, 240, 150, kListStyle, WS_EX_CLIENTEDGE, nullptr);
    HFONT font = d.MakeFont(L"Tahoma", 8, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    for (const StyleElement& e : kStyleElements)
        ListAddString(list, UiTextWide(e.text));
    // Row 0 matches the element that the build callback loads at its end; the two must change
    // together.
    ListSetCurSel(list, 0);
    SetFocus(list);
    return font;
}

void MakeColourPickers(const CNarvo& d, HWND window) {
    COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    // The second row is the first moved down by 70 units: 50 to 120, 70 to 140 and 103 to 173.
    struct Row { int labelText, labelY, combo, comboY, button, buttonY; } rows[] = {
        {146, 50, kForeCombo, 70, kForeColourButton, 103},
        {148, 120, kBackCombo, 140, kBackColourButton, 173},
    };
    for (const Row& r : rows) {
        d.MakeLabel(nullptr, -1, UiTextWide(r.labelText), 280, r.labelY, 200, 20, kDefaultStyle, kDefaultStyle,
                    nullptr);
        // This combo is not made through the wrapper, so it needs the parent window and both scale
        // factors passed in.
        CreateColorCombo(window, r.combo, 280, r.comboY, 270, 240, text, text, d.GetScaleX(), d.GetScaleY());
        d.MakeButton(nullptr, r.button, UiTextWide(147), 443, r.buttonY, 105, 22, kDefaultStyle, kDefaultStyle,
                     nullptr);
    }
}

void MakeFontPickers(const CNarvo& d, HWND window) {
    d.MakeGroupBox(nullptr, -1, UiTextWide(149), 10, 222, 290, 80, kDefaultStyle, kDefaultStyle, nullptr);
    HWND faces = d.MakeComboBox(nullptr, kFaceCombo, L"", 20, 244, 270, 200, kFaceStyle, WS_EX_CLIENTEDGE, nullptr);
    // Part -1 is the selection field and part 0 the list rows. Both must be set, as each has its
    // own height; 4 pixels are added to whatever the control chose.
    for (WPARAM part : {static_cast<WPARAM>(-1), static_cast<WPARAM>(0)}) {
        LRESULT height = SendMessageW(faces, CB_GETITEMHEIGHT, part, 0);
        SendMessageW(faces, CB_SETITEMHEIGHT, part, height + 4);
    }
    FillFontNameCombo(faces);
    FillFontSizeCombo(window, L"");
    d.MakeGroupBox(nullptr, -1, L"Charset", 310, 222, 166, 80, kDefaultStyle, kDefaultStyle, nullptr);
    HWND charsets = d.MakeComboBox(nullptr, kCharsetCombo, L"", 320, 244, 146, 146, kDefaultStyle, kDefaultStyle,
                                   nullptr);
    for (std::string_view name : CharsetNames())
        ComboAddStringAnsi(charsets, std::string(name));
    d.MakeGroupBox(nullptr, -1, UiTextWide(150), 486, 222, 76, 80, kDefaultStyle, kDefaultStyle, nullptr);
    d.MakeComboBox(nullptr, kFontSizeComboId, L"", 496, 244, 56, 146, kSizeStyle, WS_EX_CLIENTEDGE, nullptr);
}

void MakeBoxesAndButtons(const CNarvo& d) {
    d.MakeCheckBox(nullptr, kBoldBox, UiTextWide(151), 20, 275, 70, 20, kDefaultStyle, kDefaultStyle, nullptr);
    d.MakeCheckBox(nullptr, kItalicBox, UiTextWide(152), 112, 275, 70, 20, kDefaultStyle, kDefaultStyle, nullptr);
    d.MakeCheckBox(nullptr, kUnderlineBox, UiTextWide(153), 194, 275, 80, 20, kDefaultStyle, kDefaultStyle, nullptr);
    for (const Switch& s : kSwitches)
        d.MakeCheckBox(nullptr, s.id, UiTextWide(s.text), 20, s.y, 260, 20, kDefaultStyle, kDefaultStyle, nullptr);
    d.MakeButton(nullptr, IDOK, UiTextWide(157), 306, 360, 75, 24, BS_DEFPUSHBUTTON, kDefaultStyle, nullptr);
    d.MakeButton(nullptr, IDCANCEL, UiTextWide(158), 396, 360, 75, 24, kDefaultStyle, kDefaultStyle, nullptr);
    d.MakeButton(nullptr, kHelpButton, UiTextWide(121), 486, 360, 75, 24, kDefaultStyle, kDefaultStyle, nullptr);
}

// The active document is reconfigured last, after both the element and the switches have been
// written.
void Save(HWND dialog) {
    SaveStyleElement(dialog, SelectedElement(dialog));
    for (const Switch& s : kSwitches)
        (Application->*s.set)(CheckBoxValue(dialog, s.id));
    SetFocus(GetDlgItem(dialog, kElementList));
    ReconfigureActiveDocument();
}

// A new face may bring another size list; the size selected before stays, or its nearest.
void FaceChanged(HWND dialog) {
    HWND sizes = GetDlgItem(dialog, kFontSizeComboId);
    // The size has to be read before the refill, which can change what is selected.
    int shown = NumberOfComboItem(sizes, ComboGetCurSel(sizes));
    HWND faces = GetDlgItem(dialog, kFaceCombo);
    FillFontSizeCombo(dialog, ComboGetItemText(faces, ComboGetCurSel(faces)));
    // A selection made by the refill is kept; the earlier size is brought back only when nothing
    // is selected.
    if (ComboGetCurSel(sizes) < 0)
        SelectFontSize(dialog, shown);
}

// The dialog starts from the combo's current colour, and cancelling changes nothing. The combo's
// setter does not repaint, hence the explicit invalidate and update.
void PickIntoCombo(HWND dialog, int comboId) {
    HWND combo = GetDlgItem(dialog, comboId);
    auto current = static_cast<COLORREF>(SendMessageW(combo, kGetCurrentColour, 0, 0));
    if (std::optional<COLORREF> chosen = PickColor(dialog, current)) {
        SendMessageW(combo, kSetCurrentColour, *chosen, 0);
        InvalidateRect(combo, nullptr, TRUE);
        UpdateWindow(combo);
    }
}

// Code 0 is BN_CLICKED, which separates a button press from other notifications. False means the
// command was not handled here, and the dialog procedure passes it on to DefWindowProcW.
bool OnCommand(HWND dialog, WPARAM wParam) {
    int id = LOWORD(wParam);
    int code = HIWORD(wParam);
    if (id == IDOK && code == 0)
        Save(dialog);
    else if (id == kFaceCombo && code == CBN_SELCHANGE)
        FaceChanged(dialog);
    else if ((id == kForeCombo || id == kBackCombo) && code == CBN_SELCHANGE) {
        HWND combo = GetDlgItem(dialog, id);
        // The inner message runs first and, for the custom entry, opens the colour dialog. If that
        // is cancelled it returns the current colour, so storing the result changes nothing.
        // Picking entry 1 makes black current.
        SendMessageW(combo, kSetCurrentColour, SendMessageW(combo, kGetSelectedColour, 0, 0), 0);
    } else if ((id == kForeColourButton || id == kBackColourButton) && code == 0)
        PickIntoCombo(dialog, id == kForeColourButton ? kForeCombo : kBackCombo);
    else if (id == kElementList && (code == LBN_SELCHANGE || code == LBN_DBLCLK))
        LoadStyleElement(dialog, SelectedElement(dialog));
    else if (id == kHelpButton && code == 0)
        ShowOptionHelp(dialog, L"Colors and Fonts");
    else
        return false;
    return true;
}

// Windows sends WM_DRAWITEM to the owner with the control ID in wParam. The colour combos draw
// themselves, so the message is handed on to ColorComboProc; the face combo is drawn from here.
bool OnDrawItem(HWND dialog, WPARAM wParam, LPARAM lParam) {
    if (wParam == static_cast<WPARAM>(kForeCombo) || wParam == static_cast<WPARAM>(kBackCombo)) {
        SendMessageW(GetDlgItem(dialog, static_cast<int>(wParam)), WM_DRAWITEM, wParam, lParam);
        return true;
    }
    if (wParam != static_cast<WPARAM>(kFaceCombo))
        return false;
    DrawFontNameItem(GetDlgItem(dialog, kFaceCombo), kFaceCombo, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return true;
}

}  // namespace

void ShowColorsAndFontsDialog(HWND owner) {
    // Loading and saving the switches both call through Application, so without it no dialog is
    // opened.
    if (!Application)
        return;
    // Captured by reference so that the font made inside the callback can be deleted here, after
    // RunOptionDialog returns.
    HFONT listFont = nullptr;
    RunOptionDialog(owner, {143, 572, 400, ColorsAndFontsDialogProc}, [&listFont](const CNarvo& d, HWND window) {
        listFont = MakeElementList(d);
        MakeColourPickers(d, window);
        MakeFontPickers(d, window);
        MakeBoxesAndButtons(d);
        // This has to follow MakeFontPickers, which creates the size combo.
        FillFontSizeCombo(window, UiTextWide(123));
        // Comes after all the Make functions, since loading an element needs its controls to
        // exist.
        LoadStyleElement(window, 0);
        // New check boxes start unchecked, so only the settings that are on need a call.
        for (const Switch& s : kSwitches)
            if ((Application->*s.get)())
                CheckDlgButton(window, s.id, BST_CHECKED);
    });
    if (listFont)
        DeleteObject(listFont);
}

// Sixteen fresh custom colours each time, a ramp from blue to green.
std::optional<COLORREF> PickColor(HWND owner, COLORREF colour) {
    // A local array, so these colours last for one call, while a colour combo keeps its sixteen
    // for as long as it exists.
    COLORREF custom[16];
    // i = 0 gives RGB(0, 0, 240) and i = 15 gives RGB(0, 240, 0).
    for (int i = 0; i < 16; ++i)
        custom[i] = RGB(0, 16 * i, 16 * (15 - i));
    // Rebuilding the colour from its three parts clears the high byte: 0x02112233 becomes
    // 0x00112233.
    return ChooseColorValue(owner, RGB(GetRValue(colour), GetGValue(colour), GetBValue(colour)), custom);
}

LRESULT CALLBACK ColorsAndFontsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The shared modal handling sees each message first; what it takes never reaches the switch
    // below.
    if (HandleModalMessage(window, message, wParam, result))
        return result;
    switch (message) {
    case WM_NCACTIVATE:
        // A zero wParam means the window is being deactivated, the moment to note which control
        // has the focus.
        if (!wParam)
            ColorsAndFontsSavedFocus = GetFocus();
        break;
    case WM_SETFOCUS:
        if (ColorsAndFontsSavedFocus) {
            // Posted rather than done at once, so the focus moves to the control only after the
            // current WM_SETFOCUS has been handled.
            PostMessageW(window, kRestoreFocus, reinterpret_cast<WPARAM>(ColorsAndFontsSavedFocus), 0);
            // Cleared so that a later WM_SETFOCUS does not restore the same control again without
            // a new deactivation.
            ColorsAndFontsSavedFocus = nullptr;
        }
        break;
    case kRestoreFocus:
        if (wParam)
            SetFocus(reinterpret_cast<HWND>(wParam));
        break;
    case WM_DRAWITEM:
        if (OnDrawItem(window, wParam, lParam))
            return TRUE;
        break;
    case WM_COMMAND:
        if (OnCommand(window, wParam))
            return 0;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
