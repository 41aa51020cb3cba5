// The menu, context-menu and accelerator tables: what holds across their rows, the shortcut
// labels against the keys that really carry them, and the tools-record reader.
#include "shell/commands/accelerators_table.h"
#include "app/command_ids.h"
#include "shell/bars/context_menu_rules.h"
#include "shell/bars/main_menu_table.h"
#include "shell/frame/dropdown_menus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace {

// Checks the menu, context-menu and accelerator tables as plain data, without creating a window or
// menu. A recursive walk from the bar gathers the pop-ups and command rows; the label test adds
// the context and drop-down menus, parses each shortcut text and looks it up among the
// accelerators. The remaining tests pin the rules that go with the tables: which items need a
// selection, which words name a file that can be opened, the order of the digit keys, and how a
// tool record is read.
void CollectPopups(MenuSlot slot, std::vector<MenuSlot>& seen, std::vector<MenuRow>& items) {
    // Recorded before descending and without a check for repeats, so a pop-up opened from two
    // places appears twice, which the first test looks for. A pop-up that contained itself would
    // never end the recursion.
    seen.push_back(slot);
    for (const MenuRow& row : MenuRowsOf(slot)) {
        if (row.flags & kMenuPopup)
            CollectPopups(row.popup, seen, items);
        else if (!(row.flags & kMenuSeparator))
            items.push_back(row);
    }
}

std::vector<MenuRow> MainMenuItems() {
    std::vector<MenuSlot> seen;
    std::vector<MenuRow> items;
    CollectPopups(MenuSlot::Bar, seen, items);
    return items;
}

// "Ctrl+Shift+F2" -> the accelerator flags and key; "Ctrl++" is the plus key.
bool ParseKey(std::string combo, AccelRow& out) {
    // Starts with the virtual-key flag because every accelerator row carries it and lookups
    // compare the flags exactly. The output is overwritten even when parsing fails.
    out = {kAccelVirtKey, 0, 0};
    static const std::map<std::string, unsigned char> modifiers = {
        {"Ctrl", kAccelControl}, {"Shift", kAccelShift}, {"Alt", kAccelAlt}};
    for (;;) {
        // Takes one modifier off the front per round and stops at a plus that ends the text.
        // "Ctrl++" has its first plus at 4 of 6 characters, so "Ctrl" is taken off; the remaining
        // "+" ends the loop and is the key.
        size_t plus = combo.find('+');
        if (plus == std::string::npos || plus + 1 == combo.size())
            break;
        auto m = modifiers.find(combo.substr(0, plus));
        if (m == modifiers.end())
            return false;
        out.flags |= m->second;
        combo.erase(0, plus + 1);
    }
    static const std::map<std::string, int> named = {
        {"Tab", 0x09}, {"+", 0xBB}, {"-", 0xBD}, {"Space", 0x20}, {"Enter", 0x0D}};
    // Named keys are tried first, or "+" would be taken as a single character with code 0x2B
    // instead of key 0xBB. Capital letters and digits have their character code as virtual key, so
    // labels must use capitals. Function keys count up from 0x6F: F5 gives 0x6F + 5 = 0x74.
    if (named.count(combo))
        out.key = named.at(combo);
    else if (combo.size() == 1)
        out.key = combo[0];
    else if (combo[0] == 'F')
        out.key = 0x6F + std::stoi(combo.substr(1));
    else
        return false;
    return true;
}

// Splits a label at blanks and drops the word "or": "Ctrl+F5 or Ctrl+M" gives two keys, and an
// empty label none.
std::vector<std::string> LabelKeys(const std::string& label) {
    std::vector<std::string> keys;
    std::istringstream words(label);
    for (std::string w; words >> w;)
        if (w != "or")
            keys.push_back(w);
    return keys;
}

// Both flags and key must be equal, so Ctrl+F2 does not find Ctrl+Shift+F2. Returns null when no
// row has the combination.
const AccelRow* FindAccel(const AccelRow& key) {
    for (const AccelRow& row : AcceleratorRows())
        if (row.flags == key.flags && row.key == key.key)
            return &row;
    return nullptr;
}

}  // namespace

TEST(MainMenuTable, EveryPopupOnceAndEveryCommandOnce) {
    std::vector<MenuSlot> seen;
    std::vector<MenuRow> items;
    CollectPopups(MenuSlot::Bar, seen, items);
    // The set drops repeats, so equal sizes mean that no pop-up was reached twice.
    std::set<MenuSlot> distinct(seen.begin(), seen.end());
    EXPECT_EQ(distinct.size(), seen.size()) << "a pop-up is opened from two places";
    EXPECT_EQ(seen.size(), 15u);  // the bar, ten pop-ups, four sub-menus

    std::set<int> ids;
    for (const MenuRow& row : items) {
        EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
        EXPECT_GT(row.id, 0);
        // Two truth values that must differ: a row has either a text number or a literal caption,
        // never both and never neither.
        EXPECT_NE(row.text > 0, row.literal != nullptr) << "id " << row.id << ": one caption source";
    }
    for (const MenuRow& bar : MenuRowsOf(MenuSlot::Bar))
        EXPECT_TRUE(bar.flags & kMenuPopup);
}

TEST(MainMenuTable, ToolsDocumentationAndRecentFilesAreFilledAtRunTime) {
    // The frame tests compare built menus with these tables and expect these three to be empty
    // when there are no tools, so a fixed row here would change what they check.
    for (MenuSlot slot : {MenuSlot::Tools, MenuSlot::Documentation, MenuSlot::RecentFiles})
        EXPECT_EQ(MenuRowsOf(slot).count, 0u);
}

// A label is display text only: each key it names must reach the row's command through the
// accelerator table, or be one the editor component handles itself. The main menu, the editor's
// context menu and the toolbar buttons' drop-down menus all show labels.
TEST(MenuLabels, NameTheKeysThatCarryTheCommand) {
    // The pairs are compared with the parsed key as a whole, so the flags must include the
    // virtual-key flag. These combinations are accepted without an accelerator row.
    const std::set<std::pair<int, int>> leftToComponent = {  // (flags, key)
        {kAccelVirtKey | kAccelControl, 'Z'}, {kAccelVirtKey | kAccelControl, 'X'},
        {kAccelVirtKey | kAccelControl, 'C'}, {kAccelVirtKey | kAccelControl, 'V'},
        {kAccelVirtKey | kAccelControl, 'A'}, {kAccelVirtKey, 0x09},
        {kAccelVirtKey | kAccelShift, 0x09},  {kAccelVirtKey | kAccelControl, 0xBB},
        {kAccelVirtKey | kAccelControl, 0xBD}};
    // Commands whose key runs a twin id with the same action.
    const std::map<int, int> twins = {{IDM_EDIT_BLOCK_COMMENT, IDM_EDIT_BLOCK_COMMENT_KEY},
                                      {IDM_EDIT_BLOCK_UNCOMMENT, IDM_EDIT_BLOCK_UNCOMMENT_KEY},
                                      {IDM_WINDOW_CLOSE, IDM_FILE_CLOSE}};
    std::vector<MenuRow> rows = MainMenuItems();
    // Rows with id 0 carry no command and are left out, as are drop-down items without a command
    // further down.
    for (const MenuRow& row : ContextMenuRows())
        if (row.id)
            rows.push_back(row);
    std::vector<DropDownMenu> dropDowns = ToolbarDropDownMenus();
    dropDowns.push_back(TabContextMenu());
    for (const DropDownMenu& menu : dropDowns)
        for (const DropDownItem& item : menu.items)
            if (item.command)
                rows.push_back({item.command, item.text, item.label, 0});
    for (const MenuRow& row : rows) {
        for (const std::string& key : LabelKeys(row.label)) {
            AccelRow parsed;
            ASSERT_TRUE(ParseKey(key, parsed)) << row.id << " " << key;
            // Must come before the lookup: these keys are deliberately missing from the
            // accelerator table and would fail the assertion below.
            if (leftToComponent.count({parsed.flags, parsed.key}))
                continue;
            const AccelRow* accel = FindAccel(parsed);
            // An assertion rather than an expectation because the pointer is used right after it;
            // the first label without an accelerator ends the test.
            ASSERT_NE(accel, nullptr) << row.id << ": no accelerator for " << key;
            // A command with a twin must be reached through the twin's id: the label of
            // IDM_WINDOW_CLOSE names a key whose row holds IDM_FILE_CLOSE.
            int expected = twins.count(row.id) ? twins.at(row.id) : row.id;
            EXPECT_EQ(accel->command, expected) << row.id << " " << key;
        }
    }
}

TEST(ContextMenuRules, SelectionItemsAndAlwaysPresentItems) {
    std::set<int> ids;
    for (const MenuRow& row : ContextMenuRows())
        if (row.id)
            ids.insert(row.id);
    for (int id : {IDM_EDIT_CUT, IDM_EDIT_COPY, IDM_EDIT_CLEAR, IDM_EDIT_BLOCK_INDENT,
                   IDM_EDIT_BLOCK_OUTDENT, IDM_EDIT_BLOCK_COMMENT, IDM_EDIT_BLOCK_UNCOMMENT,
                   IDM_EDIT_BLOCK_OPERATOR_SPACING, IDM_EDIT_BLOCK_ALIGN_COLUMNS,
                   IDM_EDIT_CASE_UPPER, IDM_EDIT_CASE_LOWER, IDM_EDIT_CASE_MIXED}) {
        EXPECT_TRUE(ContextItemNeedsSelection(id)) << id;
        EXPECT_TRUE(ids.count(id)) << id;
    }
    for (int id : {IDM_EDIT_UNDO, IDM_EDIT_REDO, IDM_EDIT_PASTE, IDM_EDIT_CLEAR_ALL,
                   IDM_EDIT_DELETE_LINE, IDM_EDIT_SELECT_ALL, IDM_SEARCH_TOGGLE_BOOKMARK,
                   IDM_EDIT_INSERT_GUID, IDM_HELP_CONTEXT})
        EXPECT_FALSE(ContextItemNeedsSelection(id)) << id;
    // The twelve selection items and the nine others make 21, so a row with a new id changes the
    // count and has to be sorted into one of the two lists.
    EXPECT_EQ(ids.size(), 21u);
}

TEST(ContextMenuRules, OpenableFileByItsLastCharacters) {
    // Only the last extension counts, in any letter case, and it must match whole: file.bas.bak
    // and a.jsx are refused. A word without a dot fails, as does one with a blank after the
    // extension, because the word is not trimmed.
    struct Case { const char* word; bool openable; } cases[] = {
        {"Header.bi", true},   {"notes.txt", false}, {"main.BAS", true},   {"x.c", true},
        {"x.Cc", true},        {"res.rc2", true},    {"page.shtml", true}, {"app.Java", true},
        {".odl", true},        {"bi", false},        {"", false},          {"Header.bi ", false},
        {"file.bas.bak", false}, {"a.jsx", false},   {"x.h", true},        {"x.hxx", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamesOpenableFile(c.word), c.openable) << c.word;
}

TEST(AcceleratorTable, NinetyTwoDistinctVirtualKeyEntries) {
    const std::vector<AccelRow>& rows = AcceleratorRows();
    ASSERT_EQ(rows.size(), 92u);
    std::set<std::pair<int, int>> keys;
    std::map<int, int> keysPerCommand;
    for (const AccelRow& row : rows) {
        EXPECT_TRUE(row.flags & kAccelVirtKey);
        // The pair of flags and key must be new. With a repeated combination only one of the two
        // commands could ever be reached by that key.
        EXPECT_TRUE(keys.insert({row.flags, row.key}).second) << "key combination twice: " << row.key;
        ++keysPerCommand[row.command];
        EXPECT_NE(row.key, 0x09) << "Tab belongs to the editor component";
        EXPECT_FALSE(row.key >= 0x60 && row.key <= 0x69) << "keypad digits are not in the table";
    }
    std::map<int, int> multiple;
    // Keeps just the commands with several keys, so a second key added to any other command also
    // fails the comparison. The four listed use 9 of the 92 rows, which leaves 87 different
    // commands.
    for (auto [command, count] : keysPerCommand)
        if (count > 1)
            multiple[command] = count;
    EXPECT_EQ(multiple, (std::map<int, int>{{IDM_FILE_EXIT, 2}, {IDM_EDIT_COMPLETE_WORD, 2},
                                            {IDM_RUN_COMPILE_AND_RUN, 2}, {IDM_RUN_COMPILE, 3}}));
}

TEST(AcceleratorTable, DigitsEndTheTableAltThenCtrl) {
    const std::vector<AccelRow>& rows = AcceleratorRows();
    for (int d = 0; d <= 9; ++d) {
        // The named keys fill rows 0 to 71, the Alt digits 72 to 81 and the Ctrl digits 82 to 91.
        // For digit 5 these are rows 77 and 87, and each command lies 5 above the first of its
        // group.
        const AccelRow& alt = rows[72 + d];
        const AccelRow& ctrl = rows[82 + d];
        EXPECT_EQ(alt.flags, kAccelVirtKey | kAccelAlt);
        EXPECT_EQ(alt.key, '0' + d);
        EXPECT_EQ(alt.command, IDM_MACRO_ALT_FIRST + d);
        EXPECT_EQ(ctrl.flags, kAccelVirtKey | kAccelControl);
        EXPECT_EQ(ctrl.key, '0' + d);
        EXPECT_EQ(ctrl.command, IDM_MACRO_CTRL_FIRST + d);
    }
    EXPECT_EQ(rows.front().command, IDM_HELP_CONTEXT);
    EXPECT_EQ(rows[71].command, IDM_RUN_COMPILE);  // Ctrl+Shift+U closes the named keys
}

TEST(ToolRecord, ReadAsTheMenusUseIt) {
    // Builds a record of the full size: name from byte 0, path from byte 64 and the show flag at
    // byte 1343, with blanks in between.
    auto record = [](std::string name, std::string path, char show) {
        std::string r(kToolRecordSize, ' ');
        r.replace(0, name.size(), name);
        r.replace(64, path.size(), path);
        r[1343] = show;
        return r;
    };
    // Covers trimming of name and path, the flag that must be exactly '1', and records of the
    // wrong length. A short text is filled up with blanks, so its flag is blank and it is not
    // shown; what follows a full record is ignored.
    struct Case {
        std::string text;
        std::string name, path;
        bool shown, documentation;
    } cases[] = {
        {record("  Help File ", " C:\\fb\\fb.chm ", '1'), "Help File", "C:\\fb\\fb.chm", true, true},
        {record("Manual", "doc.Pdf", '1'), "Manual", "doc.Pdf", true, true},
        {record("Notes", "notes.chm.txt", '1'), "Notes", "notes.chm.txt", true, false},
        {record("Hidden", "tool.exe", ' '), "Hidden", "tool.exe", false, false},
        {record("Zero", "tool.exe", '0'), "Zero", "tool.exe", false, false},
        {record("", "tool.exe", '1'), "", "tool.exe", true, false},
        {"Short", "Short", "", false, false},  // laid over blanks
        {record("Long", "x.pdf", '1') + "overflow", "Long", "x.pdf", true, true},
    };
    for (const Case& c : cases) {
        ToolMenuEntry e = ReadToolMenuEntry(c.text);
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.path, c.path) << c.name;
        EXPECT_EQ(e.shown, c.shown) << c.name;
        EXPECT_EQ(e.documentation, c.documentation) << c.name;
    }
}
