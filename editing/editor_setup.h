// Prepares one Scintilla editor for the file it shows: default styles, the lexer with its
// keywords, styles and folding chosen by the extension, the editor options, margins and fold
// markers from the settings, and the View menu's check marks that mirror those options.
#pragma once

#include "editing/editor_setup_rules.h"

#include <windows.h>

#include <string>

void ConfigureEditor(HWND editor, const std::string& extension);

// The subclass of a document's editor: typed control characters other than tab stay out of the
// text (the component would insert those of keys it does not bind, Ctrl+H's backspace or
// Ctrl+J's LF say); everything else goes to the component.
LRESULT CALLBACK DocumentEditorProc(HWND editor, UINT message, WPARAM wParam, LPARAM lParam);
