// Conversion between byte text and UTF-16, done only at Win32 calls: the system ANSI code page,
// or UTF-8 where the editing component holds UTF-8.
#pragma once

#include <string>
#include <string_view>

std::wstring AnsiToWide(std::string_view text);
std::string WideToAnsi(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);
