// The main menu's tree as data: one row table per pop-up, walked by the Win32 builder, and the
// reading of tools-database records into menu entries.
#pragma once

#include "framework/tool_record.h"

#include <cstddef>
#include <string>
#include <string_view>

// The pop-ups of the menu tree; each has a row table and an application-object setter.
enum class MenuSlot {
    None, Bar, File, RecentFiles, Edit, EditBlock, EditCase, EditLineEnds, Search, Run, View,
    Window, Options, Tools, Documentation, Help
};

// Row flags. A row is a string item unless it is a separator or a pop-up.
constexpr unsigned kMenuSeparator = 1;
constexpr unsigned kMenuPopup = 2;
constexpr unsigned kMenuDefault = 4;       // made the default item once the menu is built
constexpr unsigned kMenuRightJustify = 8;  // bar pop-ups pushed to the right edge

struct MenuRow {
    int id;                          // command id; 0 for separators and pop-ups
    int text;                        // user-interface text number; 0 when `literal` is the caption
    const char* label;               // shortcut label after a TAB; "" for none
    unsigned flags;
    MenuSlot popup = MenuSlot::None;  // the pop-up a kMenuPopup row opens
    const char* literal = nullptr;    // built-in caption
};

struct MenuRows {
    const MenuRow* first;
    std::size_t count;
    const MenuRow* begin() const noexcept { return first; }
    const MenuRow* end() const noexcept { return first + count; }
};

MenuRows MenuRowsOf(MenuSlot slot);
std::string ComposeMenuCaption(std::string_view text, std::string_view label);

// A tools-database record as the menus use it.
struct ToolMenuEntry {
    std::string name;     // ToolName, blanks trimmed at both ends
    std::string path;     // ToolPath, trimmed the same way
    bool shown;           // ShowInMenu holds 1
    bool documentation;   // path ends in .CHM or .PDF, any case
};

ToolMenuEntry ReadToolMenuEntry(std::string_view record);
