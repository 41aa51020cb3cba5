// The page the print preview writes into the browser: the encoding its XML declaration names.
#pragma once

#include <string_view>

// True when the first line declares encoding="UTF-8" (in any case); a page that does not is in
// the system's ANSI code page.
bool DeclaresUtf8(std::string_view page);
