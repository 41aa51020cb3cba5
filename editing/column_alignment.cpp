// Cells are split at the blanks that operator spacing leaves, outside string literals, so a
// literal with blanks stays one cell.
#include "editing/column_alignment.h"

#include "editing/indentation.h"
#include "editing/operator_spacing.h"

#include <algorithm>

namespace {

// Two passes over the block: the first cuts each non-blank line into cells and gathers the
// smallest indentation and the widest cell of every column, the second rebuilds the lines from
// those totals. No line can be rebuilt before all are measured. Comments travel apart from the
// cells, so their text never widens a column.
struct CellLine {
    std::vector<std::string> cells;
    std::string comment;
    bool hasComment = false;
};

std::vector<std::string> SplitCells(const std::string& code) {
    std::vector<std::string> cells;
    std::string cell;
    bool inString = false;
    for (char c : code) {
        if (c == '"')
            inString = !inString;
        // Every blank outside a literal ends a cell, so two in a row give an empty cell; a doubled
        // quote flips the flag twice and stays inside its literal.
        if (c == ' ' && !inString) {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    // Empty code, as on a line with only a comment, gives no cells at all.
    if (!cell.empty() || !cells.empty())
        cells.push_back(cell);
    return cells;
}

std::string Rebuild(const CellLine& line, const std::vector<size_t>& widths, int indent) {
    std::string out(static_cast<size_t>(indent), ' ');
    for (size_t k = 0; k < line.cells.size(); ++k) {
        out += line.cells[k];
        // The last cell gets no padding. The subtraction cannot wrap, since widths[k] is the
        // maximum over all lines, this one included.
        if (k + 1 < line.cells.size())
            out.append(widths[k] + 1 - line.cells[k].size(), ' ');
    }
    if (line.hasComment) {
        // With indent 4 and widths 3 and 1 the comment starts at 4 + 1 + 4 + 2 = 11, two blanks
        // after the widest code, which ends at 9.
        size_t column = static_cast<size_t>(indent) + 1;
        for (size_t w : widths)
            column += w + 1;
        out.append(column > out.size() ? column - out.size() : 1, ' ');
        out += line.comment;
    }
    size_t end = out.find_last_not_of(' ');
    out.resize(end == std::string::npos ? 0 : end + 1);
    return out;
}

}  // namespace

std::vector<std::optional<std::string>> AlignColumnLines(const std::vector<std::string>& lines,
                                                         int tabWidth) {
    std::vector<std::optional<CellLine>> cut;
    std::vector<size_t> widths;
    int indent = -1;
    for (const std::string& line : lines) {
        if (IsBlankLine(line, " \t\r\n")) {
            // The empty entry keeps the result in step with the input: entry i belongs to line i.
            cut.emplace_back();
            continue;
        }
        int width = IndentationWidth(line, tabWidth);
        // -1 means no line measured yet; lines indented by 8 and 4 both come out at 4.
        indent = indent < 0 ? width : std::min(indent, width);
        bool inString = false;
        SpacedCode spaced = SpaceCode(std::string_view(line).substr(LeadingIndentation(line).size()),
                                      inString, SpacingMode::Alignment);
        CellLine cells{SplitCells(spaced.code), spaced.comment, spaced.hasComment};
        if (widths.size() < cells.cells.size())
            widths.resize(cells.cells.size(), 0);
        for (size_t k = 0; k < cells.cells.size(); ++k)
            widths[k] = std::max(widths[k], cells.cells[k].size());
        cut.push_back(std::move(cells));
    }
    std::vector<std::optional<std::string>> out;
    out.reserve(cut.size());
    for (const std::optional<CellLine>& line : cut)
        out.push_back(line ? std::optional<std::string>(Rebuild(*line, widths, indent)) : std::nullopt);
    return out;
}
