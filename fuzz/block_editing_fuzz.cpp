// What typing does to a BASIC source: the indentation Enter gives, the construct a blank after a
// block keyword inserts, and the procedure bounds around the caret. Input: tab width, indent
// size, tabs flag, caret line and caret column, then the document.
#include "editing/auto_indent.h"
#include "editing/construct_completion.h"
#include "editing/procedure_bounds.h"
#include "fuzz/fuzz_support.h"

#include <vector>

namespace {

// The document's lines as the component gives them: with their line ends.
class DocumentLines : public LineSource {
public:
    explicit DocumentLines(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find_first_of("\r\n", start);
            end = end == std::string_view::npos ? text.size()
                                                : end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
            lines_.emplace_back(text.substr(start, end - start));
            start = end;
        }
    }
    int LineCount() const override { return static_cast<int>(lines_.size()); }
    std::string LineText(int line) const override {
        return line >= 0 && line < LineCount() ? lines_[line] : std::string();
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    IndentSettings settings;
    settings.tabWidth = in.Number(0, 16);
    settings.indentSize = in.Number(0, 16);
    settings.useTabs = in.Flag();
    int caret = in.Number(-1, 254);
    int column = in.Number(-1, 254);
    DocumentLines lines(in.Rest());

    for (int line = 0; line < lines.LineCount(); ++line) {
        std::string text = lines.LineText(line);
        std::string indent = AutoIndentText(text, settings);
        FUZZ_CHECK(indent.find_first_not_of(" \t") == std::string::npos);
        (void)OpensBlock(PrepareTypedLine(text));
        (void)FindConstruct(PrepareTypedLine(text));
        if (IsProcedureHeader(text))
            FUZZ_CHECK(ProcedureName(text).size() <= kProcedureNameLimit);
    }
    if (std::optional<ConstructInsertion> insertion = CompleteConstruct(lines, caret, column, settings)) {
        int length = static_cast<int>(insertion->text.size());
        FUZZ_CHECK(insertion->caretOffset >= 0 && insertion->caretOffset <= length);
        FUZZ_CHECK(insertion->anchorOffset >= 0 && insertion->anchorOffset <= length);
    }
    ProcedureBounds bounds = FindProcedureBounds(lines, caret);
    FUZZ_CHECK(bounds.name.size() <= kProcedureNameLimit);
    (void)ProcedureStartJump(bounds);
    (void)ProcedureEndJump(bounds);
    int previous = PreviousProcedureHeader(lines, caret);
    int next = NextProcedureEnd(lines, caret);
    FUZZ_CHECK(previous >= -1 && previous < lines.LineCount() + 1);
    FUZZ_CHECK(next >= -1 && next <= lines.LineCount());
    return 0;
}
