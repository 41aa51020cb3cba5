// The two toolbars as data: their items in order with image, style and tooltip text, and the
// rules that pick images, place the procedure combo and name the compile mode in a tooltip.
#pragma once

#include <cstddef>

enum class ToolbarId { Main, Second };

enum class ToolbarItemKind { Button, DropDown, Separator, ComboGap };

struct ToolbarRow {
    ToolbarItemKind kind;
    int command;  // 0 for separators
    int image;    // index into the toolbar image lists
    int tooltip;  // user-interface text number; 0 for separators
};

struct ToolbarRows {
    const ToolbarRow* first;
    std::size_t count;
    const ToolbarRow* begin() const noexcept { return first; }
    const ToolbarRow* end() const noexcept { return first + count; }
};

ToolbarRows ToolbarRowsOf(ToolbarId toolbar);
constexpr int kProcedureComboItem = 14;  // the main toolbar's wide separator

bool UseLargeToolbarImages(bool dpiAware, float dpi);
int ProcedureComboTop(bool dpiAware, float dpi);

// The tooltip of a button: a text number and the suffix after it; text 0 gives no tooltip.
struct TooltipSource {
    int text;
    const char* suffix;
};
TooltipSource TooltipSourceOf(int command, int selectedHeaders);
