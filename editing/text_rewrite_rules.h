// Portable rules of the text-rewriting commands: tab expansion in the document's own encoding,
// the comment mark of a line, and the lines a selection covers.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>

// How a document's bytes count as columns: one per UTF-16 unit of the character they form.
struct ColumnUnits {
    bool utf8 = false;
    std::bitset<256> leadBytes;  // double-byte code pages: the first byte of a pair
};

std::string ExpandTabs(std::string_view text, int tabWidth, const ColumnUnits& units);
std::optional<std::string> CommentedIndentation(std::string_view line);
std::optional<size_t> UncommentedLength(std::string_view line);
int LastSelectedLine(int firstLine, int lastLine, bool endsAtLineStart);
