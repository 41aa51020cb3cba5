// ASCII letter case of byte text: the other bytes keep their place and value, so the rules work
// alike on ANSI and UTF-8 text.
#pragma once

#include <string>
#include <string_view>

inline char UpperAsciiChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline char LowerAsciiChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string_view text);
