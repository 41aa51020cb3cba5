// Small byte-text helpers that the editing rules share: ASCII case, prefixes, blank trimming.
#pragma once

#include <string>
#include <string_view>

std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
std::string_view TrimBlanks(std::string_view text);
std::string_view TrimLeft(std::string_view text, std::string_view chars);
std::string_view TrimRight(std::string_view text, std::string_view chars);
bool IsAsciiWordCharacter(char c);
