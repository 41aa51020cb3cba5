#include "editing/column_alignment.h"

#include "editing/indentation.h"
#include "editing/operator_spacing.h"

#include <algorithm>

namespace {

struct CellLine {
    std::vector<std::string> cells;
    std::string comment;
    bool hasComment = false;
    LineReadState before;  // how the line began, to read it again as rebuilt
};

// Cells are split only at the blanks spacing put between tokens, so a literal or a comment with
// blanks stays one cell.
std::vector<std::string> SplitCells(const SpacedCode& spaced) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t at : spaced.separators) {
        cells.push_back(spaced.code.substr(from, at - from));
        from = at + 1;
    }
    if (from < spaced.code.size() || !cells.empty())
        cells.push_back(spaced.code.substr(from));
    return cells;
}

std::string Rebuild(const CellLine& line, const std::vector<size_t>& widths, int indent) {
    std::string out(static_cast<size_t>(indent), ' ');
    for (size_t k = 0; k < line.cells.size(); ++k) {
        out += line.cells[k];
        if (k + 1 < line.cells.size())
            out.append(widths[k] + 1 - line.cells[k].size(), ' ');
    }
    if (line.hasComment) {
        size_t column = static_cast<size_t>(indent) + 1;
        for (size_t w : widths)
            column += w + 1;
        out.append(column > out.size() ? column - out.size() : 1, ' ');
        out += line.comment;
    }
    return out;
}

}  // namespace

std::vector<std::optional<std::string>> AlignColumnLines(const std::vector<std::string>& lines,
                                                         int tabWidth, LineReadState state) {
    std::vector<std::optional<CellLine>> cut;
    std::vector<size_t> widths;
    int indent = -1;
    LineSpacer spacer;
    for (const std::string& line : lines) {
        const LineReadState before = state;
        // A line that begins inside a block comment is comment text, not a row of the table.
        bool inComment = before.blockDepth > 0;
        SpacedCode spaced = spacer.Space(line, state, SpacingMode::Alignment);
        if (inComment || IsBlankLine(line, " \t\r\n")) {
            cut.emplace_back();
            continue;
        }
        int width = IndentationWidth(spaced.indentation, tabWidth);
        indent = indent < 0 ? width : std::min(indent, width);
        CellLine cells{SplitCells(spaced), spaced.comment, spaced.hasComment, before};
        if (widths.size() < cells.cells.size())
            widths.resize(cells.cells.size(), 0);
        for (size_t k = 0; k < cells.cells.size(); ++k)
            widths[k] = std::max(widths[k], cells.cells[k].size());
        cut.push_back(std::move(cells));
    }
    std::vector<std::optional<std::string>> out;
    out.reserve(cut.size());
    for (std::size_t i = 0; i < cut.size(); ++i) {
        std::optional<std::string> rebuilt;
        if (cut[i])
            rebuilt = Rebuild(*cut[i], widths, indent);
        // A line that would read otherwise aligned stays as written.
        if (rebuilt && !LinesReadAlike(lines[i], *rebuilt, cut[i]->before))
            rebuilt.reset();
        out.push_back(std::move(rebuilt));
    }
    return out;
}
