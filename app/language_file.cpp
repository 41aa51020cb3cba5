// Line splitting and the derivation of a language text from its line.
#include "app/language_file.h"

std::vector<std::string> SplitLineFile(std::string_view data) {
    // Cutting here, before any splitting, means a line interrupted by the 0x1A still counts as the
    // last line.
    size_t stop = data.find('\x1A');
    if (stop != std::string_view::npos)
        data = data.substr(0, stop);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < data.size()) {
        size_t cr = data.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.emplace_back(data.substr(start));
            break;
        }
        lines.emplace_back(data.substr(start, cr - start));
        start = cr + 1;
        // "a\r\nb" gives "a" and "b": the LF after the CR is skipped, or it would begin the next
        // line.
        if (start < data.size() && data[start] == '\n')
            ++start;
    }
    return lines;
}

std::string LanguageLineText(std::string_view line) {
    size_t semicolon = line.find(';');
    if (semicolon != std::string_view::npos)
        line.remove_prefix(semicolon + 1);
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
    // A text made of quotes alone ends here as empty, so the search from the end below is sure to
    // find a character.
    size_t open = line.find_first_not_of('"');
    if (open == std::string_view::npos)
        return {};
    line.remove_prefix(open);
    line = line.substr(0, line.find_last_not_of('"') + 1);
    return std::string(line);
}

std::string LanguageNameOf(std::string_view fileName) {
    // "English.lng" has 11 characters and gives the first 7; four or fewer give the empty text.
    return fileName.size() > 4 ? std::string(fileName.substr(0, fileName.size() - 4)) : std::string();
}

const std::string& NumberedText(const std::vector<std::string>& texts, int number) {
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::string empty;
    if (number < 0 || static_cast<size_t>(number) >= texts.size())
        return empty;
    return texts[static_cast<size_t>(number)];
}
