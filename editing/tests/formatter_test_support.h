// Formatting a few lines in a test: the lines joined by CR LF, the output's CR LF shown as "\n".
#pragma once

#include "editing/formatter.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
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

// Calls visit(name, text) for every ".bas" file of the test fixtures; returns how many.
template <typename Visit>
int ForEachFixture(Visit visit) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FORMATTER_FIXTURES)) {
        if (entry.path().extension() != ".bas")
            continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        visit(entry.path().filename().string(),
              std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    return files;
}
