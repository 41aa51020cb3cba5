// What a page in one of the system's code pages may hold, and the name its XML declaration gives
// the code page. Portable: the caller hands in the code page (the system's ANSI one, or UTF-8).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr unsigned kUtf8CodePage = 65001;

// The IANA name of the code page; "windows-N" for one that has no name of its own.
std::string CharsetOfCodePage(unsigned codePage);
// The bytes of the character that begins at text[i], or 0 when none does there: a byte that the
// code page leaves undefined, a lead byte without its trail byte, a broken UTF-8 sequence.
size_t CharacterLength(std::string_view text, size_t i, unsigned codePage);
