// Block openers and the new line's indentation: the previous line's width, one step more after
// an opener.
#include "editing/auto_indent.h"

#include <algorithm>

namespace {

constexpr std::string_view kOpenerPrefixes[] = {"ELSE", "SELECT ", "CASE ", "FOR ", "DO ", "WHILE "};
constexpr std::string_view kOpenerLines[] = {"DO", "WHILE"};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

// CR and LF removed, ASCII letters upper-cased, blanks and tabs trimmed at both ends.
std::string PrepareTypedLine(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (c == '\r' || c == '\n')
            continue;
        out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    size_t first = out.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return out.substr(first, out.find_last_not_of(" \t") - first + 1);
}

// A single-line IF (a statement after THEN) opens nothing; ELSE covers ELSEIF too.
bool OpensBlock(std::string_view prepared) {
    if (StartsWith(prepared, "IF ") && EndsWith(prepared, " THEN"))
        return true;
    auto startsWith = [&](std::string_view p) { return StartsWith(prepared, p); };
    auto equals = [&](std::string_view l) { return prepared == l; };
    return std::any_of(std::begin(kOpenerPrefixes), std::end(kOpenerPrefixes), startsWith) ||
           std::any_of(std::begin(kOpenerLines), std::end(kOpenerLines), equals);
}

std::string AutoIndentText(std::string_view previousLine, const IndentSettings& settings) {
    int width = IndentationWidth(previousLine, settings.tabWidth);
    if (OpensBlock(PrepareTypedLine(previousLine)))
        width += settings.indentSize;
    return IndentText(width, settings);
}
