// Each item's data is the line that produced it; the combo sorts the items by their text.
#include "editing/procedure_combo.h"

#include "app/language.h"
#include "editing/procedure_list.h"
#include "framework/component_text.h"
#include "framework/control_wrappers.h"
#include "framework/sci_interface.h"

void ResetProcedureCombo(HWND combo) {
    if (!combo)
        return;
    ComboResetContent(combo);
    int title = ComboAddString(combo, UiTextWide(kProcedureComboTitleText));
    ComboSetItemData(combo, title, 1);
    ComboSetCurSel(combo, 0);
}

// The lines are read through the direct function, without a window message per line.
void FillProcedureCombo(HWND combo, HWND editor) {
    ResetProcedureCombo(combo);
    intptr_t direct = editor ? SciGetDirectPointer(editor) : 0;
    if (!combo || !direct)
        return;
    int count = SciGetLineCountDirect(direct);
    SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
    ProcedureListScan scan;
    for (int line = 0; line < count; ++line) {
        if (std::optional<std::string> item = scan.Next(SciGetLineDirect(direct, line))) {
            int index = ComboAddString(combo, ComponentTextToWide(editor, *item));
            ComboSetItemData(combo, index, line);
        }
    }
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

// Going to the end first makes the chosen line come into view from below, at the top.
void GotoChosenProcedure(HWND combo, HWND editor) {
    int index = ComboGetCurSel(combo);
    if (index <= 0 || !editor)
        return;
    SciGotoLine(editor, SciGetTextLength(editor));
    SciGotoLine(editor, static_cast<int>(ComboGetItemData(combo, index)));
}
