// The spacing rules walk a line's code tokens once, with the last two characters written (L and
// P) deciding where a blank goes; a blank never goes inside a token, a literal or a comment.
#include "editing/operator_spacing.h"

#include "editing/byte_text.h"
#include "editing/formatter_text.h"

namespace {

// Operators that get a blank on both sides; "->" and the rest stay as written.
constexpr std::string_view kSpaced[] = {"=", "+", "*", "/", "+=", "-=", "*=", "/=", "\\=", "^=",
                                        "&=", "<>", "<=", ">=", "=>"};
// After one of these (or at the start of the code) a minus is a sign.
constexpr std::string_view kBeforeSign = "(,=<>+-*/\\^&";

bool IsComparison(std::string_view token) {
    return !token.empty() && token.find_first_not_of("<>=") == std::string_view::npos;
}

// "MOD=", "SHL=" ...: a compound assignment that the reader takes as one word.
bool IsAssigningWord(std::string_view token) {
    return token.size() > 1 && token.back() == '=' && IsAsciiWordCharacter(token.front());
}

// What "=>" written right after it makes a compound assignment with ("+=>", "And=>").
bool AssignsWithArrow(std::string_view token) {
    if (token.size() == 1)
        return std::string_view("+-*/\\^&").find(token[0]) != std::string_view::npos;
    return IsAssigningOperatorWord(token) || EqualsNoCase(token, "ANDALSO") ||
           EqualsNoCase(token, "ORELSE");
}

class Spacer {
public:
    Spacer(std::string_view line, const std::vector<LinePiece>& pieces, SpacingMode mode)
        : line_(line), pieces_(pieces), mode_(mode) {}

    SpacedCode Run() {
        SpacedCode result;
        std::size_t last = pieces_.size();
        if (last > 0 && pieces_[last - 1].kind == PieceKind::LineComment) {
            const LinePiece& comment = pieces_[--last];
            result.comment = std::string(Text(comment));
            result.hasComment = true;
            result.commentColumn = comment.begin;
        }
        for (i_ = 0; i_ < last; ++i_) {
            const LinePiece& piece = pieces_[i_];
            bool gap = i_ > 0 && piece.begin > pieces_[i_ - 1].end;
            if (gap && !out_.empty() && L() != ' ' && L() != '(')
                Separator();
            if (piece.kind == PieceKind::Code) {
                Token(Text(piece), gap);
            } else {
                out_ += Text(piece);
                fixed_ = out_.size();
                previous_ = {};
            }
        }
        DropBlank();
        if (!pieces_.empty())
            result.indentation = std::string(line_.substr(0, pieces_[0].begin));
        result.code = std::move(out_);
        result.separators = std::move(separators_);
        return result;
    }

private:
    std::string_view Text(const LinePiece& piece) const {
        return line_.substr(piece.begin, piece.end - piece.begin);
    }
    char L() const { return out_.empty() ? '\0' : out_.back(); }
    char LastSignificant() const {
        std::size_t at = out_.find_last_not_of(' ');
        return at == std::string::npos ? '\0' : out_[at];
    }
    void Separator() {
        separators_.push_back(out_.size());
        out_ += ' ';
    }
    // Only a blank of our own goes; the bytes of a piece stay.
    void DropBlank() {
        if (out_.size() > fixed_ && L() == ' ') {
            out_.pop_back();
            separators_.pop_back();
        }
    }
    void Binary(std::string_view op) {
        if (L() != ' ' && !out_.empty())
            Separator();
        out_ += op;
        Separator();
    }
    bool NextIsAdjacentDot() const {
        if (i_ + 1 >= pieces_.size())
            return false;
        const LinePiece& next = pieces_[i_ + 1];
        return next.kind == PieceKind::Code && next.begin == pieces_[i_].end &&
               line_[next.begin] == '.';
    }

    void Token(std::string_view token, bool gap) {
        // Comparison signs written together stay together ("=<", "><"), as the reader took them,
        // and so do the operator of a compound assignment and the "=>" after it.
        bool glued = !gap && ((IsComparison(token) && IsComparison(previous_)) ||
                              (token == "=>" && AssignsWithArrow(previous_)));
        previous_ = token;
        if (glued) {
            DropBlank();
            out_ += token;
            Separator();
            return;
        }
        bool spacing = mode_ == SpacingMode::Spacing;
        if (token == "-") {
            if (std::string_view(kBeforeSign).find(LastSignificant()) == std::string_view::npos) {
                Binary(token);
                return;
            }
            if (L() != ' ' && L() != '(' && !out_.empty())
                Separator();
            out_ += token;
        } else if (token == "," || token == ")") {
            DropBlank();
            out_ += token;
            if (token == "," || !NextIsAdjacentDot())
                Separator();
        } else if (((token == "<" || token == ">") && spacing) || IsAssigningWord(token)) {
            Binary(token);
        } else {
            for (std::string_view op : kSpaced)
                if (token == op) {
                    Binary(token);
                    return;
                }
            out_ += token;
        }
    }

    std::string_view line_;
    const std::vector<LinePiece>& pieces_;
    SpacingMode mode_;
    std::size_t i_ = 0;
    std::string out_;
    std::size_t fixed_ = 0;  // out_ up to here may not lose a byte
    std::vector<std::size_t> separators_;
    std::string_view previous_;
};

}  // namespace

SpacedCode LineSpacer::Space(std::string_view line, LineReadState& state, SpacingMode mode) {
    return Spacer(line, reader_.Read(line, state), mode).Run();
}

std::string_view LeadingIndentation(std::string_view line) {
    return line.substr(0, line.size() - TrimLeft(line, " \t").size());
}

bool IsBlankLine(std::string_view line, std::string_view blanks) {
    return line.find_first_not_of(blanks) == std::string_view::npos;
}

// The comment goes back to its column, one blank after the code at least; a comment alone on
// its line is not moved. A line that would read otherwise respaced (a blank after a REM that
// is a word makes it a comment) stays as written.
std::optional<std::string> SpaceOperatorsInLine(std::string_view line, LineReadState& state) {
    const LineReadState before = state;
    LineSpacer spacer;
    SpacedCode spaced = spacer.Space(line, state, SpacingMode::Spacing);
    if (IsBlankLine(line, " \t"))
        return std::nullopt;
    if (spaced.code.empty() && spaced.hasComment)
        return std::string(line);
    std::string out = spaced.indentation + spaced.code;
    if (spaced.hasComment) {
        std::size_t column = spaced.commentColumn;
        out.append(column > out.size() ? column - out.size() : 1, ' ');
        out += spaced.comment;
    }
    if (!LinesReadAlike(line, out, before))
        return std::string(line);
    return out;
}
