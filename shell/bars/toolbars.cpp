// Builds the toolbars from their rows through the framework's makers and wrappers.
#include "shell/bars/toolbars.h"

#include "app/language.h"
#include "app/virn.h"
#include "framework/control_wrappers.h"
#include "framework/narvo.h"
#include "framework/rounding.h"
#include "framework/text_convert.h"
#include "shell/frame/ids.h"
#include "shell/bars/toolbars_table.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace {

// Creates the frame's two toolbars from the row tables, puts the procedure combo into the main one
// and answers tooltip requests. MakeFilledToolbar does the shared work: it makes the control, adds
// the rows, sizes it and sets the images. The main toolbar then gets its combo, whose place is
// read from an item's rectangle, so the rows must be in before it. Finished handles are stored in
// Application, which also supplies the image lists and the selected headers for the tooltips.
constexpr DWORD kToolbarStyle =
    WS_CHILD | WS_VISIBLE | TBSTYLE_TRANSPARENT | TBSTYLE_LIST | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS;
constexpr DWORD kComboStyle =
    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | CBS_SORT | CBS_DROPDOWNLIST;
constexpr int kComboGapWidth = 100;
constexpr int kComboListHeight = 400;
constexpr int kComboDroppedWidth = 410;
constexpr int kComboFirstEntryText = 411;
constexpr size_t kTooltipBuffer = 260;

void AddRows(HWND toolbar, ToolbarRows rows, const CNarvo& frame) {
    for (const ToolbarRow& row : rows) {
        switch (row.kind) {
        case ToolbarItemKind::Separator:
            ToolbarAddSeparator(toolbar, 0);
            break;
        case ToolbarItemKind::ComboGap:
            // The gap is a separator as wide as the combo, scaled with the display: at a scale of
            // 1.5 it is 150 wide.
            ToolbarAddSeparator(toolbar, RoundHalfEven(frame.GetScaleX() * kComboGapWidth));
            break;
        case ToolbarItemKind::Button:
        case ToolbarItemKind::DropDown:
            ToolbarAddButton(toolbar, row.image, row.command, 0,
                             row.kind == ToolbarItemKind::DropDown ? BTNS_DROPDOWN : 0, 0, L"");
            break;
        }
    }
}

// The image lists are chosen once, when the toolbar is built.
void SetImages(HWND toolbar, const CNarvo& frame) {
    bool large = UseLargeToolbarImages(CNarvo::ProcessIsDpiAware() != FALSE, frame.GetDpi());
    HIMAGELIST normal = large ? Application->GetToolbarImages24() : Application->GetToolbarImages16();
    HIMAGELIST disabled =
        large ? Application->GetToolbarImagesDisabled24() : Application->GetToolbarImagesDisabled16();
    ToolbarSetImageList(toolbar, normal);
    // The hot list is the normal one, so a button's picture stays the same under the mouse.
    ToolbarSetHotImageList(toolbar, normal);
    ToolbarSetDisabledImageList(toolbar, disabled);
}

HWND MakeFilledToolbar(CNarvo& frame, int id, DWORD style, ToolbarId which) {
    HWND toolbar = frame.MakeToolbar(frame.GetHandle(), id, L"", 0, 0, 0, 0, style, 0, nullptr);
    if (!toolbar)
        return nullptr;
    // With this style a drop-down button shows a separate arrow part; without it BTNS_DROPDOWN
    // draws no arrow.
    SendMessageW(toolbar, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    AddRows(toolbar, ToolbarRowsOf(which), frame);
    SendMessageW(toolbar, TB_AUTOSIZE, 0, 0);
    SetImages(toolbar, frame);
    return toolbar;
}

// The combo is made on the frame, then handed to the toolbar so that it moves with it; its
// notifications still reach the frame through the toolbar.
void MakeProcedureCombo(CNarvo& frame, HWND toolbar) {
    // The index must be that of the ComboGap row in the main table, as the combo takes its left
    // edge and width from that item.
    RECT item = {};
    ToolbarGetItemRect(toolbar, kProcedureComboItem, &item);
    int top = ProcedureComboTop(CNarvo::ProcessIsDpiAware() != FALSE, frame.GetDpi());
    HWND combo = frame.MakeComboBox(frame.GetHandle(), IDC_PROCEDURE_COMBO, L"", item.left, top,
                                    item.right - item.left,
                                    RoundHalfEven(frame.GetScaleY() * kComboListHeight), kComboStyle,
                                    0, nullptr, TRUE);
    // Without a combo the toolbar is still used; Application simply gets no combo handle from
    // here.
    if (!combo)
        return;
    // The open list may be wider than the closed combo, so that long entries can be read.
    ComboSetDroppedWidth(combo, RoundHalfEven(frame.GetScaleX() * kComboDroppedWidth));
    Application->SetProcedureCombo(combo);
    SetParent(combo, toolbar);
    ComboResetContent(combo);
    // The combo sorts its entries, so the index returned by the insertion is used to attach the
    // item data. As the list was just emptied, this entry is also the one selected at 0.
    int entry = ComboAddString(combo, UiTextWide(kComboFirstEntryText));
    ComboSetItemData(combo, entry, 1);
    ComboSetCurSel(combo, 0);
}

}  // namespace

HWND CreateMainToolbar(CNarvo& frame) {
    HWND toolbar = MakeFilledToolbar(frame, IDC_MAIN_TOOLBAR, kToolbarStyle, ToolbarId::Main);
    if (!toolbar)
        return nullptr;
    MakeProcedureCombo(frame, toolbar);
    Application->SetMainToolbar(toolbar);
    return toolbar;
}

// The frame places and sizes the second toolbar itself, above the status bar.
HWND CreateSecondToolbar(CNarvo& frame) {
    // CCS_NORESIZE keeps the control from putting its own default size in place of the frame's.
    HWND toolbar = MakeFilledToolbar(frame, IDC_SECOND_TOOLBAR, kToolbarStyle | CCS_NORESIZE, ToolbarId::Second);
    if (toolbar)
        Application->SetSecondToolbar(toolbar);
    return toolbar;
}

// An empty text leaves szText as the tooltip control gave it.
void SetToolbarTooltipText(NMTTDISPINFOW* info) {
    if (!info || !Application)
        return;
    // For a toolbar button the tooltip's idFrom is the command id, which is what the table lookup
    // needs. Text number 0 means there is nothing to show.
    TooltipSource source = TooltipSourceOf(static_cast<int>(info->hdr.idFrom), Application->GetSelectedHeaders());
    if (source.text == 0)
        return;
    std::wstring text = AnsiToWide(UiTextOf(source.text) + source.suffix);
    if (text.empty())
        return;
    // The text is cut twice: first to 259 characters, then to what szText can hold. The second
    // limit is the one that counts: szText has 80 elements, so a text of 300 characters ends up as
    // 79 and the terminator.
    text.resize(std::min(text.size(), kTooltipBuffer - 1));
    size_t room = sizeof(info->szText) / sizeof(info->szText[0]) - 1;
    size_t n = std::min(text.size(), room);
    std::wmemcpy(info->szText, text.data(), n);
    // wmemcpy copies no terminator, so it is written here; n is at most the last index.
    info->szText[n] = L'\0';
}
