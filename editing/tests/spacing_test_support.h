// Operator spacing and column alignment over a whole text, line by line as the commands do, for
// the tests and the fuzz target: lines end at CR LF, CR or LF and come back ended by LF.
#pragma once

#include "editing/column_alignment.h"
#include "editing/operator_spacing.h"

#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> TextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

inline std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

inline std::string SpacedText(std::string_view text) {
    std::vector<std::string> lines = TextLines(text);
    LineReadState state;
    for (std::string& line : lines)
        if (std::optional<std::string> spaced = SpaceOperatorsInLine(line, state))
            line = *spaced;
    return JoinedLines(lines);
}

inline std::string AlignedText(std::string_view text, int tabWidth) {
    std::vector<std::string> lines = TextLines(text);
    std::vector<std::optional<std::string>> aligned = AlignColumnLines(lines, tabWidth);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (aligned[i])
            lines[i] = *aligned[i];
    return JoinedLines(lines);
}
