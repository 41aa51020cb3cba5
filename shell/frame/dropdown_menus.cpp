// Rows of the drop-down menus. New (3002) and Open (3003) open pop-up windows instead and have
// no row here.
#include "shell/frame/dropdown_menus.h"

namespace {
// Keeps the menus as constant tables, each built on its first use and kept until the program ends.
// FindDropDownMenu picks a button's rows from the toolbar table, and DropDownItemCaption turns one
// row into the text a menu shows. The tables hold only numbers and short strings; callers fetch
// the interface text and create the menus.
constexpr DropDownItem kSeparator = {0, 0, "", nullptr};
}

// A label is only text shown beside the item and binds no key by itself.
const std::vector<DropDownMenu>& ToolbarDropDownMenus() {
    static const std::vector<DropDownMenu> menus = {
        {3301, {{3301, 21, "Ctrl+F", nullptr}, {3302, 22, "F3", nullptr},
                {3312, 23, "Shift+F3", nullptr}, {3303, 24, "Ctrl+R", nullptr},
                {3304, 25, "Ctrl+G", nullptr}}},
        {7004, {{3305, 26, "Ctrl+F2", nullptr}, {3306, 27, "F2", nullptr},
                {3307, 28, "Shift+F2", nullptr}, {3308, 29, "Ctrl+Shift+F2", nullptr}}},
        {7005, {{3405, 42, "Ctrl+Shift+T", nullptr}, {3406, 43, "Ctrl+Shift+A", nullptr},
                {3407, 44, "Ctrl+Shift+L", nullptr}, {3408, 45, "Ctrl+Shift+M", nullptr},
                {3409, 46, "Ctrl+Shift+I", nullptr}, {3413, 47, "Ctrl+Shift+W", nullptr},
                {3410, 48, "Ctrl+Shift+D", nullptr}, {3414, 49, "Ctrl+Shift+G", nullptr},
                {3418, 50, "Ctrl+Shift+S", nullptr}}},
        {7006, {{3401, 51, "F8", nullptr}, {3402, 52, "Ctrl+F8", nullptr},
                {3403, 53, "Alt+F8", nullptr}, {3404, 54, "Shift+F8", nullptr}}},
        {7013, {{3919, 0, "", "Gui"}, {3920, 0, "", "Console"}, {3921, 0, "", "Param 1"},
                {3922, 0, "", "Param 2"}}},
        {3901, {{3901, 55, "F11", nullptr}, kSeparator, {3309, 56, "Ctrl+Shift+O", nullptr},
                kSeparator, {3915, 57, "", nullptr},  // Ctrl+Shift+U compiles
                {3229, 58, "Ctrl+Shift+K", nullptr}, {3508, 59, "Ctrl+Shift+N", nullptr},
                {3509, 60, "Ctrl+Shift+P", nullptr}, kSeparator,
                {3507, 61, "Ctrl+Shift+R", nullptr}}},
        {4001, {{4001, 62, "F1", nullptr}, {4004, 63, "Ctrl+Alt+F1", nullptr},
                {4005, 64, "Ctrl+Alt+F2", nullptr}, {4006, 65, "Ctrl+Alt+F3", nullptr},
                kSeparator, {3910, 66, "", nullptr}, {3911, 67, "", nullptr}, kSeparator,
                {3913, 68, "", nullptr}}},
    };
    return menus;
}

// The pointer leads into the static table and stays valid; null means that the button has no rows,
// as for 3002.
const DropDownMenu* FindDropDownMenu(int button) {
    for (const DropDownMenu& menu : ToolbarDropDownMenus())
        if (menu.button == button)
            return &menu;
    return nullptr;
}

// No toolbar row has button 0, so FindDropDownMenu never returns this menu.
const DropDownMenu& TabContextMenu() {
    static const DropDownMenu menu = {0, {{3009, 20, "Ctrl+F4", nullptr}}};
    return menu;
}

// `uiText` is the item's user-interface text, looked up by the caller.
std::string DropDownItemCaption(const DropDownItem& item, const std::string& uiText) {
    std::string caption = item.caption ? item.caption : uiText;
    // Windows sets what follows the TAB in a column of its own. Row 3302 with the interface text
    // Next gives Next, TAB, F3; row 3919 has an empty label and stays Gui, with no TAB.
    if (item.label && *item.label) {
        caption += '\t';
        caption += item.label;
    }
    return caption;
}
