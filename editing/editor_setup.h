// Prepares one Scintilla editor for the file it shows: default styles, the lexer with its
// keywords, styles and folding chosen by the extension, the editor options, margins and fold
// markers from the settings, and the View menu's check marks that mirror those options.
#pragma once

#include "editing/editor_setup_rules.h"

#include <windows.h>

#include <string>

void ConfigureEditor(HWND editor, const std::string& extension);
