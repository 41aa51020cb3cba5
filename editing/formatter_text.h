// Byte-text helpers of the formatter: ASCII case, blanks, line splitting and string literals.
#pragma once

#include "framework/ascii_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// ASCII letters, digits and "_": what FreeBASIC names are made of.
inline bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '_';
}
// The name characters at the end of a text: "x@OR" ends in OR, "a _" and "\x01_" in a lone "_"
// (which continues the statement on the next line).
std::string_view TrailingName(std::string_view text);
bool EqualsNoCase(std::string_view text, std::string_view upperWord);
bool StartsWithNoCase(std::string_view text, std::string_view upperPrefix);

std::string_view TrimBlanks(std::string_view text);
std::string_view TrimRightBlanks(std::string_view text);
void TrimRightBlanks(std::string& text);
void PadTo(std::string& text, std::size_t width);

// The lines of a text; a line ends at CR LF, CR or LF, and a last line without an end counts
// only when it is not empty.
std::vector<std::string_view> SplitSourceLines(std::string_view text);

// A string literal: the quote at `quote`, a doubled quote inside, a backslash escape when it is
// an escaped ("!") literal. Returns the index after the closing quote (or the line's end).
std::size_t StringLiteralEnd(std::string_view line, std::size_t quote, bool escaped);
// Whether the quote at `quote` opens an escaped literal (a "!" right before it that is not the
// end of a word).
bool OpensEscapedLiteral(std::string_view line, std::size_t quote);
// Whether the line ends inside a string literal left open (its trailing blanks are its own).
bool EndsInOpenLiteral(std::string_view line);
// The index of the comment's apostrophe outside string literals, or npos.
std::size_t CommentStart(std::string_view line);

// Calls visit(begin, end, isLiteral) for the runs of the line before `end`, string literals
// apart, so that rewrites can pass over them.
template <typename Visit>
void ForEachCodeRun(std::string_view line, Visit visit) {
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] != '"') {
            ++i;
            continue;
        }
        if (i > runStart)
            visit(runStart, i, false);
        std::size_t end = StringLiteralEnd(line, i, OpensEscapedLiteral(line, i));
        visit(i, end, true);
        i = runStart = end;
    }
    if (runStart < line.size())
        visit(runStart, line.size(), false);
}
