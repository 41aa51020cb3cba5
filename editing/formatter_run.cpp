// The formatter's run over a whole source: block comments copied unchanged, DIM lines by their
// own rules, every other line tokenized and laid out, continuation lines two steps further in.
#include "editing/formatter.h"
#include "editing/formatter_text.h"

#include <cstdint>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A "'/" that does not lend its "'" to the "/'" before it: "/'/" opens a comment, no more.
bool HoldsCommentEnd(std::string_view line) {
    for (std::size_t at = line.find("'/"); at != std::string_view::npos;
         at = line.find("'/", at + 1))
        if (at == 0 || line[at - 1] != '/')
            return true;
    return false;
}

// Lines inside a block comment, and the lines that open or close one, are copied as they are. The
// counts of opened and closed comments must match at the end.
bool MarkBlockCommentLines(const std::vector<std::string_view>& lines,
                           std::vector<std::uint8_t>& copied) {
    int opened = 0;
    int closed = 0;
    copied.assign(lines.size(), 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool closing = false;
        // An opening line too is copied: formatted, its "/'" could be torn apart.
        bool opening = lines[i].find("/'") != std::string_view::npos;
        if (opening)
            ++opened;
        if (HoldsCommentEnd(lines[i])) {
            ++closed;
            closing = true;
        }
        copied[i] = closed != opened || closing || opening;
    }
    return opened == closed;
}

// The same lines read the way FreeBASIC reads block comments: nested, and not opened inside a
// string literal or after an apostrophe. Every line that one opens in, or that begins inside
// one, is copied too, so that a "'/" in an apostrophe comment or a nested "/'" cannot let the
// formatter into a comment.
void MarkNestedCommentLines(const std::vector<std::string_view>& lines,
                            std::vector<std::uint8_t>& copied) {
    int depth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        bool touched = depth > 0;
        for (std::size_t at = 0; at < line.size();) {
            if (line.compare(at, 2, "/'") == 0) {
                ++depth;
                touched = true;
                at += 2;
            } else if (depth > 0 && line.compare(at, 2, "'/") == 0) {
                --depth;
                at += 2;
            } else if (depth > 0) {
                ++at;
            } else if (line[at] == '\'') {
                break;
            } else if (line[at] == '"') {
                at = StringLiteralEnd(line, at, OpensEscapedLiteral(line, at));
            } else {
                ++at;
            }
        }
        if (touched)
            copied[i] = 1;
    }
}

// A code line written so that it reads as a DIM line the DIM rules refuse ("Dim Shared(").
bool RefusedAsDim(std::string_view out, const FormatterOptions& o) {
    std::string_view trimmed = TrimBlanks(out);
    if (!IsDimLine(trimmed, o))
        return false;
    std::vector<std::string> unused;
    DimOutcome outcome = FormatDimLine(trimmed, o, unused);
    return outcome == DimOutcome::WithoutAs || outcome == DimOutcome::ItemWithoutAs;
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
    bool balanced = MarkBlockCommentLines(lines, copied);
    MarkNestedCommentLines(lines, copied);
    if (!balanced) {
        result.error = FormatterError::UnbalancedBlockComments;
        result.errorLine = 1;
        return result;
    }
    result.text.reserve(source.size() + source.size() / 4);
    Writer write{result.text};
    Continuation continuation;
    const std::size_t total = lines.size();
    for (std::size_t i = 0; i < total; ++i) {
        const std::size_t number = i + 1;
        std::string_view line = lines[i];
        if (copied[i]) {
            write.Line(line);
            continue;
        }
        std::string_view trimmed = TrimBlanks(line);
        if (!continuation.inside && IsDimLine(trimmed, o) && !EndsInOpenLiteral(line)) {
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
                    write.Line(dimLine);
                continue;
            }
        }
        if (number % 10 == 0 && progress)
            progress(int((number * 100 + total / 2) / total));
        TokenizedLine tokens = TokenizeSourceLine(line, o);
        const bool preLineAllowed = !continuation.inside;
        std::string out = FormatTokenizedLine(tokens, o, preLineAllowed);
        // The next run would refuse what this one wrote: the line stays as it was.
        if (RefusedAsDim(out, o)) {
            out = std::string(line.substr(line.find_first_not_of(" \t")));
            tokens.slots[0].text.clear();  // its comment, if moved above, is in the line again
        }
        if (!tokens.slots[0].text.empty())
            write.Line(tokens.slots[0].text);
        int extra = continuation.Extra(o.Continued);
        result.text.append(std::size_t(2 * std::max(o.IndentStep, 0) * extra), ' ');
        write.Line(out);
    }
    return result;
}
