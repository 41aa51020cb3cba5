// The rows of the menu bar and its pop-ups, in menu order, and the tools-record reader.
#include "shell/bars/main_menu_table.h"

#include "app/command_ids.h"

namespace {

// Describes the menu tree as constant tables, one per pop-up, in the order shown on screen.
// MenuRowsOf turns a slot into its table, and a row made by Popup names the slot of its child, so
// a builder that asks again for that slot walks the whole tree by recursion. Slots filled at run
// time give an empty range, which ends the recursion there. The remaining functions prepare text:
// one joins a caption with its shortcut label, the other reduces a tools-database record to what a
// menu item needs. The tables hold no menu handles, so they can be read before any menu exists.
constexpr MenuRow kSeparator = {0, 0, "", kMenuSeparator};

// The id stays 0 because a pop-up opens a menu and sends no command. Extra flags are added to the
// pop-up flag: the Help row, with right-justify and default, ends up as 2 | 8 | 4 = 14.
constexpr MenuRow Popup(int text, MenuSlot slot, unsigned flags = 0) {
    return {0, text, "", kMenuPopup | flags, slot};
}

// Positions in the bar matter: the command states find Edit and View by handle, but start-up
// hands position 5 (Window) to the MDI client and the recent-files Part looks at File position 2.
constexpr MenuRow kBar[] = {
    Popup(318, MenuSlot::File),
    Popup(333, MenuSlot::Edit),
    Popup(21, MenuSlot::Search),
    Popup(369, MenuSlot::Run),
    Popup(376, MenuSlot::View),
    Popup(392, MenuSlot::Window),
    Popup(399, MenuSlot::Options),
    Popup(405, MenuSlot::Tools, kMenuRightJustify),
    Popup(406, MenuSlot::Documentation, kMenuRightJustify),
    Popup(121, MenuSlot::Help, kMenuRightJustify | kMenuDefault),
};

// The default flag is applied by position once the menu is full, and separators count as
// positions: Exit is at 18, counted from 0. A row added above the recent-files pop-up would move
// that pop-up away from position 2.
constexpr MenuRow kFile[] = {
    {IDM_FILE_NEW, 319, "Ctrl+N", 0},
    {IDM_FILE_OPEN, 320, "Ctrl+O", 0},
    Popup(321, MenuSlot::RecentFiles),
    {IDM_FILE_INSERT, 322, "", 0},
    {IDM_FILE_SAVE, 323, "Ctrl+S", 0},
    {IDM_FILE_SAVE_AS, 324, "", 0},
    {IDM_FILE_SAVE_ALL, 325, "", 0},
    {IDM_FILE_CLOSE, 158, "Ctrl+F4", 0},
    {IDM_FILE_CLOSE_ALL, 326, "", 0},
    {IDM_FILE_CHANGE_TO_DOCUMENT_FOLDER, 327, "", 0},
    kSeparator,
    {IDM_FILE_PRINT, 328, "Ctrl+P", 0},
    kSeparator,
    {IDM_FILE_PROPERTIES, 329, "", 0},
    {IDM_FILE_SYSTEM_INFORMATION, 330, "", 0},
    kSeparator,
    {IDM_FILE_COMMAND_PROMPT, 331, "Ctrl+Alt+O", 0},
    kSeparator,
    {IDM_FILE_EXIT, 332, "Alt+F4", kMenuDefault},
};

// Several of these commands also stand in the context menu's own table with the same text numbers
// and labels, so a changed shortcut label has to be changed there too. A label is only displayed;
// it does not bind the key.
constexpr MenuRow kEdit[] = {
    {IDM_EDIT_UNDO, 334, "Ctrl+Z", 0},
    {IDM_EDIT_REDO, 335, "Ctrl+K", 0},
    kSeparator,
    {IDM_EDIT_DELETE_LINE, 336, "Ctrl+Y", 0},
    {IDM_EDIT_CLEAR, 337, "", 0},
    {IDM_EDIT_CLEAR_ALL, 338, "", 0},
    {IDM_EDIT_CUT, 339, "Ctrl+X", 0},
    {IDM_EDIT_COPY, 340, "Ctrl+C", 0},
    {IDM_EDIT_PASTE, 341, "Ctrl+V", 0},
    {IDM_EDIT_SELECT_ALL, 342, "Ctrl+A", 0},
    kSeparator,
    Popup(343, MenuSlot::EditBlock),
    Popup(350, MenuSlot::EditCase),
    Popup(354, MenuSlot::EditLineEnds),
    {IDM_EDIT_TABS_TO_SPACES, 358, "", 0},
    kSeparator,
    {IDM_EDIT_CHARACTER_MAP, 359, "Ctrl+Shift+K", 0},
    kSeparator,
    {IDM_EDIT_EXPORT_XHTML, 360, "", 0},
};

// The context menu lists these six commands flat, without a sub-menu, and drops them when nothing
// is selected.
constexpr MenuRow kEditBlock[] = {
    {IDM_EDIT_BLOCK_INDENT, 344, "Tab", 0},
    {IDM_EDIT_BLOCK_OUTDENT, 345, "Shift+Tab", 0},
    {IDM_EDIT_BLOCK_COMMENT, 346, "Ctrl+Q", 0},
    {IDM_EDIT_BLOCK_UNCOMMENT, 347, "Ctrl+Shift+Q", 0},
    {IDM_EDIT_BLOCK_OPERATOR_SPACING, 348, "Ctrl+B", 0},
    {IDM_EDIT_BLOCK_ALIGN_COLUMNS, 349, "Ctrl+Shift+B", 0},
};

constexpr MenuRow kEditCase[] = {
    {IDM_EDIT_CASE_UPPER, 351, "Ctrl+Alt+U", 0},
    {IDM_EDIT_CASE_LOWER, 352, "Ctrl+Alt+L", 0},
    {IDM_EDIT_CASE_MIXED, 353, "Ctrl+Alt+M", 0},
};

constexpr MenuRow kEditLineEnds[] = {
    {IDM_EDIT_LINE_ENDS_CRLF, 355, "", 0},
    {IDM_EDIT_LINE_ENDS_CR, 356, "", 0},
    {IDM_EDIT_LINE_ENDS_LF, 357, "", 0},
};

// Text 21 is both the caption of this pop-up in the bar and that of its Find row, so rewording it
// changes both.
constexpr MenuRow kSearch[] = {
    {IDM_SEARCH_FIND, 21, "Ctrl+F", 0},
    {IDM_SEARCH_FIND_NEXT, 22, "F3", 0},
    {IDM_SEARCH_FIND_PREVIOUS, 23, "Shift+F3", 0},
    {IDM_SEARCH_REPLACE, 24, "Ctrl+R", 0},
    {IDM_SEARCH_GOTO_LINE, 25, "Ctrl+G", 0},
    {IDM_SEARCH_PROCEDURE_LIST, 361, "F4", 0},
    kSeparator,
    {IDM_SEARCH_TOGGLE_BOOKMARK, 362, "Ctrl+F2", 0},
    {IDM_SEARCH_NEXT_BOOKMARK, 363, "F2", 0},
    {IDM_SEARCH_PREVIOUS_BOOKMARK, 364, "Shift+F2", 0},
    {IDM_SEARCH_CLEAR_BOOKMARKS, 365, "Ctrl+Shift+F2", 0},
    kSeparator,
    {IDM_SEARCH_FIND_IN_FILES, 366, "Ctrl+Shift+F", 0},
    {IDM_SEARCH_EXPLORE_FOLDER, 367, "Ctrl+Shift+O", 0},
    {IDM_SEARCH_WINDOWS_SEARCH, 368, "Ctrl+Alt+F", 0},
};

// A label with two shortcuts is one string, shown as it stands after the tab.
constexpr MenuRow kRun[] = {
    {IDM_RUN_COMPILE, 370, "Ctrl+F5 or Ctrl+M", 0},
    {IDM_RUN_COMPILE_AND_RUN, 371, "F5 or Ctrl+E", 0},
    {IDM_RUN_EXECUTE, 372, "Ctrl+Shift+E", 0},
    kSeparator,
    {IDM_RUN_COMPILE_DLL, 373, "F6", 0},
    kSeparator,
    {IDM_RUN_COMMAND_LINE, 374, "", 0},
    kSeparator,
    {IDM_RUN_SHELL_RUN_DIALOG, 375, "Ctrl+Shift+R", 0},
};

// A row has no field for a check mark, so the on/off commands here are appended unchecked; their
// state is not part of the table.
constexpr MenuRow kView[] = {
    {IDM_VIEW_TOGGLE_FOLD, 377, "F8", 0},
    {IDM_VIEW_TOGGLE_FOLD_AND_BELOW, 378, "Ctrl+F8", 0},
    {IDM_VIEW_COLLAPSE_ALL, 379, "Alt+F8", 0},
    {IDM_VIEW_EXPAND_ALL, 380, "Shift+F8", 0},
    kSeparator,
    {IDM_VIEW_ZOOM_IN, 381, "Ctrl++", 0},
    {IDM_VIEW_ZOOM_OUT, 382, "Ctrl+-", 0},
    kSeparator,
    {IDM_VIEW_USE_TABS, 383, "Ctrl+Shift+T", 0},
    {IDM_VIEW_AUTO_INDENT, 384, "Ctrl+Shift+A", 0},
    {IDM_VIEW_LINE_NUMBERS, 385, "Ctrl+Shift+L", 0},
    {IDM_VIEW_MARGIN, 386, "Ctrl+Shift+M", 0},
    {IDM_VIEW_INDENT_GUIDES, 387, "Ctrl+Shift+I", 0},
    {IDM_VIEW_WHITE_SPACE, 388, "Ctrl+Shift+W", 0},
    {IDM_VIEW_END_OF_LINE, 389, "Ctrl+Shift+D", 0},
    {IDM_VIEW_EDGE_COLUMN, 390, "Ctrl+Shift+G", 0},
    {IDM_VIEW_SHOW_PROCEDURE_NAME, 391, "Ctrl+Shift+S", 0},
};

// Close All shares text 326 with the File menu but has its own command id. Close differs in both
// id and text, 20 here and 158 there, though both show Ctrl+F4.
constexpr MenuRow kWindow[] = {
    {IDM_WINDOW_CASCADE, 393, "", 0},
    {IDM_WINDOW_TILE_HORIZONTAL, 394, "", 0},
    {IDM_WINDOW_TILE_VERTICAL, 395, "", 0},
    {IDM_WINDOW_ARRANGE_ICONS, 396, "", 0},
    kSeparator,
    {IDM_WINDOW_CLOSE, 20, "Ctrl+F4", 0},
    {IDM_WINDOW_CLOSE_ALL, 326, "", 0},
    kSeparator,
    {IDM_WINDOW_RECENTER, 397, "", 0},
    {IDM_WINDOW_NEXT, 398, "Ctrl+W", 0},
};

constexpr MenuRow kOptions[] = {
    {IDM_OPTIONS_EDITOR, 400, "", 0},
    {IDM_OPTIONS_COMPILER, 401, "", 0},
    {IDM_OPTIONS_COLORS_AND_FONTS, 402, "", 0},
    {IDM_OPTIONS_FOLDING, 403, "", 0},
    {IDM_OPTIONS_LANGUAGE, 404, "", 0},
};

// The rows with a literal caption must spell out MenuSlot::None, because the literal is the last
// field. The builder prefers the literal to the text number, so these captions stay the same in
// every interface language.
constexpr MenuRow kHelp[] = {
    {IDM_HELP_CONTEXT, 62, "F1", 0},
    {IDM_HELP_COMPILER_CONTENTS, 63, "Ctrl+Alt+F1", 0},
    {IDM_HELP_COMPILER_INDEX, 64, "Ctrl+Alt+F2", 0},
    {IDM_HELP_COMPILER_SEARCH, 65, "Ctrl+Alt+F3", 0},
    kSeparator,
    {IDM_HELP_ABOUT, 407, "", 0},
    {IDM_HELP_EDITOR_HELP, 408, "", 0},
    kSeparator,
    {IDM_HELP_COMPILER1_HELP, 66, "", 0},
    {IDM_HELP_COMPILER2_HELP, 67, "", 0},
    kSeparator,
    {IDM_HELP_WIN32_API, 110, "", 0},
    kSeparator,
    {IDM_HELP_WEB_FREEBASIC_FORUM, 0, "", 0, MenuSlot::None, "FreeBasic : Forum"},
    {IDM_HELP_WEB_MSDN, 0, "", 0, MenuSlot::None, "&MSDN Home Page"},
    {IDM_HELP_WEB_SEARCH, 0, "", 0, MenuSlot::None, "&Google"},
    {IDM_HELP_WEB_CODE_SEARCH, 409, "", 0},
};

// Taking the array by reference lets the compiler supply N, so a row added to a table needs no
// count changed. The tables have static storage, so the returned pointer stays valid.
template <std::size_t N>
MenuRows RowsOf(const MenuRow (&rows)[N]) {
    return {rows, N};
}

}  // namespace

// A new slot with a fixed table needs its own case here; without one it falls to the default and
// its pop-up comes out empty, with no error.
MenuRows MenuRowsOf(MenuSlot slot) {
    switch (slot) {
    case MenuSlot::Bar: return RowsOf(kBar);
    case MenuSlot::File: return RowsOf(kFile);
    case MenuSlot::Edit: return RowsOf(kEdit);
    case MenuSlot::EditBlock: return RowsOf(kEditBlock);
    case MenuSlot::EditCase: return RowsOf(kEditCase);
    case MenuSlot::EditLineEnds: return RowsOf(kEditLineEnds);
    case MenuSlot::Search: return RowsOf(kSearch);
    case MenuSlot::Run: return RowsOf(kRun);
    case MenuSlot::View: return RowsOf(kView);
    case MenuSlot::Window: return RowsOf(kWindow);
    case MenuSlot::Options: return RowsOf(kOptions);
    case MenuSlot::Help: return RowsOf(kHelp);
    // With a null pointer and count 0, begin equals end, so a loop over the rows does not run.
    default: return {nullptr, 0};  // filled at run time (recent files, tools) or no pop-up
    }
}

// Win32 sets the text after a tab in a column of its own: "Undo" with "Ctrl+Z" gives "Undo", a
// tab, then "Ctrl+Z". An empty label adds no tab, so the text comes back unchanged.
std::string ComposeMenuCaption(std::string_view text, std::string_view label) {
    std::string caption(text);
    if (!label.empty())
        caption.append(1, '\t').append(label);
    return caption;
}

// The entry holds its own strings, so it stays usable after the caller reads the next record.
ToolMenuEntry ReadToolMenuEntry(std::string_view record) {
    ToolFields tool = ReadToolRecord(record);
    ToolMenuEntry entry;
    entry.name = tool.name;
    entry.path = tool.path;
    entry.shown = tool.showInMenu;
    // Only the end of the path counts: "guide.pdf" makes a documentation entry, "guide.pdf /p" an
    // ordinary tool. The menu builder picks the pop-up and the id range by this flag.
    entry.documentation = EndsWithUpperCased(entry.path, ".CHM") || EndsWithUpperCased(entry.path, ".PDF");
    return entry;
}
