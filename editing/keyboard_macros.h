// Keyboard macros: Alt+0..9 (3700-3709) and Ctrl+0..9 (3710-3719) insert the text stored for
// their key in the keyboard-macro database at the caret of the active editor.
#pragma once

#include <windows.h>

#include <string>

std::wstring MacroDatabasePath();
void InsertKeyboardMacro(HWND owner, int command);
