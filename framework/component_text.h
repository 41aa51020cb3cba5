// Text of an editing component in its own code page: UTF-8 when that is 65001, else the system's
// ANSI code page. It is converted only where it meets UTF-16 (windows, paths) or ANSI text (the
// databases, the help files).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

bool ComponentHoldsUtf8(HWND editor);
std::wstring ComponentTextToWide(HWND editor, std::string_view bytes);
std::string WideToComponentText(HWND editor, std::wstring_view text);
bool ComponentHoldsAll(HWND editor, std::wstring_view text);
std::string AnsiToComponentText(HWND editor, std::string_view ansi);
std::string ComponentTextToAnsi(HWND editor, std::string_view bytes);
