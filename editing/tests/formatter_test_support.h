// Formatting a few lines in a test: the lines joined by CR LF, the output's CR LF shown as "\n".
#pragma once

#include "editing/formatter.h"

#include <initializer_list>
#include <string>
#include <string_view>

inline std::string JoinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

inline std::string ShownLines(const std::string& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        shown += text[i];
    }
    return shown;
}

inline FormatterResult FormatText(std::string_view text, int step = 3) {
    FormatterOptions options;
    options.IndentStep = step;
    return FormatSourceLines(text, options);
}

inline std::string Formatted(std::initializer_list<std::string_view> lines, int step = 3) {
    return ShownLines(FormatText(JoinLines(lines), step).text);
}
