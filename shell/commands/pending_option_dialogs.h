// Stand-ins for the option dialogs, until their own module replaces them.
#pragma once

#include <windows.h>

void ShowEditorOptionsDialog(HWND owner);
void ShowCompilerOptionsDialog(HWND owner);
void ShowColorsAndFontsDialog(HWND owner);
void ShowFoldingOptionsDialog(HWND owner);
void ShowLanguageDialog(HWND owner);
