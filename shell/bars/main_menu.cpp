// Builds the menu bar: walks the menu tables, stores every pop-up in the application object and
// adds the tools-database entries to the Tools and Documentation pop-ups.
#include "shell/bars/main_menu.h"

#include "app/language.h"
#include "app/paths.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "framework/narvo.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "app/command_ids.h"
#include "shell/bars/main_menu_table.h"
#include "shell/commands/tool_command_rules.h"
#include "shell/commands/tool_menu_keys.h"
#include "trm/trm.h"

#include <iterator>

namespace {

struct SlotSetter {
    MenuSlot slot;
    void (VIRN::*set)(HMENU);
};

constexpr SlotSetter kSetters[] = {
    {MenuSlot::Bar, &VIRN::SetMainMenu},
    {MenuSlot::File, &VIRN::SetFileMenu},
    {MenuSlot::RecentFiles, &VIRN::SetRecentFilesMenu},
    {MenuSlot::Edit, &VIRN::SetEditMenu},
    {MenuSlot::EditBlock, &VIRN::SetEditBlockMenu},
    {MenuSlot::EditCase, &VIRN::SetEditCaseMenu},
    {MenuSlot::EditLineEnds, &VIRN::SetEditLineEndsMenu},
    {MenuSlot::Search, &VIRN::SetSearchMenu},
    {MenuSlot::Run, &VIRN::SetRunMenu},
    {MenuSlot::View, &VIRN::SetViewMenu},
    {MenuSlot::Window, &VIRN::SetWindowMenu},
    {MenuSlot::Options, &VIRN::SetOptionsMenu},
    {MenuSlot::Tools, &VIRN::SetToolsMenu},
    {MenuSlot::Documentation, &VIRN::SetDocumentationMenu},
    {MenuSlot::Help, &VIRN::SetHelpMenu},
};

void StoreMenu(MenuSlot slot, HMENU menu) {
    for (const SlotSetter& s : kSetters)
        if (s.slot == slot)
            (Application->*s.set)(menu);
}

std::wstring CaptionOf(const MenuRow& row) {
    if (row.literal)
        return AnsiToWide(row.literal);
    return AnsiToWide(ComposeMenuCaption(UiTextOf(row.text), row.label));
}

// Appends the rows of one pop-up, creating its sub-menus on the way. The results of the menu
// calls are not checked: a failed append leaves its item out.
void AppendRows(HMENU menu, MenuRows rows) {
    for (const MenuRow& row : rows) {
        if (row.flags & kMenuSeparator) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else if (row.flags & kMenuPopup) {
            HMENU popup = CreatePopupMenu();
            StoreMenu(row.popup, popup);
            AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), CaptionOf(row).c_str());
            AppendRows(popup, MenuRowsOf(row.popup));
        } else {
            AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(row.id), CaptionOf(row).c_str());
        }
    }
}

// Right-justification and default items are set once the pop-ups are full.
void ApplyPositionFlags(HMENU bar) {
    UINT position = 0;
    for (const MenuRow& row : MenuRowsOf(MenuSlot::Bar)) {
        if (row.flags & kMenuRightJustify)
            RightJustifyMenuItem(bar, position);
        if (row.flags & kMenuDefault)
            SetDefaultMenuItem(bar, position);
        ++position;
    }
    HMENU file = Application->GetFileMenu();
    position = 0;
    for (const MenuRow& row : MenuRowsOf(MenuSlot::File)) {
        if (row.flags & kMenuDefault)
            SetDefaultMenuItem(file, position);
        ++position;
    }
}

// A menu whose block of ids is used up lists no more: a further id would be another item's.
void AppendToolItem(const ToolMenuEntry& entry) {
    const bool documentation = entry.documentation;
    int k = documentation ? Application->GetDocumentationItemCounter() : Application->GetToolItemCounter();
    if (k > kToolMenuItemBlock)
        return;
    int id = (documentation ? IDM_DOCUMENTATION_ITEM_BASE : IDM_TOOL_ITEM_BASE) + k;
    HMENU menu = documentation ? Application->GetDocumentationMenu() : Application->GetToolsMenu();
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), AnsiToWide(MenuCaptionOfName(entry.name)).c_str());
    if (documentation)
        Application->SetDocumentationItemCounter(k + 1);
    else
        Application->SetToolItemCounter(k + 1);
    RememberToolMenuKey(id, entry.name);
}

// The record text that a read returned: empty when there is none.
std::string RecordText(int length, const char* buffer, int capacity) {
    if (length <= 0)
        return std::string();
    return std::string(buffer, static_cast<size_t>(length < capacity ? length : capacity));
}

// Records come in key order, that is by tool name. The caption shows the trimmed name; the tool
// command finds the record again by the key remembered for its id.
void AppendToolsDatabaseItems(const std::wstring& databasePath, HWND frame) {
    if (!RegularFileExists(databasePath))
        return;
    int handle = trm_Open(databasePath.c_str(), 1);
    if (handle <= 0)
        return;
    constexpr int kCapacity = static_cast<int>(kToolRecordSize);
    char buffer[kCapacity];
    std::string record = RecordText(trm_GetFirst(handle, 1, buffer, kCapacity), buffer, kCapacity);
    while (!record.empty()) {
        PumpDialogMessages(frame);  // a long list must not freeze the frame
        ToolMenuEntry entry = ReadToolMenuEntry(record);
        if (entry.shown)
            AppendToolItem(entry);
        record = RecordText(trm_GetNext(handle, buffer, kCapacity), buffer, kCapacity);
    }
    trm_Close(handle);
}

}  // namespace

std::wstring ToolsDatabasePath(const std::wstring& programFolder) {
    return JoinPath(programFolder, L"VIRN_TOOLS\\VIRN_TOOLS.TRM");
}

HMENU BuildMainMenu(CNarvo& frame) { return BuildMainMenuFor(frame, ProgramFolder()); }

// The tools database is read from the given program folder's VIRN_TOOLS subfolder.
HMENU BuildMainMenuFor(CNarvo& frame, const std::wstring& programFolder) {
    HMENU bar = CreateMenu();
    StoreMenu(MenuSlot::Bar, bar);
    AppendRows(bar, MenuRowsOf(MenuSlot::Bar));
    Application->SetDocumentationItemCounter(1);
    Application->SetToolItemCounter(1);
    ForgetToolMenuKeys();
    AppendToolsDatabaseItems(ToolsDatabasePath(programFolder), frame.GetHandle());
    ApplyPositionFlags(bar);
    SetMenu(frame.GetHandle(), bar);
    return bar;
}
