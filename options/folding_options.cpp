// The Folding Options dialog: folding on or off, and which set of fold markers.
#include "options/option_dialogs.h"

#include "app/language.h"
#include "app/virn.h"
#include "framework/narvo.h"
#include "options/dialog_common.h"

#include <iterator>

namespace {

// Shows a modal dialog with two radio groups and stores the checked choices in the global
// Application. One table describes the controls; they are made from it first, and only then are
// the stored values loaded, since a button must exist before it can be checked. OK stores the
// choices, recolours the active editor and closes the dialog.
constexpr int kHelpId = 5107;
constexpr RadioButton kLevelButtons[] = {{5100, 0}, {5101, 1}};
// The ids must match the radio rows of kControls. A button listed only there would be shown but
// neither loaded nor saved. Checking 5104 stores symbol 2.
constexpr RadioButton kSymbolButtons[] = {{5103, 1}, {5104, 2}, {5105, 3}, {5106, 4}};
constexpr RadioGroup kLevelGroup = {kLevelButtons, std::size(kLevelButtons), false};
constexpr RadioGroup kSymbolGroup = {kSymbolButtons, std::size(kSymbolButtons), false};

struct ControlRow {
    enum Kind { Group, Radio, Button } kind;
    int id, text, x, y, width, height;
    DWORD style;
};
const ControlRow kControls[] = {
    {ControlRow::Group, -1, 268, 10, 7, 180, 133, kDefaultStyle},
    {ControlRow::Radio, 5100, 269, 20, 30, 150, 20, kDefaultStyle},
    {ControlRow::Radio, 5101, 270, 20, 55, 150, 20, kDefaultStyle},
    {ControlRow::Group, -1, 271, 202, 7, 180, 133, kDefaultStyle},
    {ControlRow::Radio, 5103, 272, 212, 30, 150, 20, kDefaultStyle},
    {ControlRow::Radio, 5104, 273, 212, 55, 150, 20, kDefaultStyle},
    {ControlRow::Radio, 5105, 274, 212, 80, 150, 20, kDefaultStyle},
    {ControlRow::Radio, 5106, 275, 212, 105, 150, 20, kDefaultStyle},
    {ControlRow::Button, IDOK, 119, 133, 150, 75, 24, BS_DEFPUSHBUTTON},
    {ControlRow::Button, IDCANCEL, 120, 220, 150, 75, 24, kDefaultStyle},
    {ControlRow::Button, kHelpId, 121, 307, 150, 75, 24, kDefaultStyle},
};

void MakeControls(const CNarvo& d) {
    for (const ControlRow& r : kControls) {
        // The three makers share one signature, so a single member pointer can hold any of them
        // and one call serves every row.
        auto make = r.kind == ControlRow::Group ? &CNarvo::MakeGroupBox
                  : r.kind == ControlRow::Radio ? &CNarvo::MakeRadioButton
                                                : &CNarvo::MakeButton;
        (d.*make)(nullptr, r.id, UiTextWide(r.text), r.x, r.y, r.width, r.height, r.style, kDefaultStyle, nullptr,
                  FALSE);
    }
}

// A group with no button checked keeps its stored value.
void PressOk(HWND window) {
    if (std::optional<int> level = CheckedRadioValue(window, kLevelGroup))
        Application->SetFoldLevel(*level);
    if (std::optional<int> symbol = CheckedRadioValue(window, kSymbolGroup))
        Application->SetFoldSymbol(*symbol);
    // Follows both setters, so the editor's whole text, from 0 to the end (-1), is coloured again
    // with the new values already stored.
    RecolourActiveEditor();
    SendMessageW(window, WM_CLOSE, 0, 0);
}

}  // namespace

// Without Application nothing is shown, because the builder and PressOk use it unchecked. Text 267
// is the caption, and the client area is 392 by 185.
void ShowFoldingOptionsDialog(HWND owner) {
    if (!Application)
        return;
    RunOptionDialog(owner, {267, 392, 185, FoldingOptionsDialogProc}, [](const CNarvo& d, HWND window) {
        MakeControls(d);
        CheckRadioFor(window, kLevelGroup, Application->GetFoldLevel());
        CheckRadioFor(window, kSymbolGroup, Application->GetFoldSymbol());
    });
}

LRESULT CALLBACK FoldingOptionsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return OptionDialogMessage(window, message, wParam, lParam, PressOk, kHelpId, L"Folding Options");
}
