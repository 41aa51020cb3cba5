// The formatter's run over a whole source: block comments copied unchanged, DIM lines by their
// own rules, every other line tokenized and laid out, continuation lines two steps further in;
// a line whose formatted form would read otherwise stays as written.
#include "editing/basic_reader.h"
#include "editing/formatter.h"
#include "editing/formatter_check.h"
#include "editing/formatter_text.h"

#include <cstdint>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Lines inside a block comment, and the lines that open or close one, read the way FreeBASIC
// reads them (nested, not opened inside a string literal or a comment), are copied as they are.
// False when a block comment is still open at the end.
bool MarkBlockCommentLines(const std::vector<std::string_view>& lines,
                           std::vector<std::uint8_t>& copied) {
    copied.assign(lines.size(), 0);
    LinePieceReader reader;
    LineReadState state;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool inside = state.blockDepth > 0;
        for (const LinePiece& piece : reader.Read(lines[i], state))
            inside = inside || piece.kind == PieceKind::BlockComment;
        copied[i] = inside;
    }
    return state.blockDepth == 0;
}

// A code line written so that the next run would take it by the DIM rules, and refuse it
// ("Dim Shared(") or write it otherwise. The DIM rules move no indentation: a line that moved it
// as code would not move it the next time.
bool TakenByDimRules(std::string_view out, const FormatterOptions& o, bool movedIndentation) {
    std::string_view trimmed = TrimBlanks(out);
    if (!IsDimLine(trimmed, o) || EndsInOpenLiteral(out))
        return false;
    std::vector<std::string> lines;
    DimOutcome outcome = FormatDimLine(trimmed, o, lines);
    return outcome != DimOutcome::NotDim &&
           (movedIndentation || outcome != DimOutcome::Written || lines.size() != 1 ||
            TrimBlanks(lines[0]) != trimmed);
}

// The lines after one that ends with " _", up to and including the first that does not, stand
// two steps further in.
struct Continuation {
    bool inside = false;
    int Extra(bool continued) {
        int extra = inside ? 1 : 0;
        inside = continued;
        return extra;
    }
};

std::size_t LeadingBlanks(std::string_view line) {
    return std::min(line.find_first_not_of(' '), line.size());
}

struct Writer {
    std::string& text;
    void Line(std::string_view line) {
        text += line;
        text += kLineEnd;
    }
};

}  // namespace

FormatterResult FormatSourceLines(std::string_view source, FormatterOptions& o,
                                  const FormatterProgress& progress) {
    FormatterResult result;
    std::vector<std::string_view> lines = SplitSourceLines(source);
    std::vector<std::uint8_t> copied;
    if (!MarkBlockCommentLines(lines, copied)) {
        result.error = FormatterError::UnbalancedBlockComments;
        result.errorLine = 1;
        return result;
    }
    result.text.reserve(source.size() + source.size() / 4);
    Writer write{result.text};
    Continuation continuation;
    std::string written;
    LineReadingCheck check;
    // What the line before left: block comments open at the end of the copied lines so far, a
    // statement (DATA items too) going on.
    LineReadState carried;
    const std::size_t total = lines.size();
    for (std::size_t i = 0; i < total; ++i) {
        const std::size_t number = i + 1;
        std::string_view line = lines[i];
        if (copied[i]) {
            // Code after a block comment may end in "_": the next line goes on with it.
            o.Continued = ReadLineContinues(line, carried);
            continuation.inside = o.Continued;
            write.Line(line);
            continue;
        }
        carried.blockDepth = 0;
        const LineReadState from = carried;
        const bool continuing = carried.continuing;
        written.clear();
        Writer lineOut{written};
        std::size_t indent = 0;  // of the line itself, after any comment moved above it
        std::string_view trimmed = TrimBlanks(line);
        bool dimWritten = false;
        if (!continuing && IsDimLine(trimmed, o) && !EndsInOpenLiteral(line)) {
            std::vector<std::string> dimLines;
            DimOutcome outcome = FormatDimLine(trimmed, o, dimLines);
            if (outcome == DimOutcome::WithoutAs || outcome == DimOutcome::ItemWithoutAs) {
                result.error = outcome == DimOutcome::WithoutAs ? FormatterError::DimWithoutAs
                                                                : FormatterError::DimItemWithoutAs;
                result.errorLine = int(number);
                result.text.clear();
                return result;
            }
            if (outcome == DimOutcome::Written) {
                for (const std::string& dimLine : dimLines)
                    lineOut.Line(dimLine);
                indent = LeadingBlanks(dimLines.empty() ? std::string_view() : dimLines[0]);
                dimWritten = true;
            }
        }
        bool refused = false;
        if (!dimWritten) {
            if (number % 10 == 0 && progress)
                progress(int((number * 100 + total / 2) / total));
            const int indentBefore = o.Indent, classesBefore = o.ClassDepth;
            const bool asmBefore = o.InAsmBlock;
            TokenizedLine tokens = TokenizeSourceLine(line, o);
            std::string out = FormatTokenizedLine(tokens, o, !continuing);
            // Whether the statement goes on is the reader's to say, as on the copied lines:
            // the tokens above may take a "REM _" for a comment that the reader reads as code.
            o.Continued = ReadLineContinues(line, carried);
            const bool moved = o.Indent != indentBefore || o.ClassDepth != classesBefore ||
                               o.InAsmBlock != asmBefore;
            // The next run would refuse or rewrite what this one wrote: the line stays as it was.
            refused = !continuing && TakenByDimRules(out, o, moved);
            if (!tokens.slots[0].text.empty())
                lineOut.Line(tokens.slots[0].text);
            indent = LeadingBlanks(out) +
                     std::size_t(2 * std::max(o.IndentStep, 0) * continuation.Extra(o.Continued));
            written.append(indent - LeadingBlanks(out), ' ');
            lineOut.Line(out);
        }
        // Malformed code that the rules would give another meaning stays as written, at the
        // place the formatted line would have stood, so a second run keeps it too.
        std::string_view kept = line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
        if (!EndsInOpenLiteral(kept))
            kept = TrimRightBlanks(kept);
        bool unchanged = written.size() == indent + kept.size() + kLineEnd.size() &&
                         LeadingBlanks(written) >= indent &&
                         std::string_view(written).substr(indent, kept.size()) == kept;
        if (refused || (!unchanged && !check.ReadsAlike(line, written, from))) {
            written.assign(indent, ' ');
            lineOut.Line(kept);
        }
        result.text += written;
    }
    return result;
}
