// What the editor's context menu holds: its rows, the items that need a selection, and the words
// that name a file it can open.
#pragma once

#include "shell/bars/main_menu_table.h"

#include <string_view>

MenuRows ContextMenuRows();
bool ContextItemNeedsSelection(int id);
bool NamesOpenableFile(std::string_view word);
