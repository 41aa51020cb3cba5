// ASCII letter case of byte text.
#include "framework/ascii_text.h"

// Both functions map a copy byte by byte, so the length stays and the caller's text is untouched.
std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = UpperAsciiChar(c);
    return upper;
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = LowerAsciiChar(c);
    return lower;
}
