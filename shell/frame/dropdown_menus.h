// The drop-down menus of the toolbar buttons and the tab's right-click menu, as data.
#pragma once

#include <string>
#include <vector>

// One item: command 0 is a separator. The caption is user-interface text `text`, or the built-in
// `caption` when `text` is 0; `label` (the shortcut) follows after a TAB when not empty.
struct DropDownItem {
    int command;
    int text;
    const char* label;
    const char* caption;
};

struct DropDownMenu {
    int button;
    std::vector<DropDownItem> items;
};

const std::vector<DropDownMenu>& ToolbarDropDownMenus();
const DropDownMenu* FindDropDownMenu(int button);
const DropDownMenu& TabContextMenu();
std::string DropDownItemCaption(const DropDownItem& item, const std::string& uiText);
