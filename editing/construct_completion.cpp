// The construct table and the three inserted lines: the rest of the keyword's line, the body
// line one step in, and the closing line.
#include "editing/construct_completion.h"

#include "editing/auto_indent.h"

namespace {

// Tested in this order; the whole prepared line must equal the keyword.
constexpr ConstructRow kConstructs[] = {
    {"FUNCTION", "FunName()", "", "END FUNCTION", 0, 7},
    {"SUB", "SubName()", "", "END SUB", 0, 7},
    {"INTERFACE", "InterfaceName", "", "END INTERFACE", 0, 13},
    {"METHOD", "MethodName()", "", "END METHOD", 0, 10},
    {"CLASS METHOD", "MethodName()", "", "END METHOD", 0, 10},
    {"PROPERTY", "PropertyName()", "", "END PROPERTY", 0, 12},
    {"IF", "x THEN", "", "END IF", 0, 1},
    {"WHILE", "x", "", "WEND", 0, 1},
    {"FOR", "x", "", "NEXT", 0, 1},
    {"SELECT", "CASE x", "CASE ELSE", "END SELECT", 5, 6},
    {"TYPE", "TypeName", "", "END TYPE", 0, 8},
    {"UNION", "UnionName", "", "END UNION", 0, 9},
};
constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

const ConstructRow* FindConstruct(std::string_view prepared) {
    for (const ConstructRow& row : kConstructs)
        if (prepared == row.keyword)
            return &row;
    return nullptr;
}

// Nothing for a line that is no keyword, nor for a caret (a byte offset in its line) that does
// not stand right behind the keyword and its blank: a blank typed before a keyword already on
// the line indents it. Nothing for FUNCTION where an END line already lies at or below the caret
// before any header. Line breaks are CR LF whatever the document uses; the closing line starts
// with its line break and so keeps blanks even when tabs are on.
std::optional<ConstructInsertion> CompleteConstruct(const LineSource& lines, int caretLine,
                                                    int caretColumn, const IndentSettings& settings) {
    std::string line = lines.LineText(caretLine);
    const ConstructRow* row = FindConstruct(PrepareTypedLine(line));
    if (!row || caretColumn < 0 || static_cast<size_t>(caretColumn) > line.size())
        return std::nullopt;
    if (PrepareTypedLine(std::string_view(line).substr(0, static_cast<size_t>(caretColumn))) != row->keyword)
        return std::nullopt;
    if (row->keyword == "FUNCTION" && FindProcedureBounds(lines, caretLine).endState == 2)
        return std::nullopt;
    int width = IndentationWidth(line, settings.tabWidth);
    ConstructInsertion out;
    out.text.append(row->firstText).append(kLineBreak);
    out.text.append(IndentText(width + settings.indentSize, settings)).append(row->bodyWords);
    out.text.append(kLineBreak).append(static_cast<size_t>(width), ' ').append(row->closingWords);
    out.caretOffset = row->caretOffset;
    out.anchorOffset = row->anchorOffset;
    return out;
}
