// The source formatter: whatever the source and the options, a formatted text keeps the program
// (code tokens, strings and comment texts, as the check reads them) and formatting it again
// changes nothing. Input: the option bytes, then the source.
#include "editing/formatter.h"
#include "editing/formatter_check.h"
#include "fuzz/fuzz_support.h"

namespace {

FormatterOptions OptionsFrom(FuzzInput& in) {
    FormatterOptions o;
    unsigned flags = in.Byte();
    o.UpperCaseEquates = flags & 1;
    o.AlignEquates = flags & 2;
    o.FormatDims = !(flags & 4);
    o.IndentStep = in.Number(0, 12);
    o.CommentColumn = in.Number(0, 120);
    o.EquateColumn = in.Number(0, 80);
    o.DimColumn = in.Number(0, 80);
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const FormatterOptions chosen = OptionsFrom(in);
    std::string_view source = in.Rest();

    FormatterOptions first = chosen;
    FormatterResult once = FormatSourceLines(source, first);
    if (once.error != FormatterError::None) {
        FUZZ_CHECK(once.text.empty() && once.errorLine >= 1);
        return 0;
    }
    std::optional<std::string> broken = FindFormattingBreak(source, once.text);
    if (broken)
        std::fprintf(stderr, "formatting broke the program: %s\n", broken->c_str());
    FUZZ_CHECK(!broken);

    FormatterOptions second = chosen;
    FormatterResult twice = FormatSourceLines(once.text, second);
    FUZZ_CHECK(twice.error == FormatterError::None);
    if (twice.text != once.text)
        std::fprintf(stderr, "formatting again changed it:\n%s\n----\n%s\n", once.text.c_str(),
                     twice.text.c_str());
    FUZZ_CHECK(twice.text == once.text);
    return 0;
}
