/*
 * Compares, trims and splits text byte by byte and finds where string literals and comments begin
 * and end. The functions returning string_view copy nothing, so the text they were given must
 * outlive the result. CommentStart and EndsInOpenLiteral both rest on OpensEscapedLiteral to pick
 * the escape rule and on StringLiteralEnd to skip the literal.
 */
#include "editing/formatter_text.h"

bool StartsWithNoCase(std::string_view text, std::string_view upperPrefix) {
    if (text.size() < upperPrefix.size())
        return false;
    // Only the text is folded to upper case, so a prefix passed with lower-case letters would
    // never match.
    for (std::size_t i = 0; i < upperPrefix.size(); ++i)
        if (UpperAsciiChar(text[i]) != upperPrefix[i])
            return false;
    return true;
}

bool EqualsNoCase(std::string_view text, std::string_view upperWord) {
    return text.size() == upperWord.size() && StartsWithNoCase(text, upperWord);
}

std::string_view TrimRightBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return TrimRightBlanks(text);
}

void TrimRightBlanks(std::string& text) {
    while (!text.empty() && IsBlank(text.back()))
        text.pop_back();
}

void PadTo(std::string& text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
}

std::vector<std::string_view> SplitSourceLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        // CR LF counts as one end: "a\r\n\r\nb" gives "a", an empty line and "b", not extra empty
        // lines.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::size_t StringLiteralEnd(std::string_view line, std::size_t quote, bool escaped) {
    for (std::size_t i = quote + 1; i < line.size(); ++i) {
        // The escaped byte is skipped unread, so a \" does not close the literal.
        if (escaped && line[i] == '\\') {
            ++i;
            continue;
        }
        if (line[i] != '"')
            continue;
        if (i + 1 < line.size() && line[i + 1] == '"') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return line.size();
}

std::string_view TrailingName(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && IsNameChar(text[start - 1]))
        --start;
    return text.substr(start);
}

bool OpensEscapedLiteral(std::string_view line, std::size_t quote) {
    // In a!" the sign is the suffix of a name, so the literal is a plain one.
    return quote > 0 && line[quote - 1] == '!' && (quote < 2 || !IsNameChar(line[quote - 2]));
}

std::size_t CommentStart(std::string_view line) {
    std::size_t found = std::string_view::npos;
    ForEachCodeRun(line, [&](std::size_t begin, std::size_t end, bool literal) {
        // The walk cannot be stopped early, so runs after the first apostrophe are ignored here.
        if (literal || found != std::string_view::npos)
            return;
        std::size_t at = line.substr(begin, end - begin).find('\'');
        if (at != std::string_view::npos)
            found = begin + at;
    });
    return found;
}

// With one byte more, a literal left open runs on to it; a closed one ends before it.
bool EndsInOpenLiteral(std::string_view line) {
    std::string probe(line);
    // For a="b the end comes out as 5, the probe's size, so it is open; for "b" it is 3 of 4, so
    // closed.
    probe += 'x';
    for (std::size_t i = 0; i < probe.size();) {
        // Quotes after an apostrophe are comment text and open nothing.
        if (probe[i] == '\'')
            return false;
        if (probe[i] != '"') {
            ++i;
            continue;
        }
        i = StringLiteralEnd(probe, i, OpensEscapedLiteral(probe, i));
        if (i >= probe.size())
            return true;
    }
    return false;
}
