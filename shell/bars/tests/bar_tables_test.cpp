// The toolbar rows, the status-bar texts and the command groups: counts and places other parts
// rely on, and the groups checked against the toolbars and menus they name.
#include "app/command_ids.h"
#include "shell/commands/command_states_table.h"
#include "shell/bars/main_menu_table.h"
#include "shell/bars/status_bar_text.h"
#include "shell/bars/toolbars_table.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Separators and the combo gap carry command 0 and drop out. A set merges a command placed twice,
// which is why ItemsButtonsAndImages compares its size with the number of buttons counted row by
// row.
std::set<int> ButtonsOf(ToolbarId toolbar) {
    std::set<int> ids;
    for (const ToolbarRow& row : ToolbarRowsOf(toolbar))
        if (row.command)
            ids.insert(row.command);
    return ids;
}

// Goes down into nested popups and adds to the caller's set, so an item of a submenu counts as
// lying in the outer popup too. A popup row adds its content and not an id of its own; a row with
// id 0 adds nothing. The recursion needs menu tables in which no popup contains itself.
void CollectMenuIds(MenuSlot slot, std::set<int>& ids) {
    for (const MenuRow& row : MenuRowsOf(slot)) {
        if (row.flags & kMenuPopup)
            CollectMenuIds(row.popup, ids);
        else if (row.id)
            ids.insert(row.id);
    }
}

}  // namespace

TEST(ToolbarRows, ItemsButtonsAndImages) {
    struct Case { ToolbarId toolbar; size_t items, buttons; } cases[] = {
        {ToolbarId::Main, 40, 26}, {ToolbarId::Second, 34, 19}};
    for (const Case& c : cases) {
        ToolbarRows rows = ToolbarRowsOf(c.toolbar);
        EXPECT_EQ(rows.count, c.items);
        size_t buttons = 0;
        std::set<int> images;
        for (const ToolbarRow& row : rows) {
            bool button = row.kind == ToolbarItemKind::Button || row.kind == ToolbarItemKind::DropDown;
            // Checked in both directions: a button needs a command, and a separator or gap must
            // have none. ButtonsOf looks at the command alone and relies on this.
            EXPECT_EQ(button, row.command != 0);
            if (!button)
                continue;
            ++buttons;
            EXPECT_GT(row.tooltip, 0) << row.command;
            // The index is 0-based into an image list that the control tests expect to hold 50
            // images, so 49 is the last one usable.
            EXPECT_TRUE(row.image >= 0 && row.image < 50) << row.command;
            // The set starts empty for each toolbar, so the two toolbars may share an image, but
            // two buttons of one toolbar may not.
            EXPECT_TRUE(images.insert(row.image).second) << "image " << row.image << " twice";
        }
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(ButtonsOf(c.toolbar).size(), buttons) << "a command on two buttons";
    }
    ToolbarRows main = ToolbarRowsOf(ToolbarId::Main);
    // The combo finds its place by item index, so a row added or removed ahead of the gap means
    // changing kProcedureComboItem too.
    EXPECT_EQ(main.first[kProcedureComboItem].kind, ToolbarItemKind::ComboGap);
}

// Large images need both a DPI-aware process and a high enough DPI: 144 gives them when aware and
// small ones when not. With large images the top goes from 5 at 144 to 2 at 168 and 1 at 192; with
// small ones it is 1 in each case here.
TEST(ToolbarRows, ImageSizeAndComboTopByDpi) {
    struct Case { bool aware; float dpi; bool large; int top; } cases[] = {
        {true, 96, false, 1},  {true, 120, false, 1}, {true, 144, true, 5}, {true, 168, true, 2},
        {true, 192, true, 1},  {false, 144, false, 1}, {false, 168, false, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UseLargeToolbarImages(c.aware, c.dpi), c.large) << c.dpi;
        EXPECT_EQ(ProcedureComboTop(c.aware, c.dpi), c.top) << c.dpi;
    }
}

// Text 0 stands for no tooltip. The compile-mode button adds the mode's name to text 5, and modes
// 0 and 5, just outside 1-4, give neither text nor suffix.
TEST(ToolbarTooltips, ByCommandAndCompileMode) {
    struct Case { int command, headers, text; std::string suffix; } cases[] = {
        {IDM_FILE_NEW, 1, 412, ""},           {IDM_EDIT_COPY, 1, 418, ""},
        {IDM_HELP_CONTEXT, 1, 440, ""},       {IDM_TOOLS_VISUAL_DESIGNER, 1, 105, ""},
        {IDM_DROPDOWN_COMPILE_MODE, 1, 5, " : Gui"}, {IDM_DROPDOWN_COMPILE_MODE, 2, 5, " : Console"},
        {IDM_DROPDOWN_COMPILE_MODE, 3, 5, " : Param 1"}, {IDM_DROPDOWN_COMPILE_MODE, 4, 5, " : Param 2"},
        {IDM_DROPDOWN_COMPILE_MODE, 0, 0, ""}, {IDM_DROPDOWN_COMPILE_MODE, 5, 0, ""},
        {IDM_EDIT_SELECT_ALL, 1, 0, ""},       {0, 1, 0, ""},
    };
    for (const Case& c : cases) {
        TooltipSource s = TooltipSourceOf(c.command, c.headers);
        EXPECT_EQ(s.text, c.text) << c.command << " " << c.headers;
        EXPECT_EQ(s.suffix, c.suffix) << c.command << " " << c.headers;
    }
}

TEST(StatusBarText, Parts) {
    EXPECT_EQ(CompilerPartText(1), L" FB n\u00B01");
    EXPECT_EQ(CompilerPartText(2), L" FB n\u00B02");
    // Only 2 selects the second text; another value, such as 3 here, falls back to the first.
    EXPECT_EQ(CompilerPartText(3), L" FB n\u00B01");
    EXPECT_STREQ(ModePartText(1), "   Gui");
    EXPECT_STREQ(ModePartText(2), " Console");
    EXPECT_STREQ(ModePartText(3), "  Param 1");
    EXPECT_STREQ(ModePartText(4), "  Param 2");
    EXPECT_EQ(ModePartText(0), nullptr);
    EXPECT_EQ(ModePartText(5), nullptr);
    EXPECT_EQ(PositionPartText(0, 0), " 1:1");
    EXPECT_EQ(PositionPartText(9, 4), " 10:5");

    // The texts bring their own spaces, because CountsPartText puts none between a number and its
    // text.
    CountTexts t = {" lines ", " bytes", ", selected ", " bytes"};
    EXPECT_EQ(CountsPartText(1, 0, 0, 0, t), "   1 lines 0 bytes");
    // The selection runs from 2 to 7, so 7 - 2 = 5 bytes; with 7 and 7 below it is empty and its
    // whole clause is left out.
    EXPECT_EQ(CountsPartText(3, 20, 2, 7, t), "   3 lines 20 bytes, selected 5 bytes");
    EXPECT_EQ(CountsPartText(3, 20, 7, 7, t), "   3 lines 20 bytes");
}

TEST(CommandGroups, DocumentButtonsAndTheOthersMakeUpEachToolbar) {
    // Indexed by the value of ToolbarId, so the sets must stand in the enum's order, Main before
    // Second.
    const std::set<int> neverDisabled[] = {
        {IDM_FILE_NEW, IDM_FILE_OPEN, IDM_FILE_COMMAND_PROMPT, IDM_FILE_EXIT},
        {IDM_COMPILE_SWITCH_COMPILER, IDM_DROPDOWN_COMPILE_MODE, IDM_TOOLS_VELMAR,
         IDM_TOOLS_BACKUP_MANAGER, IDM_TOOLS_CODEKEEPER, IDM_TOOLS_CODETIPS_EDITOR,
         IDM_TOOLS_MACROS_EDITOR, IDM_TOOLS_VISUAL_DESIGNER, IDM_TOOLS_ICON_EDITOR,
         IDM_TOOLS_IMAGE_EDITOR, IDM_TOOLS_MANAGER, IDM_SEARCH_FIND_IN_FILES, IDM_HELP_CONTEXT}};
    for (ToolbarId toolbar : {ToolbarId::Main, ToolbarId::Second}) {
        std::set<int> all = neverDisabled[static_cast<int>(toolbar)];
        for (const ButtonRef& b : DocumentButtons()) {
            if (b.toolbar != toolbar)
                continue;
            // Fails for a document button that is also listed above as never disabled, or that
            // DocumentButtons names twice for this toolbar.
            EXPECT_TRUE(all.insert(b.command).second) << b.command;
        }
        // Equality works both ways: a new button must be put in one of the two groups, and a group
        // may not name a button the toolbar lacks.
        EXPECT_EQ(all, ButtonsOf(toolbar));
    }
    // Enabled when a document is open: the document buttons less those set from the editor's
    // state and the compiler log.
    std::set<int> stateDriven = {IDM_FILE_SAVE, IDM_EDIT_UNDO, IDM_EDIT_REDO, IDM_EDIT_CUT,
                                 IDM_EDIT_COPY, IDM_EDIT_PASTE, IDM_TOOLS_COMPILER_OUTPUT};
    // Pairs keep the toolbar with the command, so a button enabled on the wrong toolbar shows up
    // as a difference.
    std::set<std::pair<int, int>> expected, enabled;
    for (const ButtonRef& b : DocumentButtons())
        if (!stateDriven.count(b.command))
            expected.insert({static_cast<int>(b.toolbar), b.command});
    for (const ButtonRef& b : DocumentButtonsEnabledAlways())
        EXPECT_TRUE(enabled.insert({static_cast<int>(b.toolbar), b.command}).second);
    EXPECT_EQ(enabled, expected);
}

TEST(CommandGroups, MenuItemsLieInThePopupTheyName) {
    auto check = [](RefList<MenuItemRef> items) {
        for (const MenuItemRef& item : items) {
            std::set<int> ids;
            // Each item is looked up under the popup it names, submenus included; lying somewhere
            // else in the menu bar is not enough.
            CollectMenuIds(item.popup, ids);
            EXPECT_TRUE(ids.count(item.command)) << item.command;
        }
    };
    check(DocumentMenuItems());
    check(DocumentMenuItemsEnabled());
    // The selection items are plain ids without a popup, and all of them are expected under Edit.
    std::set<int> edit;
    CollectMenuIds(MenuSlot::Edit, edit);
    for (int id : SelectionMenuItems())
        EXPECT_TRUE(edit.count(id)) << id;

    // What stays usable without a document.
    std::set<int> grayed;
    for (const MenuItemRef& item : DocumentMenuItems())
        grayed.insert(item.command);
    for (int id : {IDM_FILE_NEW, IDM_FILE_OPEN, IDM_FILE_PROPERTIES, IDM_FILE_EXIT,
                   IDM_SEARCH_PROCEDURE_LIST, IDM_SEARCH_FIND_IN_FILES, IDM_SEARCH_EXPLORE_FOLDER,
                   IDM_SEARCH_WINDOWS_SEARCH, IDM_RUN_SHELL_RUN_DIALOG, IDM_WINDOW_RECENTER})
        EXPECT_FALSE(grayed.count(id)) << id;
}
