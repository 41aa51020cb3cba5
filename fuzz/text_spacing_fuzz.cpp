// Operator spacing and column alignment over any lines change only the blanks between code
// tokens: the FreeBASIC reading of the text (every statement's tokens, string literals and
// comment texts) stays as it was. Input: the tab width, then the lines.
#include "editing/formatter_check.h"
#include "editing/tests/spacing_test_support.h"
#include "fuzz/fuzz_support.h"

namespace {

void CheckReading(std::string_view what, const std::string& before, const std::string& after) {
    std::optional<std::string> change = FindReadingChange(before, after);
    if (change)
        std::fprintf(stderr, "%.*s changed the code: %s\n", int(what.size()), what.data(),
                     change->c_str());
    FUZZ_CHECK(!change);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    int tabWidth = in.Number(0, 16);
    std::string_view rest = in.Rest();
    std::string before = JoinedLines(TextLines(rest));
    CheckReading("spacing", before, SpacedText(rest));
    std::string aligned = AlignedText(rest, tabWidth);
    FUZZ_CHECK(TextLines(aligned).size() == TextLines(before).size());
    CheckReading("alignment", before, aligned);
    return 0;
}
