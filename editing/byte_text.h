// Small byte-text helpers that the editing rules share: ASCII case, prefixes, blank trimming.
// Upper-casing and trimming spaces are the framework's shared rules (framework/tool_record.h).
#pragma once

#include "framework/ascii_text.h"
#include "framework/tool_record.h"

#include <string>
#include <string_view>

bool StartsWith(std::string_view text, std::string_view prefix);
std::string_view TrimLeft(std::string_view text, std::string_view chars);
std::string_view TrimRight(std::string_view text, std::string_view chars);
bool IsAsciiWordCharacter(char c);
