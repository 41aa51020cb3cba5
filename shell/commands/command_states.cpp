// Command states. Menu items are grayed and buttons disabled, never removed or hidden; every call
// reads the editor, the settings and the MDI client afresh.
#include "shell/commands/command_states.h"

#include "app/virn.h"
#include "framework/control_wrappers.h"
#include "framework/sci_interface.h"
#include "app/command_ids.h"
#include "shell/commands/command_states_table.h"

namespace {

HWND ToolbarOf(ToolbarId toolbar) {
    return toolbar == ToolbarId::Main ? Application->GetMainToolbar() : Application->GetSecondToolbar();
}

HMENU PopupOf(MenuSlot slot) {
    switch (slot) {
    case MenuSlot::File: return Application->GetFileMenu();
    case MenuSlot::Edit: return Application->GetEditMenu();
    case MenuSlot::Search: return Application->GetSearchMenu();
    case MenuSlot::Run: return Application->GetRunMenu();
    case MenuSlot::View: return Application->GetViewMenu();
    case MenuSlot::Window: return Application->GetWindowMenu();
    default: return nullptr;
    }
}

// The refreshes run on every key: a button or item already in the wanted state is not touched,
// so nothing is repainted that did not change.
void SetButton(ToolbarId toolbar, int command, bool enabled) {
    HWND bar = ToolbarOf(toolbar);
    if ((ToolbarIsButtonEnabled(bar, command) != 0) == enabled)
        return;
    if (enabled)
        ToolbarEnableButton(bar, command);
    else
        ToolbarDisableButton(bar, command);
}

// False when the menu has no such item, which is then left alone.
bool SetMenuState(HMENU menu, UINT item, UINT by, bool enabled) {
    const UINT state = GetMenuState(menu, item, by);
    if (state == static_cast<UINT>(-1) || ((state & (MF_GRAYED | MF_DISABLED)) == 0) == enabled)
        return false;
    EnableMenuItem(menu, item, by | (enabled ? MF_ENABLED : MF_GRAYED));
    return true;
}

void SetItem(MenuSlot popup, int command, bool enabled) {
    SetMenuState(PopupOf(popup), static_cast<UINT>(command), MF_BYCOMMAND, enabled);
}

// The Edit and View pop-ups are found by handle, whatever their bar positions; the bar is drawn
// again only when one of them changed.
void SetEditAndViewMenus(bool enabled) {
    HMENU bar = Application->GetMainMenu();
    bool changed = false;
    for (int position = 0; position < 256; ++position) {
        HMENU sub = GetSubMenu(bar, position);
        if (!sub)
            break;
        if (sub == Application->GetEditMenu() || sub == Application->GetViewMenu())
            changed |= SetMenuState(bar, static_cast<UINT>(position), MF_BYPOSITION, enabled);
    }
    if (changed)
        DrawMenuBar(Application->GetMainWindow());
}

struct EditorState {
    bool canPaste, canUndo, canRedo, modified, selection;
};

// No editor reads as an editor that can do nothing.
EditorState ReadEditorState(HWND editor) {
    if (!editor)
        return {};
    return {SciCanPaste(editor) != 0, SciCanUndo(editor) != 0, SciCanRedo(editor) != 0,
            SciGetModify(editor) != 0, SciGetSelectionStart(editor) != SciGetSelectionEnd(editor)};
}

// The commands that follow the editor's state, on the main toolbar and in their pop-up, in the
// order in which both refreshes set them.
struct StateCommand {
    int command;
    MenuSlot popup;
    bool EditorState::*on;
};

constexpr StateCommand kStateCommands[] = {
    {IDM_EDIT_PASTE, MenuSlot::Edit, &EditorState::canPaste},
    {IDM_EDIT_CUT, MenuSlot::Edit, &EditorState::selection},
    {IDM_EDIT_COPY, MenuSlot::Edit, &EditorState::selection},
    {IDM_FILE_SAVE, MenuSlot::File, &EditorState::modified},
    {IDM_EDIT_UNDO, MenuSlot::Edit, &EditorState::canUndo},
    {IDM_EDIT_REDO, MenuSlot::Edit, &EditorState::canRedo},
};

void SetToolbarButtons(const EditorState& state) {
    HWND client = Application->GetMdiClientWindow();
    if (!client || !GetWindow(client, GW_CHILD)) {
        DisableDocumentToolbarButtons();
        return;
    }
    for (const ButtonRef& button : DocumentButtonsEnabledAlways())
        SetButton(button.toolbar, button.command, true);
    for (const StateCommand& c : kStateCommands)
        SetButton(ToolbarId::Main, c.command, state.*c.on);
    SetButton(ToolbarId::Second, IDM_TOOLS_COMPILER_OUTPUT, !Application->GetCompilerLog().empty());
}

void SetCommandStates(HWND editor, const EditorState& state) {
    if (!editor) {
        DisableDocumentCommands();
        return;
    }
    for (const StateCommand& c : kStateCommands)
        SetItem(c.popup, c.command, state.*c.on);
    SetButton(ToolbarId::Main, IDM_EDIT_PASTE, state.canPaste);
    EnableEditAndViewMenus();
    for (const MenuItemRef& item : DocumentMenuItemsEnabled())
        SetItem(item.popup, item.command, true);
    if (!state.selection)
        for (int command : SelectionMenuItems())
            SetItem(MenuSlot::Edit, command, false);
}

struct ViewToggle {
    int command;
    int (VIRN::*setting)();
};

constexpr ViewToggle kViewToggles[] = {
    {IDM_VIEW_USE_TABS, &VIRN::GetUseTabs},
    {IDM_VIEW_AUTO_INDENT, &VIRN::GetAutoIndent},
    {IDM_VIEW_LINE_NUMBERS, &VIRN::GetLineNumbers},
    {IDM_VIEW_MARGIN, &VIRN::GetMargin},
    {IDM_VIEW_INDENT_GUIDES, &VIRN::GetIndentGuides},
    {IDM_VIEW_WHITE_SPACE, &VIRN::GetWhiteSpace},
    {IDM_VIEW_EDGE_COLUMN, &VIRN::GetEdgeColumn},
    {IDM_VIEW_END_OF_LINE, &VIRN::GetEndOfLine},
    {IDM_VIEW_SHOW_PROCEDURE_NAME, &VIRN::GetShowProcedureName},
};

}  // namespace

void DisableDocumentToolbarButtons() {
    for (const ButtonRef& button : DocumentButtons())
        SetButton(button.toolbar, button.command, false);
}

void UpdateToolbarButtons() { SetToolbarButtons(ReadEditorState(Application->GetActiveEditor())); }

void GrayEditAndViewMenus() { SetEditAndViewMenus(false); }
void EnableEditAndViewMenus() { SetEditAndViewMenus(true); }

void DisableDocumentCommands() {
    GrayEditAndViewMenus();
    for (const MenuItemRef& item : DocumentMenuItems())
        SetItem(item.popup, item.command, false);
}

void UpdateCommandStates() {
    HWND editor = Application->GetActiveEditor();
    SetCommandStates(editor, ReadEditorState(editor));
}

// What one refresh needs: the editor's state is read once for the buttons and the menus.
void UpdateToolbarButtonsAndCommandStates() {
    HWND editor = Application->GetActiveEditor();
    const EditorState state = ReadEditorState(editor);
    SetToolbarButtons(state);
    SetCommandStates(editor, state);
}

// Only a setting that reads exactly 1 is checked. Items the menu does not hold are left alone.
void UpdateOptionChecks(HMENU menu) {
    for (const ViewToggle& toggle : kViewToggles) {
        bool on = (Application->*toggle.setting)() == 1;
        CheckMenuItem(menu, static_cast<UINT>(toggle.command), MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    }
}
