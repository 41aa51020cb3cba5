// The right-click menu of a document window, built afresh for each click.
#pragma once

#include <windows.h>

#include <string>

HMENU BuildEditorContextMenu(const std::string& word);
