// The keyword-line filter over the program's line-file rules.
#include "editing/keyword_text.h"

#include "app/language_file.h"

// Kept exactly as written; a line with a "'" anywhere is a comment, even after a keyword.
bool IsKeywordLine(std::string_view line) {
    return !line.empty() && line.find('\'') == std::string_view::npos;
}

// Every kept line followed by one blank, in file order.
std::string KeywordFileWords(std::string_view data) {
    std::string words;
    for (const std::string& line : SplitLineFile(data)) {
        if (IsKeywordLine(line)) {
            words += line;
            words += ' ';
        }
    }
    return words;
}
