// The menu bar, the editor's context menu and the accelerator table as Windows builds them,
// read back from the real menu and accelerator handles.
#include "shell/commands/accelerators.h"
#include "app/command_ids.h"
#include "shell/bars/context_menu.h"
#include "shell/bars/main_menu.h"
#include "shell/bars/main_menu_table.h"
#include "shell/commands/tool_menu_keys.h"
#include "testing/frame_fixture.h"
#include "trm/trm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the real menu bar, context menu and accelerator table in the frame fixture, then compares
// what the handles report with the tables and with fixed expectations. Items are read by position
// into plain values, and a recursive walk follows the menu table from the bar down into its
// pop-ups. Tests that need tools first write a database into a temporary folder and then build the
// menus from that folder. Menu handles are looked up through Application, so they can be compared
// only after a build.
struct Item {
    UINT type = 0, state = 0, id = 0;
    HMENU sub = nullptr;
    std::wstring text;
};

// A failed read returns the default Item: no type, id 0, no sub-menu and empty text.
Item ItemAt(HMENU menu, int position) {
    // Zeroed first, so an item without a string, such as a separator, reads as empty text.
    wchar_t buffer[256] = {};
    MENUITEMINFOW info = {sizeof(info)};
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = buffer;
    info.cch = 255;
    Item item;
    if (GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info))
        item = {info.fType, info.fState, info.wID, info.hSubMenu, buffer};
    return item;
}

// Reduces a menu to pairs of id and caption, so one comparison covers content, order and length.
// Separators become "-" whatever their text.
std::vector<std::pair<UINT, std::wstring>> ItemsOf(HMENU menu) {
    std::vector<std::pair<UINT, std::wstring>> items;
    // GetMenuItemCount gives -1 for an invalid handle, so the loop does not run and the list is
    // empty.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        Item item = ItemAt(menu, i);
        items.push_back({item.id, (item.type & MFT_SEPARATOR) ? L"-" : item.text});
    }
    return items;
}

// Maps a table slot to the handle stored during the build. The bar has no case because no row
// opens it; the walk receives its handle directly.
HMENU SlotMenu(MenuSlot slot) {
    switch (slot) {
    case MenuSlot::File: return Application->GetFileMenu();
    case MenuSlot::RecentFiles: return Application->GetRecentFilesMenu();
    case MenuSlot::Edit: return Application->GetEditMenu();
    case MenuSlot::EditBlock: return Application->GetEditBlockMenu();
    case MenuSlot::EditCase: return Application->GetEditCaseMenu();
    case MenuSlot::EditLineEnds: return Application->GetEditLineEndsMenu();
    case MenuSlot::Search: return Application->GetSearchMenu();
    case MenuSlot::Run: return Application->GetRunMenu();
    case MenuSlot::View: return Application->GetViewMenu();
    case MenuSlot::Window: return Application->GetWindowMenu();
    case MenuSlot::Options: return Application->GetOptionsMenu();
    case MenuSlot::Tools: return Application->GetToolsMenu();
    case MenuSlot::Documentation: return Application->GetDocumentationMenu();
    case MenuSlot::Help: return Application->GetHelpMenu();
    default: return nullptr;
    }
}

// Walks the built menu beside its table: kinds, ids, captions and the stored pop-up handles.
void ExpectMenuMatchesTable(HMENU menu, MenuSlot slot) {
    MenuRows rows = MenuRowsOf(slot);
    // Counts come first because rows and items are paired by position below. The assertion leaves
    // only this call, so after a mismatch in a pop-up the walk of the parent menu goes on. An
    // invalid handle counts as -1 and so fails even against an empty table.
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(rows.count)) << static_cast<int>(slot);
    int position = 0;
    for (const MenuRow& row : rows) {
        Item item = ItemAt(menu, position++);
        // A separator has neither caption nor command to compare, so the walk goes straight to the
        // next row.
        if (row.flags & kMenuSeparator) {
            EXPECT_TRUE(item.type & MFT_SEPARATOR);
            continue;
        }
        // The fixture's user-interface texts read as "T" and their number: text 319 is expected as
        // "T319". A literal caption is used as it stands.
        std::string caption = row.literal ? row.literal : "T" + std::to_string(row.text);
        if (*row.label)
            caption += std::string("\t") + row.label;
        // Widening character by character is right only for ASCII captions, which the expected
        // strings must therefore be.
        EXPECT_EQ(item.text, std::wstring(caption.begin(), caption.end()));
        if (row.flags & kMenuPopup) {
            // Compares handles, not just contents: the attached pop-up must be the very one
            // Application hands out, since other code changes the menu through that handle.
            EXPECT_EQ(item.sub, SlotMenu(row.popup)) << caption;
            ExpectMenuMatchesTable(item.sub, row.popup);
        } else {
            EXPECT_EQ(item.id, static_cast<UINT>(row.id));
            EXPECT_EQ(item.sub, nullptr);
        }
    }
}

// Lays out one record of 1344 bytes filled with blanks: name from byte 0, path from byte 64, show
// flag in the last byte, 1343. A name longer than 64 characters would be partly overwritten by the
// path.
std::string ToolRecordText(const std::string& name, const std::string& path, char show) {
    std::string r(1344, ' ');
    r.replace(0, name.size(), name);
    r.replace(64, path.size(), path);
    r[1343] = show;
    return r;
}

// A program folder of its own with VIRN_TOOLS\VIRN_TOOLS.TRM holding the given records.
std::wstring MakeToolsFolder(const std::vector<std::string>& records) {
    // The folder name is fixed, so every test that calls this shares one folder. Creating a
    // directory that already exists fails and leaves it as it is.
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + L"virn_menu_test";
    CreateDirectoryW(folder.c_str(), nullptr);
    CreateDirectoryW((folder + L"\\VIRN_TOOLS").c_str(), nullptr);
    std::wstring path = ToolsDatabasePath(folder);
    // Removes the database left by an earlier call, whose records would otherwise turn up in this
    // test's menus.
    DeleteFileW(path.c_str());
    unsigned char keySpec[TRM_KEY_SPEC_SIZE] = {1, 1, 1};
    // The key name is padded with blanks to 25 characters and fills bytes 3 to 27, so the bytes
    // set next start at 28.
    std::string keyName = "Tool Name";
    keyName.resize(25, ' ');
    std::copy(keyName.begin(), keyName.end(), keySpec + 3);
    keySpec[28] = 1;
    keySpec[29] = 1;
    keySpec[30] = 0;
    keySpec[31] = 64;
    keySpec[32] = 2;
    // EXPECT is used because ASSERT needs a function returning void. A failure is recorded and the
    // function still returns the folder.
    EXPECT_EQ(trm_Create(path.c_str(), keySpec, 0), TRM_OK);
    int handle = trm_Open(path.c_str(), 1);
    EXPECT_GT(handle, 0);
    for (const std::string& r : records)
        EXPECT_EQ(trm_Insert(handle, r.data(), static_cast<int>(r.size())), TRM_OK);
    // Closed before returning, so the test holds no open handle on the database while the menus
    // are built from it.
    trm_Close(handle);
    return folder;
}

using MainMenu = FrameTest;
using ContextMenu = FrameTest;
using Accelerators = FrameTest;

}  // namespace

TEST_F(MainMenu, BarHoldsEveryPopupAsTabledAndAttachedToTheFrame) {
    // With no such folder there are no tool records, so Tools and Documentation stay empty and
    // match their tables, which have no rows.
    HMENU bar = BuildMainMenuFor(frame_, L"C:\\no such folder");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenu(window_), bar);
    EXPECT_EQ(Application->GetMainMenu(), bar);
    ExpectMenuMatchesTable(bar, MenuSlot::Bar);

    // The places other parts rely on.
    EXPECT_EQ(ItemAt(bar, 5).sub, Application->GetWindowMenu());
    EXPECT_EQ(ItemAt(Application->GetFileMenu(), 2).sub, Application->GetRecentFilesMenu());
    EXPECT_EQ(GetMenuItemCount(Application->GetRecentFilesMenu()), 0);
    EXPECT_EQ(ItemAt(Application->GetEditMenu(), 11).sub, Application->GetEditBlockMenu());
    EXPECT_EQ(ItemAt(Application->GetEditMenu(), 13).sub, Application->GetEditLineEndsMenu());
    // A caption is the text, a tab and the shortcut label; Windows draws what follows the tab in
    // its own column.
    EXPECT_EQ(ItemAt(Application->GetFileMenu(), 0).text, L"T319\tCtrl+N");
    EXPECT_EQ(ItemAt(Application->GetRunMenu(), 0).text, L"T370\tCtrl+F5 or Ctrl+M");
    EXPECT_EQ(ItemAt(Application->GetHelpMenu(), 14).text, L"&MSDN Home Page");
}

TEST_F(MainMenu, RightJustifiedAndDefaultItems) {
    HMENU bar = BuildMainMenuFor(frame_, L"C:\\no such folder");
    // The bar has ten items. The last three, 7 to 9, are right-justified, and only the last is the
    // default item.
    for (int position = 0; position < 10; ++position) {
        Item item = ItemAt(bar, position);
        EXPECT_EQ((item.type & MFT_RIGHTJUSTIFY) != 0, position >= 7) << position;
        EXPECT_EQ((item.state & MFS_DEFAULT) != 0, position == 9) << position;
        EXPECT_EQ(item.state & (MFS_CHECKED | MFS_GRAYED), 0u) << position;
    }
    // FALSE asks for the default item's id rather than its position.
    EXPECT_EQ(GetMenuDefaultItem(Application->GetFileMenu(), FALSE, 0), static_cast<UINT>(IDM_FILE_EXIT));
    EXPECT_EQ(GetMenuItemCount(Application->GetToolsMenu()), 0);
    EXPECT_EQ(GetMenuItemCount(Application->GetDocumentationMenu()), 0);
    // The counters hold the offset of the next free id, not the number of items, so an empty menu
    // leaves them at 1. The first tool then gets 4500 + 1 = 4501.
    EXPECT_EQ(Application->GetToolItemCounter(), 1);
    EXPECT_EQ(Application->GetDocumentationItemCounter(), 1);
}

TEST_F(MainMenu, ToolsShownInMenuGoToToolsOrDocumentationByPath) {
    // The records cover the sorting rules: the extension counts in any letter case and after
    // blanks are trimmed, only the end of the path matters (notes.chm.txt is a tool), and a flag
    // other than '1' keeps the record out of both menus.
    std::wstring folder = MakeToolsFolder({
        ToolRecordText("Alpha Help", "C:\\help\\alpha.chm", '1'),
        ToolRecordText("Beta Manual", "C:\\doc\\beta.Pdf", '1'),
        ToolRecordText("Delta Notes", "C:\\notes.chm.txt", '1'),
        ToolRecordText("Gamma Guide", "  C:\\gamma.CHM  ", '1'),
        ToolRecordText("Hidden", "C:\\hidden.exe", ' '),
        ToolRecordText("  Omega  ", "C:\\omega.exe", '1'),
        ToolRecordText("Zero", "C:\\zero.chm", '0'),
    });
    BuildMainMenuFor(frame_, folder);
    using Items = std::vector<std::pair<UINT, std::wstring>>;
    EXPECT_EQ(ItemsOf(Application->GetDocumentationMenu()),
              (Items{{4201, L"Alpha Help"}, {4202, L"Beta Manual"}, {4203, L"Gamma Guide"}}));
    // Key order is that of the stored names: the blanks before Omega sort it first.
    EXPECT_EQ(ItemsOf(Application->GetToolsMenu()), (Items{{4501, L"Omega"}, {4502, L"Delta Notes"}}));
    // Three documentation items and two tools leave the counters one past the last used offset, at
    // 4 and 3.
    EXPECT_EQ(Application->GetDocumentationItemCounter(), 4);
    EXPECT_EQ(Application->GetToolItemCounter(), 3);
}

// Each menu has a block of 299 ids: the records after a block's worth get no item, in either menu,
// and no two items share an id. The tools sort first, so a shared id would take a tool's key.
TEST_F(MainMenu, EachMenuListsAtMostItsBlockOfIdsInKeyOrder) {
    // Pads to three digits so that key order equals number order: 2 becomes "002" and sorts before
    // "010". Works for numbers up to 999; a longer one would make the unsigned subtraction wrap.
    auto numbered = [](int k) {
        std::string n = std::to_string(k);
        return std::string(3 - n.size(), '0') + n;
    };
    std::vector<std::string> records;
    // One tool and two documents more than a block holds. Without the limit the 301st document
    // would get 4200 + 301 = 4501, the id of the first tool.
    for (int k = 1; k <= 300; ++k)
        records.push_back(ToolRecordText("A tool " + numbered(k), "C:\\tool.exe", '1'));
    for (int k = 1; k <= 301; ++k)
        records.push_back(ToolRecordText("B help " + numbered(k), "C:\\help.chm", '1'));
    BuildMainMenuFor(frame_, MakeToolsFolder(records));
    using Items = std::vector<std::pair<UINT, std::wstring>>;
    Items tools, documentation;
    for (int k = 1; k <= 299; ++k) {
        std::string n = numbered(k);
        tools.push_back({4500 + k, L"A tool " + std::wstring(n.begin(), n.end())});
        documentation.push_back({4200 + k, L"B help " + std::wstring(n.begin(), n.end())});
    }
    EXPECT_EQ(ItemsOf(Application->GetToolsMenu()), tools);
    EXPECT_EQ(ItemsOf(Application->GetDocumentationMenu()), documentation);
    // 299 items were added starting from offset 1, so both counters stop at 300.
    EXPECT_EQ(Application->GetToolItemCounter(), 300);
    EXPECT_EQ(Application->GetDocumentationItemCounter(), 300);
    // A menu id leads back to the tool's name. The ids on either side of the block, 4500 and 4800,
    // belong to no tool and give no key.
    EXPECT_EQ(ToolMenuKey(4501), std::optional<std::string>("A tool 001"));
    EXPECT_EQ(ToolMenuKey(4500), std::nullopt);
    EXPECT_EQ(ToolMenuKey(4800), std::nullopt);
}

TEST_F(MainMenu, ABlankNamedToolStillGetsAnItem) {
    std::wstring folder = MakeToolsFolder({ToolRecordText("", "C:\\tool.exe", '1')});
    BuildMainMenuFor(frame_, folder);
    using Items = std::vector<std::pair<UINT, std::wstring>>;
    // An empty name still takes an id and moves the counter on; it neither hides the record nor
    // ends the list.
    EXPECT_EQ(ItemsOf(Application->GetToolsMenu()), (Items{{4501, L""}}));
    EXPECT_EQ(Application->GetToolItemCounter(), 2);
}

TEST_F(ContextMenu, OpenItemOnlyForAFileWordWithoutSelection) {
    HWND editor = OpenDocument(L"C:\\src\\main.bas", "#include \"Header.bi\"\r\n");
    ASSERT_EQ(Application->GetActiveEditor(), editor);
    // The builder returns a new menu that the caller must destroy, so each one is destroyed before
    // the next is built.
    HMENU menu = BuildEditorContextMenu("Header.bi");
    int count = GetMenuItemCount(menu);
    // Keeps count - 2 from going negative in the position checks that follow.
    ASSERT_GE(count, 2);
    EXPECT_TRUE(ItemAt(menu, count - 2).type & MFT_SEPARATOR);
    EXPECT_EQ(ItemAt(menu, count - 1).id, static_cast<UINT>(IDM_CONTEXT_OPEN_FILE_AT_CARET));
    EXPECT_EQ(ItemAt(menu, count - 1).text, L"Open Header.bi");
    DestroyMenu(menu);

    menu = BuildEditorContextMenu("notes.txt");
    // GetMenuState returns -1 when the menu has no item with that id, so this checks that the item
    // is absent, not merely greyed.
    EXPECT_EQ(GetMenuState(menu, IDM_CONTEXT_OPEN_FILE_AT_CARET, MF_BYCOMMAND), static_cast<UINT>(-1));
    DestroyMenu(menu);

    // Positions 10 to 19 are exactly Header.bi in the text, so the same word that was offered
    // before loses its item only because it is selected.
    SciSetSelectionStart(editor, 10);
    SciSetSelectionEnd(editor, 19);
    menu = BuildEditorContextMenu("Header.bi");
    EXPECT_EQ(GetMenuState(menu, IDM_CONTEXT_OPEN_FILE_AT_CARET, MF_BYCOMMAND), static_cast<UINT>(-1));
    DestroyMenu(menu);
}

TEST_F(ContextMenu, LeavesOutWhatCannotBeDone) {
    HWND editor = OpenDocument(L"C:\\src\\main.bas", "Print 1\r\n");
    // The clipboard is shared by the whole system, so whatever it held before the test would bring
    // Paste into the menu.
    ClearClipboard(window_);
    auto present = [](HMENU menu, int id) { return GetMenuState(menu, id, MF_BYCOMMAND) != static_cast<UINT>(-1); };
    const int selectionItems[] = {IDM_EDIT_CUT, IDM_EDIT_COPY, IDM_EDIT_CLEAR, IDM_EDIT_BLOCK_INDENT,
                                  IDM_EDIT_BLOCK_OUTDENT, IDM_EDIT_BLOCK_COMMENT, IDM_EDIT_BLOCK_UNCOMMENT,
                                  IDM_EDIT_BLOCK_OPERATOR_SPACING, IDM_EDIT_BLOCK_ALIGN_COLUMNS,
                                  IDM_EDIT_CASE_UPPER, IDM_EDIT_CASE_LOWER, IDM_EDIT_CASE_MIXED};
    const int alwaysThere[] = {IDM_EDIT_CLEAR_ALL, IDM_EDIT_DELETE_LINE, IDM_EDIT_SELECT_ALL,
                               IDM_SEARCH_TOGGLE_BOOKMARK, IDM_EDIT_INSERT_GUID, IDM_HELP_CONTEXT};

    // A fresh document, no selection, an empty clipboard.
    HMENU menu = BuildEditorContextMenu("Print");
    for (int id : selectionItems)
        EXPECT_FALSE(present(menu, id)) << id;
    for (int id : {IDM_EDIT_UNDO, IDM_EDIT_REDO, IDM_EDIT_PASTE})
        EXPECT_FALSE(present(menu, id)) << id;
    for (int id : alwaysThere)
        EXPECT_TRUE(present(menu, id)) << id;
    EXPECT_EQ(GetMenuItemCount(menu), 9);  // six items and three separators
    DestroyMenu(menu);

    // With a selection, an edit to undo and text on the clipboard everything is offered.
    SciSetSelectionStart(editor, 0);
    SciSetSelectionEnd(editor, 5);
    SciCopy(editor);
    // Replacing the word with itself keeps the text but records a step to undo. It also leaves the
    // caret without a selection, so the selection is set again before the menu is built.
    SciReplaceSel(editor, "Print");
    SciSetSelectionStart(editor, 0);
    SciSetSelectionEnd(editor, 5);
    menu = BuildEditorContextMenu("Print");
    for (int id : selectionItems)
        EXPECT_TRUE(present(menu, id)) << id;
    for (int id : {IDM_EDIT_UNDO, IDM_EDIT_PASTE})
        EXPECT_TRUE(present(menu, id)) << id;
    EXPECT_FALSE(present(menu, IDM_EDIT_REDO));
    // Twelve selection items, Undo, Paste and the six permanent items make 20, with three
    // separators 23.
    EXPECT_EQ(GetMenuItemCount(menu), 23);  // all but Redo
    EXPECT_EQ(ItemAt(menu, 0).text, L"T334\tCtrl+Z");
    DestroyMenu(menu);
}

TEST_F(Accelerators, TableBuiltInOrderWithTheKeysOfTheDesign) {
    HACCEL table = BuildAccelerators(frame_);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(frame_.GetAccelTable(), table);
    // The first call, without a buffer, only returns the number of entries; the second fills the
    // vector.
    std::vector<ACCEL> entries(static_cast<size_t>(CopyAcceleratorTableW(table, nullptr, 0)));
    ASSERT_EQ(entries.size(), 92u);
    CopyAcceleratorTableW(table, entries.data(), static_cast<int>(entries.size()));
    // Finds the command for an exact set of modifiers, so Ctrl+Y does not match Ctrl+Shift+Y.
    // Callers leave out FVIRTKEY, which is added here; 0 means that the table does not have the
    // key.
    auto command = [&](BYTE flags, WORD key) -> int {
        for (const ACCEL& a : entries)
            if (a.fVirt == (flags | FVIRTKEY) && a.key == key)
                return a.cmd;
        return 0;
    };
    EXPECT_EQ(entries.front().key, VK_F1);
    // The last entry is Ctrl+9: the Ctrl digits start at 3710, and 3710 + 9 = 3719.
    EXPECT_EQ(entries.back().cmd, 3719);
    EXPECT_EQ(command(FCONTROL, 'Y'), IDM_EDIT_DELETE_LINE);
    EXPECT_EQ(command(0, VK_F5), IDM_RUN_COMPILE_AND_RUN);
    EXPECT_EQ(command(FCONTROL, 'E'), IDM_RUN_COMPILE_AND_RUN);
    EXPECT_EQ(command(FALT, '5'), 3705);
    EXPECT_EQ(command(FCONTROL, '0'), 3710);
    EXPECT_EQ(command(FALT, 'X'), IDM_FILE_EXIT);
    EXPECT_EQ(command(0, VK_F7), IDM_TOOLS_F7);
    // These keys must stay out of the table: an accelerator is translated into a command before
    // the key reaches the editor, which would then never see it.
    EXPECT_EQ(command(0, VK_TAB), 0);
    EXPECT_EQ(command(FSHIFT, VK_TAB), 0);
    EXPECT_EQ(command(FCONTROL, 'Z'), 0);
    EXPECT_EQ(command(FCONTROL, VK_NUMPAD0), 0);
}
