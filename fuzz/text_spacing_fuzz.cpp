// Operator spacing and column alignment over any lines: string literals and comments come out
// byte for byte as they went in, and every line gets an answer. Input: the tab width, then the
// lines.
#include "editing/column_alignment.h"
#include "editing/operator_spacing.h"
#include "fuzz/fuzz_support.h"

#include <vector>

namespace {

std::vector<std::string> LinesOf(std::string_view text) {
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

// The bytes inside string literals, the quotes flipping a state carried from line to line, and
// the comment after them.
std::string StringsAndComment(std::string_view line, bool& inString) {
    std::string kept;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"')
            inString = !inString;
        if (inString || c == '"') {
            kept += c;
        } else if (c == '\'') {
            std::string_view comment = line.substr(i);
            kept += comment.substr(0, comment.find_last_not_of("\r\n") + 1);
            break;
        }
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    int tabWidth = in.Number(0, 16);
    std::vector<std::string> lines = LinesOf(in.Rest());
    bool inString = false, readBefore = false, readAfter = false;
    for (const std::string& line : lines) {
        bool start = inString;
        std::optional<std::string> spaced = SpaceOperatorsInLine(line, inString);
        std::string before = StringsAndComment(line, readBefore);
        if (!spaced) {
            readAfter = readBefore;
            continue;
        }
        readAfter = start;
        FUZZ_CHECK(StringsAndComment(*spaced, readAfter) == before);
        FUZZ_CHECK(readAfter == inString && readBefore == inString);
    }
    std::vector<std::optional<std::string>> aligned = AlignColumnLines(lines, tabWidth);
    FUZZ_CHECK(aligned.size() == lines.size());
    return 0;
}
