// Showing one style element's stored values in the Colors and Fonts dialog, and writing the shown
// values back. An element is its position in the list, so equal texts still reach their own.
#include "options/option_dialogs.h"

#include "app/settings_number.h"
#include "app/virn.h"
#include "framework/control_wrappers.h"
#include "framework/text_convert.h"
#include "options/color_combo.h"
#include "options/colors_fonts_ids.h"
#include "options/dialog_common.h"
#include "options/font_pickers.h"
#include "options/style_settings.h"

#include <vector>

namespace {

// Moves one style element between the settings object and the dialog's controls. LoadStyleElement
// and SaveStyleElement take a list position and use it for both kStyleElements and kStyleSettings,
// then call the accessors found there on Application. Loading also writes: values that count as
// unset are replaced by defaults in the settings at once, so cancelling the dialog does not take
// them back. Null accessors mark settings an element lacks, and have to be tested before a call.
const int kFontControls[] = {kFaceCombo, kCharsetCombo, kFontSizeComboId};
const int kStyleBoxes[] = {kBoldBox, kItalicBox, kUnderlineBox};

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

void EnableFontControls(HWND dialog, bool enable) {
    for (int id : kFontControls)
        EnableWindow(Item(dialog, id), enable);
    for (int id : kStyleBoxes)
        EnableWindow(Item(dialog, id), enable);
}

// Prefix match from the start, case-insensitive; a name the list lacks selects nothing.
void SelectByPrefix(HWND combo, const std::string& name) {
    // CB_SELECTSTRING leaves the selection alone when nothing matches, so without this the
    // previous element's name would stay on show.
    ComboSetCurSel(combo, -1);
    SendMessageW(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(AnsiToWide(name).c_str()));
}

std::string SelectedText(HWND combo) {
    int index = ComboGetCurSel(combo);
    return index < 0 ? std::string() : WideToAnsi(ComboGetItemText(combo, index));
}

// Shows the colours; both stored as 0 means never set, so the element's pair replaces them.
void LoadColours(HWND dialog, const StyleElement& e, const StyleSettings& s) {
    VIRN& app = *Application;
    // A missing getter counts as 0 here, which is why the test below asks for both getters first:
    // Caret with a stored black is left as it is.
    int fore = s.getFore ? (app.*s.getFore)() : 0;
    int back = s.getBack ? (app.*s.getBack)() : 0;
    // FoldMargin stored as 0 and 0 becomes 200 and 100, in the settings as well as on screen.
    if (s.getFore && s.getBack && ColoursNeedDefaults(fore, back)) {
        fore = e.defaultFore;
        back = e.defaultBack;
        (app.*s.setFore)(fore);
        (app.*s.setBack)(back);
    }
    struct Side { int id; bool used; int defaultColour; int colour; } sides[] = {
        {kForeCombo, s.getFore != nullptr, e.defaultFore, fore},
        {kBackCombo, s.getBack != nullptr, e.defaultBack, back},
    };
    for (const Side& side : sides) {
        HWND combo = Item(dialog, side.id);
        EnableWindow(combo, side.used);
        if (side.used) {
            SendMessageW(combo, kSetDefaultColour, static_cast<WPARAM>(side.defaultColour), 0);
            SendMessageW(combo, kSetCurrentColour, static_cast<WPARAM>(side.colour), 0);
        }
        // The stored colour can be one the list has no entry for, so the custom entry is selected
        // rather than a matching one.
        ComboSetCurSel(combo, kCustomColourEntry);
    }
}

// Empty stored values get the load-time defaults written first.
void LoadFont(HWND dialog, const StyleSettings& s) {
    VIRN& app = *Application;
    if ((app.*s.getFace)().empty())
        (app.*s.setFace)("Courier New");
    // Read again after the default may have been written, so the size list below suits the face
    // really in use.
    std::string face = (app.*s.getFace)();
    SelectByPrefix(Item(dialog, kFaceCombo), face);
    if ((app.*s.getCharset)().empty())
        (app.*s.setCharset)("Ansi");
    SelectByPrefix(Item(dialog, kCharsetCombo), (app.*s.getCharset)());
    if ((app.*s.getSize)() == 0)
        (app.*s.setSize)(8);
    // The list has to be filled for the face before a size is picked from it. With "Courier" and a
    // stored 8 the list is 10, 12, 15 and the selection becomes 10.
    FillFontSizeCombo(dialog, AnsiToWide(face));
    SelectFontSize(dialog, (app.*s.getSize)());
    LoadCheckBox(dialog, kBoldBox, (app.*s.getBold)());
    LoadCheckBox(dialog, kItalicBox, (app.*s.getItalic)());
    LoadCheckBox(dialog, kUnderlineBox, (app.*s.getUnderline)());
}

// Elements without a font would otherwise show the previous element's values in their disabled
// controls.
void ClearFont(HWND dialog) {
    for (int id : kFontControls)
        ComboSetCurSel(Item(dialog, id), -1);
    for (int id : kStyleBoxes)
        CheckDlgButton(dialog, id, BST_UNCHECKED);
}

}  // namespace

// The exact size text, or the nearest size the list offers, so that a save never stores 0.
void SelectFontSize(HWND dialog, int size) {
    HWND combo = Item(dialog, kFontSizeComboId);
    // The texts come from the combo itself, so the index fits whatever list it holds at the
    // moment. An empty list gives -1, which clears the selection.
    std::vector<std::string> sizes;
    for (int i = 0, n = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0)); i < n; ++i)
        sizes.push_back(WideToAnsi(ComboGetItemText(combo, i)));
    ComboSetCurSel(combo, SizeIndexFor(sizes, size));
}

void LoadStyleElement(HWND dialog, int element) {
    // A list without a selection reports -1, which ends here before either table is indexed.
    if (element < 0 || element >= static_cast<int>(kStyleElementCount) || !Application)
        return;
    const StyleElement& e = kStyleElements[element];
    const StyleSettings& s = kStyleSettings[element];
    bool textStyle = e.kind == ElementKind::TextStyle;
    EnableFontControls(dialog, textStyle);
    if (textStyle)
        LoadFont(dialog, s);
    else
        ClearFont(dialog);
    LoadColours(dialog, e, s);
}

void SaveStyleElement(HWND dialog, int element) {
    if (element < 0 || element >= static_cast<int>(kStyleElementCount) || !Application)
        return;
    VIRN& app = *Application;
    const StyleSettings& s = kStyleSettings[element];
    if (s.setFore)
        (app.*s.setFore)(static_cast<int>(SendMessageW(Item(dialog, kForeCombo), kGetCurrentColour, 0, 0)));
    if (s.setBack)
        (app.*s.setBack)(static_cast<int>(SendMessageW(Item(dialog, kBackCombo), kGetCurrentColour, 0, 0)));
    // The font setters of other kinds are null member pointers, and calling one is undefined
    // behaviour.
    if (kStyleElements[element].kind != ElementKind::TextStyle)
        return;
    (app.*s.setFace)(SelectedText(Item(dialog, kFaceCombo)));
    (app.*s.setCharset)(SelectedText(Item(dialog, kCharsetCombo)));
    (app.*s.setSize)(TextToInteger(SelectedText(Item(dialog, kFontSizeComboId))));
    (app.*s.setBold)(CheckBoxValue(dialog, kBoldBox));
    (app.*s.setItalic)(CheckBoxValue(dialog, kItalicBox));
    (app.*s.setUnderline)(CheckBoxValue(dialog, kUnderlineBox));
}
