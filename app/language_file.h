// The line-file rules and the texts that language-file lines give.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A line ends at CR or CR LF; a lone LF stays in the line; the byte 0x1A ends the data. A last
// line without an end counts; data ending with a line end gives no extra empty line.
std::vector<std::string> SplitLineFile(std::string_view data);
// The text after the first ";" (or the whole line), without outer blanks and tabs, then without
// leading and then trailing double quotes.
std::string LanguageLineText(std::string_view line);
// Text n of a table whose element n holds it; the empty text for numbers it does not reach.
const std::string& NumberedText(const std::vector<std::string>& texts, int number);
// A language file's name without its last four characters (the ".lng").
std::string LanguageNameOf(std::string_view fileName);
