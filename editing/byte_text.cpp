// Prefixes, trimming and word characters of byte text.
#include "editing/byte_text.h"

// Tests and trims byte text without copying: the trimmed results are views that live only as long
// as the caller's text. A text shorter than the prefix does not match.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string_view TrimLeft(std::string_view text, std::string_view chars) {
    size_t first = text.find_first_not_of(chars);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view TrimRight(std::string_view text, std::string_view chars) {
    size_t last = text.find_last_not_of(chars);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}


// Bytes above 127 are not word characters, whatever the code page.
bool IsAsciiWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
