// Tabs expand in place, so every other byte (NULs, UTF-8 sequences, bytes outside any code page)
// is kept exactly as the document holds it.
#include "editing/text_rewrite_rules.h"

#include "editing/operator_spacing.h"

namespace {

constexpr int kWidestTab = 256;

// Columns that the character starting at bytes[i] takes, and how many bytes it has.
int ColumnsAt(std::string_view bytes, size_t i, const ColumnUnits& units, size_t& length) {
    auto c = static_cast<unsigned char>(bytes[i]);
    length = 1;
    if (units.utf8) {
        if (c < 0x80 || c >= 0xF8 || (c & 0xC0) == 0x80)
            return 1;
        length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        size_t n = 1;
        while (n < length && i + n < bytes.size() &&
               (static_cast<unsigned char>(bytes[i + n]) & 0xC0) == 0x80)
            ++n;
        if (n < length) {  // a cut sequence: each byte on its own
            length = 1;
            return 1;
        }
        return c >= 0xF0 ? 2 : 1;
    }
    if (units.leadBytes[c] && i + 1 < bytes.size())
        length = 2;
    return 1;
}

}  // namespace

// Columns restart after every CR and LF; a tab width outside 1 to 256 changes nothing.
std::string ExpandTabs(std::string_view text, int tabWidth, const ColumnUnits& units) {
    if (tabWidth < 1 || tabWidth > kWidestTab)
        return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 5);
    int column = 0;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '\t') {
            int blanks = tabWidth - column % tabWidth;
            out.append(static_cast<size_t>(blanks), ' ');
            column += blanks;
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            out += c;
            column = 0;
            ++i;
            continue;
        }
        size_t length = 1;
        column += ColumnsAt(text, i, units, length);
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

// The mark goes before the indentation so that uncommenting restores the line exactly. Lines of
// blanks, tabs and line ends get none.
std::optional<std::string> CommentedIndentation(std::string_view line) {
    if (IsBlankLine(line, " \t\r\n"))
        return std::nullopt;
    return "'" + std::string(LeadingIndentation(line));
}

// How many bytes of the line (indentation plus its mark) give way to the indentation alone.
std::optional<size_t> UncommentedLength(std::string_view line) {
    std::string_view indent = LeadingIndentation(line);
    if (line.substr(indent.size(), 1) != "'")
        return std::nullopt;
    return indent.size() + 1;
}

// A selection that ends at the start of a later line leaves that line out.
int LastSelectedLine(int firstLine, int lastLine, bool endsAtLineStart) {
    return (endsAtLineStart && lastLine > firstLine) ? lastLine - 1 : lastLine;
}
