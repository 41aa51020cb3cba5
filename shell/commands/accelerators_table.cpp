// The 72 named keys, then Alt+digit and Ctrl+digit for the keyboard macros.
#include "shell/commands/accelerators_table.h"

#include "app/command_ids.h"

#include <iterator>

namespace {

// Builds the shortcut list once and gives out a reference to it. BuildRows copies the named keys
// and appends ten Alt and ten Ctrl digit rows, 92 in all. BuildAccelerators then passes each row
// to the frame object, which makes the Windows table from them. The short constants here are the
// ready-made modifier sets the rows use.
constexpr unsigned char V = kAccelVirtKey;
constexpr unsigned char C = kAccelVirtKey | kAccelControl;
constexpr unsigned char A = kAccelVirtKey | kAccelAlt;
constexpr unsigned char S = kAccelVirtKey | kAccelShift;
// The bits add up to 0x01 | 0x08 | 0x04 = 0x0D. Windows compares the modifiers exactly, so Ctrl+F2
// (0x09) and Ctrl+Shift+F2 (0x0D) can carry different commands.
constexpr unsigned char CS = kAccelVirtKey | kAccelControl | kAccelShift;
constexpr unsigned char CA = kAccelVirtKey | kAccelControl | kAccelAlt;

constexpr int kF1 = 0x70, kF2 = 0x71, kF3 = 0x72, kF4 = 0x73, kF5 = 0x74, kF6 = 0x75, kF7 = 0x76,
              kF8 = 0x77, kF9 = 0x78, kF10 = 0x79, kF11 = 0x7A;
constexpr int kSpace = 0x20, kReturn = 0x0D, kUp = 0x26, kDown = 0x28, kDigit0 = 0x30;

// Each pair of flags and key occurs once, and a new row must keep it so. Commands may repeat:
// Ctrl+F5, Ctrl+M and Ctrl+Shift+U all send IDM_RUN_COMPILE. Letters must be upper case because
// the code is read as a virtual key: 'P' is 0x50, the P key, while 'p' is 0x70, which is F1.
constexpr AccelRow kNamedKeys[] = {
    {V, kF1, IDM_HELP_CONTEXT},
    {V, kF2, IDM_SEARCH_NEXT_BOOKMARK},
    {V, kF3, IDM_SEARCH_FIND_NEXT},
    {V, kF4, IDM_SEARCH_PROCEDURE_LIST},
    {V, kF5, IDM_RUN_COMPILE_AND_RUN},
    {V, kF6, IDM_RUN_COMPILE_DLL},
    {V, kF7, IDM_TOOLS_F7},
    {V, kF8, IDM_VIEW_TOGGLE_FOLD},
    {V, kF9, IDM_TOOLS_CODEKEEPER},
    {V, kF10, IDM_TOOLS_VELMAR},
    {V, kF11, IDM_TOOLS_MANAGER},
    {C, kF2, IDM_SEARCH_TOGGLE_BOOKMARK},
    {C, kF4, IDM_FILE_CLOSE},
    {C, kF5, IDM_RUN_COMPILE},
    {C, kF8, IDM_VIEW_TOGGLE_FOLD_AND_BELOW},
    {C, kF10, IDM_TOOLS_VISUAL_DESIGNER},
    {C, kSpace, IDM_EDIT_COMPLETE_WORD},
    {C, kReturn, IDM_EDIT_COMPLETE_WORD},
    {C, 'B', IDM_EDIT_BLOCK_OPERATOR_SPACING},
    {C, 'E', IDM_RUN_COMPILE_AND_RUN},
    {C, 'F', IDM_SEARCH_FIND},
    {C, 'G', IDM_SEARCH_GOTO_LINE},
    {C, 'K', IDM_EDIT_REDO},
    {C, 'M', IDM_RUN_COMPILE},
    {C, 'N', IDM_FILE_NEW},
    {C, 'O', IDM_FILE_OPEN},
    {C, 'P', IDM_FILE_PRINT},
    {C, 'Q', IDM_EDIT_BLOCK_COMMENT_KEY},
    {C, 'R', IDM_SEARCH_REPLACE},
    {C, 'S', IDM_FILE_SAVE},
    {C, 'W', IDM_WINDOW_NEXT},
    {C, 'Y', IDM_EDIT_DELETE_LINE},
    {A, kF4, IDM_FILE_EXIT},
    {A, kF7, IDM_CONTEXT_OPEN_FILE_AT_CARET},
    {A, kF8, IDM_VIEW_COLLAPSE_ALL},
    {A, 'X', IDM_FILE_EXIT},
    {S, kF2, IDM_SEARCH_PREVIOUS_BOOKMARK},
    {S, kF3, IDM_SEARCH_FIND_PREVIOUS},
    {S, kF8, IDM_VIEW_EXPAND_ALL},
    {CS, kF2, IDM_SEARCH_CLEAR_BOOKMARKS},
    {CS, 'A', IDM_VIEW_AUTO_INDENT},
    {CS, 'D', IDM_VIEW_END_OF_LINE},
    {CS, 'G', IDM_VIEW_EDGE_COLUMN},
    {CS, 'I', IDM_VIEW_INDENT_GUIDES},
    {CS, 'L', IDM_VIEW_LINE_NUMBERS},
    {CS, 'M', IDM_VIEW_MARGIN},
    {CS, 'Q', IDM_EDIT_BLOCK_UNCOMMENT_KEY},
    {CS, 'T', IDM_VIEW_USE_TABS},
    {CS, 'W', IDM_VIEW_WHITE_SPACE},
    {CA, kF1, IDM_HELP_COMPILER_CONTENTS},
    {CA, kF2, IDM_HELP_COMPILER_INDEX},
    {CA, kF3, IDM_HELP_COMPILER_SEARCH},
    {CA, kUp, IDM_EDIT_GOTO_PROCEDURE_START},
    {CA, kDown, IDM_EDIT_GOTO_PROCEDURE_END},
    {CA, 'F', IDM_SEARCH_WINDOWS_SEARCH},
    {CA, 'G', IDM_EDIT_INSERT_GUID},
    {CA, 'L', IDM_EDIT_CASE_LOWER},
    {CA, 'M', IDM_EDIT_CASE_MIXED},
    {CA, 'O', IDM_FILE_COMMAND_PROMPT},
    {CA, 'U', IDM_EDIT_CASE_UPPER},
    {CS, kUp, IDM_EDIT_GOTO_PREVIOUS_PROCEDURE},
    {CS, kDown, IDM_EDIT_GOTO_NEXT_PROCEDURE},
    {CS, 'B', IDM_EDIT_BLOCK_ALIGN_COLUMNS},
    {CS, 'E', IDM_RUN_EXECUTE},
    {CS, 'F', IDM_SEARCH_FIND_IN_FILES},
    {CS, 'K', IDM_EDIT_CHARACTER_MAP},
    {CS, 'N', IDM_TOOLS_NOTEPAD},
    {CS, 'O', IDM_SEARCH_EXPLORE_FOLDER},
    {CS, 'P', IDM_TOOLS_PAINT},
    {CS, 'R', IDM_RUN_SHELL_RUN_DIALOG},
    {CS, 'S', IDM_VIEW_SHOW_PROCEDURE_NAME},
    {CS, 'U', IDM_RUN_COMPILE},
};

std::vector<AccelRow> BuildRows() {
    std::vector<AccelRow> rows(std::begin(kNamedKeys), std::end(kNamedKeys));
    // The ten ids must follow one another in digit order: Alt+3 gives key 0x30 + 3 = 0x33 and
    // command IDM_MACRO_ALT_FIRST + 3.
    for (int d = 0; d <= 9; ++d)
        rows.push_back({A, kDigit0 + d, IDM_MACRO_ALT_FIRST + d});
    for (int d = 0; d <= 9; ++d)
        rows.push_back({C, kDigit0 + d, IDM_MACRO_CTRL_FIRST + d});
    return rows;
}

}  // namespace

// The static is filled on the first call, and later calls return the same vector, so the reference
// stays valid while the program runs.
const std::vector<AccelRow>& AcceleratorRows() {
    static const std::vector<AccelRow> rows = BuildRows();
    return rows;
}
