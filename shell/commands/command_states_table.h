// Which commands depend on an open document and on the editor's state: the groups of toolbar
// buttons and menu items the command-state refreshers walk.
#pragma once

#include "shell/bars/main_menu_table.h"
#include "shell/bars/toolbars_table.h"

#include <cstddef>

struct ButtonRef {
    ToolbarId toolbar;
    int command;
};
struct MenuItemRef {
    MenuSlot popup;  // the bar pop-up whose handle EnableMenuItem is given
    int command;
};

template <class T>
struct RefList {
    const T* first;
    std::size_t count;
    const T* begin() const noexcept { return first; }
    const T* end() const noexcept { return first + count; }
};

RefList<ButtonRef> DocumentButtons();            // disabled while no document is open
RefList<ButtonRef> DocumentButtonsEnabledAlways(); // enabled whenever a document is open
RefList<MenuItemRef> DocumentMenuItems();        // grayed while no document is open
RefList<MenuItemRef> DocumentMenuItemsEnabled(); // enabled by the refresh when one is open
RefList<int> SelectionMenuItems();               // Edit items that need a selection
