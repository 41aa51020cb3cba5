// Byte-text helpers shared by the build rules: ASCII case, trimming, replacing, option matching.
#pragma once

#include "framework/ascii_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace buildtext {

bool EndsWithNoCase(std::string_view text, std::string_view ending);
bool StartsWithNoCase(std::string_view text, std::string_view start);
size_t FindNoCase(std::string_view text, std::string_view word, size_t from = 0);
std::string TrimChars(std::string_view text, std::string_view chars);
std::string TrimBlanks(std::string_view text);
std::string TrimRightChars(std::string_view text, std::string_view chars);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string CollapseDoubleBlanks(std::string_view text);
bool HoldsAnyOf(std::string_view text, std::string_view chars);
int LeadingNumber(std::string_view text);
std::vector<std::string_view> SplitLines(std::string_view text);

// Options as blank-separated words: a match must stand between blanks or the ends.
size_t FindOptionNoCase(std::string_view options, std::string_view option, size_t from = 0);
bool HoldsOption(std::string_view options, std::string_view option);

}  // namespace buildtext
