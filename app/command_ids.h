// Command ids shared by the main menu, the context menu, the accelerator table, the toolbars,
// the command states and the frame's dispatch.
#pragma once

// File
constexpr int IDM_FILE_INSERT = 3001;
// Numbers need not be consecutive (3004 is skipped here), but no two commands may share one: a
// repeated value still compiles as a constant, and a WM_COMMAND message carrying it could not tell
// the two apart. Search the whole header for a number before using it, because several groups
// borrow from each other's hundreds.
constexpr int IDM_FILE_NEW = 3002;
constexpr int IDM_FILE_OPEN = 3003;
constexpr int IDM_FILE_SAVE = 3005;
constexpr int IDM_FILE_SAVE_AS = 3006;
constexpr int IDM_FILE_SAVE_ALL = 3007;
constexpr int IDM_FILE_PRINT = 3008;
constexpr int IDM_FILE_CLOSE = 3009;
constexpr int IDM_FILE_CLOSE_ALL = 3010;
constexpr int IDM_FILE_RELOAD = 3011;
constexpr int IDM_FILE_COMMAND_PROMPT = 3012;
constexpr int IDM_FILE_EXIT = 3013;
constexpr int IDM_FILE_CHANGE_TO_DOCUMENT_FOLDER = 3014;
// The first and last names only bound a range of nine ids, 3017 to 3025. The numbers between them,
// 3018 to 3024, belong to the range although they have no name, so no other command may take them.
constexpr int IDM_FILE_RECENT_FIRST = 3017;
// The range cannot grow upwards in place: 3026, the next number, is already
// IDM_EDIT_FORMAT_DOCUMENT. Its nine ids are also far fewer than the 99 entries that
// kRecentFilesLimit allows in the stored list.
constexpr int IDM_FILE_RECENT_LAST = 3025;
// This id and the next continue the 34xx numbers after IDM_VIEW_SHOW_PROCEDURE_NAME (3418), so a
// new View command cannot take 3419 or 3420.
constexpr int IDM_FILE_PROPERTIES = 3419;
constexpr int IDM_FILE_SYSTEM_INFORMATION = 3420;

// Edit
constexpr int IDM_EDIT_FORMAT_DOCUMENT = 3026;
constexpr int IDM_EDIT_UNDO = 3201;
constexpr int IDM_EDIT_REDO = 3202;
constexpr int IDM_EDIT_CLEAR = 3203;
constexpr int IDM_EDIT_CLEAR_ALL = 3204;
constexpr int IDM_EDIT_CUT = 3205;
constexpr int IDM_EDIT_COPY = 3206;
constexpr int IDM_EDIT_PASTE = 3207;
constexpr int IDM_EDIT_SELECT_ALL = 3208;
constexpr int IDM_EDIT_BLOCK_COMMENT = 3209;
constexpr int IDM_EDIT_BLOCK_UNCOMMENT = 3210;
constexpr int IDM_EDIT_DELETE_LINE = 3211;
constexpr int IDM_EDIT_COMPLETE_WORD = 3212;
constexpr int IDM_EDIT_EXPORT_XHTML = 3213;
constexpr int IDM_EDIT_CASE_UPPER = 3214;
constexpr int IDM_EDIT_CASE_LOWER = 3215;
constexpr int IDM_EDIT_CASE_MIXED = 3216;
constexpr int IDM_EDIT_BLOCK_OPERATOR_SPACING = 3217;
constexpr int IDM_EDIT_BLOCK_ALIGN_COLUMNS = 3218;
constexpr int IDM_EDIT_BLOCK_INDENT = 3219;
constexpr int IDM_EDIT_BLOCK_OUTDENT = 3220;
constexpr int IDM_EDIT_GOTO_PREVIOUS_PROCEDURE = 3221;
constexpr int IDM_EDIT_GOTO_NEXT_PROCEDURE = 3222;
constexpr int IDM_EDIT_GOTO_PROCEDURE_START = 3223;
constexpr int IDM_EDIT_GOTO_PROCEDURE_END = 3224;
constexpr int IDM_EDIT_TABS_TO_SPACES = 3225;
// The two _KEY ids are distinct from IDM_EDIT_BLOCK_COMMENT (3209) and IDM_EDIT_BLOCK_UNCOMMENT
// (3210), so code that handles one of a pair does not catch the other unless it names both.
constexpr int IDM_EDIT_BLOCK_COMMENT_KEY = 3226;
constexpr int IDM_EDIT_BLOCK_UNCOMMENT_KEY = 3227;
constexpr int IDM_EDIT_INSERT_GUID = 3228;
constexpr int IDM_EDIT_CHARACTER_MAP = 3229;
// The three line-end ids sit inside the View numbers, between IDM_VIEW_EDGE_COLUMN (3414) and
// IDM_VIEW_SHOW_PROCEDURE_NAME (3418). A test for a View range such as 3401 to 3418 would catch
// them too.
constexpr int IDM_EDIT_LINE_ENDS_CRLF = 3415;
constexpr int IDM_EDIT_LINE_ENDS_CR = 3416;
constexpr int IDM_EDIT_LINE_ENDS_LF = 3417;

// Search
constexpr int IDM_SEARCH_FIND = 3301;
constexpr int IDM_SEARCH_FIND_NEXT = 3302;
constexpr int IDM_SEARCH_REPLACE = 3303;
constexpr int IDM_SEARCH_GOTO_LINE = 3304;
constexpr int IDM_SEARCH_TOGGLE_BOOKMARK = 3305;
constexpr int IDM_SEARCH_NEXT_BOOKMARK = 3306;
constexpr int IDM_SEARCH_PREVIOUS_BOOKMARK = 3307;
constexpr int IDM_SEARCH_CLEAR_BOOKMARKS = 3308;
constexpr int IDM_SEARCH_EXPLORE_FOLDER = 3309;
constexpr int IDM_SEARCH_WINDOWS_SEARCH = 3310;
constexpr int IDM_SEARCH_FIND_IN_FILES = 3311;
constexpr int IDM_SEARCH_FIND_PREVIOUS = 3312;
constexpr int IDM_SEARCH_FIND_AGAIN = 3313;
constexpr int IDM_SEARCH_PROCEDURE_LIST = 3314;

// View
constexpr int IDM_VIEW_TOGGLE_FOLD = 3401;
constexpr int IDM_VIEW_TOGGLE_FOLD_AND_BELOW = 3402;
constexpr int IDM_VIEW_COLLAPSE_ALL = 3403;
constexpr int IDM_VIEW_EXPAND_ALL = 3404;
constexpr int IDM_VIEW_USE_TABS = 3405;
constexpr int IDM_VIEW_AUTO_INDENT = 3406;
constexpr int IDM_VIEW_LINE_NUMBERS = 3407;
constexpr int IDM_VIEW_MARGIN = 3408;
constexpr int IDM_VIEW_INDENT_GUIDES = 3409;
constexpr int IDM_VIEW_END_OF_LINE = 3410;
constexpr int IDM_VIEW_ZOOM_IN = 3411;
constexpr int IDM_VIEW_ZOOM_OUT = 3412;
constexpr int IDM_VIEW_WHITE_SPACE = 3413;
constexpr int IDM_VIEW_EDGE_COLUMN = 3414;
constexpr int IDM_VIEW_SHOW_PROCEDURE_NAME = 3418;

// Run
constexpr int IDM_RUN_COMPILE = 3501;
constexpr int IDM_RUN_COMPILE_AND_RUN = 3502;
constexpr int IDM_RUN_COMPILE_DLL = 3503;
constexpr int IDM_RUN_EXECUTE = 3505;
constexpr int IDM_RUN_COMMAND_LINE = 3506;
constexpr int IDM_RUN_SHELL_RUN_DIALOG = 3507;

// Window
constexpr int IDM_WINDOW_TILE_HORIZONTAL = 3601;
constexpr int IDM_WINDOW_TILE_VERTICAL = 3602;
constexpr int IDM_WINDOW_CASCADE = 3603;
constexpr int IDM_WINDOW_ARRANGE_ICONS = 3604;
constexpr int IDM_WINDOW_CLOSE = 3605;
constexpr int IDM_WINDOW_CLOSE_ALL = 3606;
constexpr int IDM_WINDOW_RECENTER = 3607;
constexpr int IDM_WINDOW_NEXT = 3608;

// Keyboard macros: Alt+0..Alt+9 and Ctrl+0..Ctrl+9
constexpr int IDM_MACRO_ALT_FIRST = 3700;
// Ten ids, one per digit key: 3700 + digit, so Alt+7 is 3707. The Ctrl block starts right after at
// 3710, which leaves no room for an eleventh entry.
constexpr int IDM_MACRO_ALT_LAST = 3709;
constexpr int IDM_MACRO_CTRL_FIRST = 3710;
// The same rule from 3710: Ctrl+7 is 3717. Both bounds are inclusive, so a range test needs <=
// against the last id.
constexpr int IDM_MACRO_CTRL_LAST = 3719;

// Options
constexpr int IDM_OPTIONS_EDITOR = 3801;
constexpr int IDM_OPTIONS_COMPILER = 3802;
constexpr int IDM_OPTIONS_COLORS_AND_FONTS = 3803;
constexpr int IDM_OPTIONS_FOLDING = 3804;
constexpr int IDM_OPTIONS_LANGUAGE = 3805;

// Tools and external programs
constexpr int IDM_TOOLS_NOTEPAD = 3508;
// Together with 3508 this extends the Run numbers, which end at 3507; the next Run command cannot
// simply count on from there.
constexpr int IDM_TOOLS_PAINT = 3509;
// The 39xx numbers are shared by three groups: tools, the compile modes (3919 to 3922) and some
// help commands (3910, 3911 and 3913). Membership of a group therefore cannot be told from the
// hundreds digit.
constexpr int IDM_TOOLS_MANAGER = 3901;
constexpr int IDM_TOOLS_F7 = 3902;
constexpr int IDM_TOOLS_COMPILER_OUTPUT = 3905;
constexpr int IDM_TOOLS_VISUAL_DESIGNER = 3907;
constexpr int IDM_TOOLS_ICON_EDITOR = 3908;
constexpr int IDM_TOOLS_IMAGE_EDITOR = 3909;
constexpr int IDM_TOOLS_CODETIPS_EDITOR = 3914;
constexpr int IDM_TOOLS_CALCULATOR = 3915;
constexpr int IDM_TOOLS_MACROS_EDITOR = 3916;
constexpr int IDM_TOOLS_VELMAR = 3917;
constexpr int IDM_TOOLS_CODEKEEPER = 3918;
// This lies among the 70xx ids of the toolbar drop-downs, between IDM_DROPDOWN_FOLDING (7006) and
// IDM_DROPDOWN_COMPILE_MODE (7013).
constexpr int IDM_TOOLS_BACKUP_MANAGER = 7010;

// Compiler and compile mode
constexpr int IDM_COMPILE_MODE_GUI = 3919;
constexpr int IDM_COMPILE_MODE_CONSOLE = 3920;
constexpr int IDM_COMPILE_MODE_PARAM1 = 3921;
constexpr int IDM_COMPILE_MODE_PARAM2 = 3922;
constexpr int IDM_COMPILE_SWITCH_COMPILER = 7007;

// Help and web pages
constexpr int IDM_HELP_COMPILER1_HELP = 3910;
constexpr int IDM_HELP_COMPILER2_HELP = 3911;
constexpr int IDM_HELP_WIN32_API = 3913;
constexpr int IDM_HELP_CONTEXT = 4001;
constexpr int IDM_HELP_ABOUT = 4002;
constexpr int IDM_HELP_EDITOR_HELP = 4003;
constexpr int IDM_HELP_COMPILER_CONTENTS = 4004;
constexpr int IDM_HELP_COMPILER_INDEX = 4005;
constexpr int IDM_HELP_COMPILER_SEARCH = 4006;
constexpr int IDM_HELP_WEB_FREEBASIC_FORUM = 4104;
constexpr int IDM_HELP_WEB_MSDN = 4105;
constexpr int IDM_HELP_WEB_SEARCH = 4106;
constexpr int IDM_HELP_WEB_CODE_SEARCH = 4107;

// Items read from the tools database: base + k, k from 1 to a block's worth, so that the
// documentation ids never reach the tools' and the tools' never reach the next ids
constexpr int IDM_DOCUMENTATION_ITEM_BASE = 4200;
// With k from 1 to 299 the documentation items take 4201 to 4499 and the tools 4501 to 4799. The
// bases themselves are no items, and k is recovered as id minus base.
constexpr int IDM_TOOL_ITEM_BASE = 4500;
// Raising this to 300 would let documentation item 300 reach 4500, the tools' base, and a value of
// 301 would make it equal to tool item 1. A larger block needs the bases moved apart first.
constexpr int kToolMenuItemBlock = 299;

// Document window's context menu (also Alt+F7)
constexpr int IDM_CONTEXT_OPEN_FILE_AT_CARET = 5000;

// Toolbar drop-down arrows
constexpr int IDM_DROPDOWN_BOOKMARKS = 7004;
constexpr int IDM_DROPDOWN_VIEW_OPTIONS = 7005;
constexpr int IDM_DROPDOWN_FOLDING = 7006;
// Numbers 7007 and 7010 within this stretch belong to IDM_COMPILE_SWITCH_COMPILER and
// IDM_TOOLS_BACKUP_MANAGER, so the drop-down ids must be matched one by one, not as a range from
// 7004 to 7013.
constexpr int IDM_DROPDOWN_COMPILE_MODE = 7013;
