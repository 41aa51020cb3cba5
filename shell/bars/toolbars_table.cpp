// Items of the main toolbar (file, edit, search, block, bookmark and build buttons around the
// procedure combo) and of the second toolbar (view, compiler and external-tool buttons).
#include "shell/bars/toolbars_table.h"

#include "app/command_ids.h"

#include <iterator>

namespace {

using K = ToolbarItemKind;
// A row holds kind, command, image and tooltip text number, in that order. A separator has command
// 0, which the tooltip lookup passes over.
constexpr ToolbarRow kSep = {K::Separator, 0, 0, 0};

// Row order is the order on screen. The combo gap is item 14, counted from zero with separators
// included. A row added or removed before it moves the gap, and kProcedureComboItem has to follow.
constexpr ToolbarRow kMain[] = {
    {K::DropDown, IDM_FILE_NEW, 0, 412},
    {K::DropDown, IDM_FILE_OPEN, 1, 413},
    {K::Button, IDM_FILE_SAVE, 2, 414},
    {K::Button, IDM_FILE_SAVE_AS, 3, 415},
    {K::Button, IDM_FILE_RELOAD, 4, 416},
    {K::Button, IDM_FILE_CLOSE, 5, 417},
    kSep,
    {K::Button, IDM_EDIT_UNDO, 6, 334},
    {K::Button, IDM_EDIT_REDO, 7, 335},
    kSep,
    {K::Button, IDM_EDIT_CUT, 8, 339},
    {K::Button, IDM_EDIT_COPY, 9, 418},
    {K::Button, IDM_EDIT_PASTE, 10, 341},
    kSep,
    {K::ComboGap, 0, 0, 0},
    kSep,
    {K::DropDown, IDM_SEARCH_FIND, 11, 21},
    {K::Button, IDM_SEARCH_REPLACE, 12, 93},
    kSep,
    {K::Button, IDM_EDIT_BLOCK_COMMENT, 46, 427},
    {K::Button, IDM_EDIT_BLOCK_UNCOMMENT, 45, 347},
    kSep,
    {K::Button, IDM_EDIT_BLOCK_INDENT, 48, 425},
    {K::Button, IDM_EDIT_BLOCK_OUTDENT, 47, 426},
    kSep,
    {K::Button, IDM_EDIT_FORMAT_DOCUMENT, 49, 428},
    kSep,
    {K::DropDown, IDM_DROPDOWN_BOOKMARKS, 22, 432},
    kSep,
    kSep,
    {K::Button, IDM_RUN_COMPILE, 13, 419},
    {K::Button, IDM_RUN_COMPILE_AND_RUN, 14, 420},
    {K::Button, IDM_RUN_EXECUTE, 15, 421},
    kSep,
    {K::Button, IDM_RUN_COMPILE_DLL, 20, 423},
    kSep,
    {K::Button, IDM_FILE_PRINT, 19, 422},
    {K::Button, IDM_FILE_COMMAND_PROMPT, 16, 424},
    kSep,
    {K::Button, IDM_FILE_EXIT, 17, 332},
};

// The drop-down for the compile mode carries text 5 here, but its tooltip is put together in
// TooltipSourceOf, which adds a suffix for the current mode.
constexpr ToolbarRow kSecond[] = {
    {K::DropDown, IDM_DROPDOWN_VIEW_OPTIONS, 26, 434},
    {K::DropDown, IDM_DROPDOWN_FOLDING, 27, 267},
    kSep,
    {K::Button, IDM_VIEW_ZOOM_IN, 24, 381},
    {K::Button, IDM_VIEW_ZOOM_OUT, 25, 382},
    kSep,
    kSep,
    {K::Button, IDM_TOOLS_COMPILER_OUTPUT, 28, 437},
    kSep,
    kSep,
    {K::Button, IDM_COMPILE_SWITCH_COMPILER, 29, 436},
    {K::DropDown, IDM_DROPDOWN_COMPILE_MODE, 44, 5},
    kSep,
    kSep,
    {K::Button, IDM_TOOLS_VELMAR, 34, 441},
    kSep,
    {K::Button, IDM_TOOLS_BACKUP_MANAGER, 38, 444},
    {K::Button, IDM_TOOLS_CODEKEEPER, 30, 438},
    {K::Button, IDM_TOOLS_CODETIPS_EDITOR, 35, 442},
    {K::Button, IDM_TOOLS_MACROS_EDITOR, 36, 443},
    kSep,
    {K::Button, IDM_TOOLS_VISUAL_DESIGNER, 41, 105},
    {K::Button, IDM_TOOLS_ICON_EDITOR, 42, 106},
    {K::Button, IDM_TOOLS_IMAGE_EDITOR, 43, 107},
    kSep,
    kSep,
    {K::DropDown, IDM_TOOLS_MANAGER, 32, 439},
    kSep,
    kSep,
    {K::Button, IDM_SEARCH_EXPLORE_FOLDER, 40, 445},
    {K::Button, IDM_SEARCH_FIND_IN_FILES, 23, 433},
    kSep,
    kSep,
    {K::DropDown, IDM_HELP_CONTEXT, 33, 440},
};

// Compile-mode suffixes by SelectedHeaders 1-4.
constexpr const char* kModeSuffixes[] = {" : Gui", " : Console", " : Param 1", " : Param 2"};

}  // namespace

// An id other than Main gets the second toolbar's rows, so a third toolbar would need a branch of
// its own.
ToolbarRows ToolbarRowsOf(ToolbarId toolbar) {
    if (toolbar == ToolbarId::Main)
        return {kMain, std::size(kMain)};
    return {kSecond, std::size(kSecond)};
}

// 144 DPI is 150% of the standard 96. A process that is not DPI aware gets the small images
// whatever the value.
bool UseLargeToolbarImages(bool dpiAware, float dpi) { return dpiAware && dpi >= 144.0f; }

// The combo sits one pixel down, except at the two DPI values where that leaves it off centre.
int ProcedureComboTop(bool dpiAware, float dpi) {
    // Only the exact values count: 144 gives 5 and 168 gives 2, while 120 or 192 gives 1.
    if (dpiAware && dpi == 144.0f)
        return 5;
    if (dpiAware && dpi == 168.0f)
        return 2;
    return 1;
}

TooltipSource TooltipSourceOf(int command, int selectedHeaders) {
    // Handled before the table search, which would find this command's row and return its text
    // without the mode.
    if (command == IDM_DROPDOWN_COMPILE_MODE) {
        // Guards the array index below: 1 to 4 become 0 to 3. Other values return text 0, and the
        // tooltip is left alone. With 2 selected the result is text 5 and " : Console".
        if (selectedHeaders < 1 || selectedHeaders > 4)
            return {0, ""};
        return {5, kModeSuffixes[selectedHeaders - 1]};
    }
    // The main toolbar is searched first and the first match wins: IDM_FILE_SAVE gives text 414
    // with no suffix. A command on neither toolbar ends with text 0.
    for (ToolbarId toolbar : {ToolbarId::Main, ToolbarId::Second})
        for (const ToolbarRow& row : ToolbarRowsOf(toolbar))
            if (row.command != 0 && row.command == command)
                return {row.tooltip, ""};
    return {0, ""};
}
