// Operator spacing and column alignment over a whole text, line by line as the commands do, for
// the tests and the fuzz target: lines end at CR LF, CR or LF and come back ended by LF.
#pragma once

#include "editing/column_alignment.h"
#include "editing/formatter_text.h"
#include "editing/operator_spacing.h"

#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> TextLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitSourceLines(text))
        lines.emplace_back(line);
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
