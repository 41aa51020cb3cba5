// Rows of the editor's context menu and the tests that decide which of them it keeps.
#include "shell/bars/context_menu_rules.h"

#include "app/command_ids.h"

#include <algorithm>
#include <iterator>

namespace {

// Keeps the context menu as constant tables and answers questions about them without touching a
// window. The builder walks the rows in order, then asks for each id whether it needs a selection.
// Rows and selection list are tied by command id alone, so a new row that works on selected text
// must be entered in both.
constexpr MenuRow kSeparator = {0, 0, "", kMenuSeparator};

constexpr MenuRow kContextRows[] = {
    {IDM_EDIT_UNDO, 334, "Ctrl+Z", 0},
    {IDM_EDIT_REDO, 335, "Ctrl+K", 0},
    {IDM_EDIT_CUT, 339, "Ctrl+X", 0},
    {IDM_EDIT_COPY, 340, "Ctrl+C", 0},
    {IDM_EDIT_PASTE, 341, "Ctrl+V", 0},
    {IDM_EDIT_CLEAR, 337, "", 0},
    {IDM_EDIT_CLEAR_ALL, 338, "", 0},
    {IDM_EDIT_DELETE_LINE, 336, "Ctrl+Y", 0},
    {IDM_EDIT_SELECT_ALL, 342, "Ctrl+A", 0},
    {IDM_EDIT_BLOCK_INDENT, 344, "Tab", 0},
    {IDM_EDIT_BLOCK_OUTDENT, 345, "Shift+Tab", 0},
    {IDM_EDIT_BLOCK_COMMENT, 346, "Ctrl+Q", 0},
    {IDM_EDIT_BLOCK_UNCOMMENT, 347, "Ctrl+Shift+Q", 0},
    {IDM_EDIT_BLOCK_OPERATOR_SPACING, 348, "Ctrl+B", 0},
    {IDM_EDIT_BLOCK_ALIGN_COLUMNS, 349, "Ctrl+Shift+B", 0},
    {IDM_EDIT_CASE_UPPER, 351, "Ctrl+Alt+U", 0},
    {IDM_EDIT_CASE_LOWER, 352, "Ctrl+Alt+L", 0},
    {IDM_EDIT_CASE_MIXED, 353, "Ctrl+Alt+M", 0},
    kSeparator,
    {IDM_SEARCH_TOGGLE_BOOKMARK, 362, "Ctrl+F2", 0},
    kSeparator,
    {IDM_EDIT_INSERT_GUID, 410, "Ctrl+Alt+G", 0},
    kSeparator,
    {IDM_HELP_CONTEXT, 121, "F1", 0},
};

// Undo, Redo and Paste are absent because the builder asks the editor about them directly.
constexpr int kSelectionItems[] = {
    IDM_EDIT_CUT, IDM_EDIT_COPY, IDM_EDIT_CLEAR,
    IDM_EDIT_BLOCK_INDENT, IDM_EDIT_BLOCK_OUTDENT, IDM_EDIT_BLOCK_COMMENT, IDM_EDIT_BLOCK_UNCOMMENT,
    IDM_EDIT_BLOCK_OPERATOR_SPACING, IDM_EDIT_BLOCK_ALIGN_COLUMNS,
    IDM_EDIT_CASE_UPPER, IDM_EDIT_CASE_LOWER, IDM_EDIT_CASE_MIXED,
};

// The dot belongs to each entry, so a bare word such as "html" does not match.
constexpr std::string_view kOpenableExtensions[] = {
    ".BAS", ".INC", ".BI", ".INL", ".HTML", ".HTM", ".SHTML", ".XSL", ".XSD", ".C", ".CC", ".CPP",
    ".CXX", ".H", ".HH", ".HPP", ".HXX", ".XML", ".JAVA", ".JAD", ".JS", ".RC", ".RC2", ".DLG",
    ".IDL", ".ODL",
};

}  // namespace

// The range points into the static table, so it stays valid and costs no copy.
MenuRows ContextMenuRows() { return {kContextRows, std::size(kContextRows)}; }

bool ContextItemNeedsSelection(int id) {
    return std::find(std::begin(kSelectionItems), std::end(kSelectionItems), id) != std::end(kSelectionItems);
}

// Looks only at the ending; whether such a file exists is not checked here.
bool NamesOpenableFile(std::string_view word) {
    return std::any_of(std::begin(kOpenableExtensions), std::end(kOpenableExtensions),
                       [word](std::string_view ext) { return EndsWithUpperCased(word, ext); });
}
