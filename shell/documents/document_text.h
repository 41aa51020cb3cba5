// What opening and saving do to a document's bytes: the UTF-16 mark, the trailing-blank trim,
// and the write-time stamp kept beside a document.
#pragma once

#include <string>
#include <string_view>

bool HasUtf16Mark(std::string_view bytes);
std::wstring Utf16CodeUnits(std::string_view bytes);
std::string TrimTrailingBlanks(std::string_view text);
unsigned FileTimeStamp(int hour, int minute, int second);
