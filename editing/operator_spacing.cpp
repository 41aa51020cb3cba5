// The spacing rules walk a line once, character by character, with the last two characters of
// the output (L and P) deciding where a blank goes.
#include "editing/operator_spacing.h"

#include "editing/byte_text.h"

namespace {

// Two-character operators that stay one token: spaced like "=", or glued like "->".
constexpr std::string_view kSpacedPairs[] = {"+=", "-=", "*=", "/=", "\\=", "^=",
                                             "&=", "<>", "<=", ">=", "=>"};
constexpr std::string_view kGluedPairs[] = {"->"};
// After one of these (or at the start of the code) a minus is a sign.
constexpr std::string_view kBeforeSign = "(,=<>+-*/\\^&";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Spacer {
public:
    Spacer(std::string_view code, SpacingMode mode) : in_(code), mode_(mode) {}

    char L() const { return out_.empty() ? '\0' : out_.back(); }
    char P() const { return out_.size() < 2 ? '\0' : out_[out_.size() - 2]; }
    void DropBlank() {
        if (L() == ' ')
            out_.pop_back();
    }
    // The last character that is not a blank, '\0' at the start of the code.
    char LastSignificant() const {
        size_t at = out_.find_last_not_of(' ');
        return at == std::string::npos ? '\0' : out_[at];
    }
    void Binary(std::string_view op) {
        if (L() == ' ' || out_.empty())
            out_ += std::string(op) + " ";
        else
            out_ += " " + std::string(op) + " ";
    }
    // 1e-5 and 2.5E+3: the sign after the exponent letter of a number.
    bool ExponentSign(size_t i) const {
        if (i + 1 >= in_.size() || !IsDigit(in_[i + 1]) || out_.size() < 2)
            return false;
        char e = L();
        if (e != 'e' && e != 'E' && e != 'd' && e != 'D')
            return false;
        size_t start = out_.size() - 1;
        while (start > 0 && (IsDigit(out_[start - 1]) || out_[start - 1] == '.'))
            --start;
        return start < out_.size() - 1 && (start == 0 || !IsAsciiWordCharacter(out_[start - 1])) &&
               (IsDigit(out_[start]) || out_[start] == '.');
    }

    void Blank(size_t i) {
        char next = i + 1 < in_.size() ? in_[i + 1] : '\0';
        if (L() != ' ' && L() != '(' && !out_.empty() && next != '\0' && next != ' ' &&
            next != '\r' && next != '\n')
            out_ += ' ';
    }
    void Minus() {
        if (std::string_view(kBeforeSign).find(LastSignificant()) != std::string_view::npos) {
            if (L() != ' ' && L() != '(' && !out_.empty())
                out_ += ' ';
            out_ += '-';
        } else {
            Binary("-");
        }
    }
    void Equals() {
        if (mode_ == SpacingMode::Spacing && (L() == '>' || L() == '<')) {
            out_ += "= ";
        } else if (mode_ == SpacingMode::Spacing && L() == ' ' && (P() == '<' || P() == '>')) {
            DropBlank();
            out_ += "= ";
        } else {
            Binary("=");
        }
    }
    void Angle(char c) {
        char joins = c == '<' ? '>' : '<';
        if (L() == ' ' && (P() == '=' || P() == joins)) {
            DropBlank();
            out_ += c;
            out_ += ' ';
        } else {
            Binary(std::string_view(&c, 1));
        }
    }
    void CommaOrParen(char c, size_t i) {
        DropBlank();
        out_ += c;
        bool beforeDot = c == ')' && i + 1 < in_.size() && in_[i + 1] == '.';
        if (c == ',' || !(mode_ == SpacingMode::Spacing && beforeDot))
            out_ += ' ';
    }

    // Length of the two-character token at i that must stay whole, 0 when there is none.
    size_t Pair(size_t i, bool& spaced) const {
        std::string_view two = in_.substr(i, 2);
        for (std::string_view p : kSpacedPairs)
            if (two == p)
                return spaced = true, 2;
        for (std::string_view p : kGluedPairs)
            if (two == p)
                return spaced = false, 2;
        return 0;
    }

    SpacedCode Run(bool& inString) {
        SpacedCode result;
        for (size_t i = 0; i < in_.size(); ++i) {
            char c = in_[i];
            if (c == '"')
                inString = !inString;
            if (inString || c == '"') {
                out_ += c;
                continue;
            }
            if (c == '\'') {
                result.comment = std::string(TrimRight(in_.substr(i), "\r\n"));
                result.hasComment = true;
                result.commentOffset = i;
                break;
            }
            bool spaced = false;
            if (size_t n = Pair(i, spaced)) {
                if (spaced)
                    Binary(in_.substr(i, n));
                else
                    out_ += in_.substr(i, n);
                i += n - 1;
                continue;
            }
            Character(c, i);
        }
        std::string code;
        for (char c : out_)
            if (c != '\r')
                code += c;
        // The blanks at the end of a string left open belong to the string.
        result.code = inString ? code : std::string(TrimRight(code, " "));
        return result;
    }

    void Character(char c, size_t i) {
        bool spacing = mode_ == SpacingMode::Spacing;
        if ((c == '-' || c == '+') && ExponentSign(i)) {
            out_ += c;
            return;
        }
        switch (c) {
        case ' ': Blank(i); break;
        case '-': Minus(); break;
        case '=': Equals(); break;
        case '+':
        case '*':
        case '/': Binary(std::string_view(&c, 1)); break;
        case ',':
        case ')': CommaOrParen(c, i); break;
        case '<':
        case '>':
            if (spacing)
                Angle(c);
            else
                out_ += c;
            break;
        default: out_ += c;
        }
    }

private:
    std::string_view in_;
    SpacingMode mode_;
    std::string out_;
};

}  // namespace

// Strings are copied as they stand; the in-string state carries over from line to line.
SpacedCode SpaceCode(std::string_view code, bool& inString, SpacingMode mode) {
    return Spacer(code, mode).Run(inString);
}

std::string_view LeadingIndentation(std::string_view line) {
    return line.substr(0, line.size() - TrimLeft(line, " \t").size());
}

bool IsBlankLine(std::string_view line, std::string_view blanks) {
    return line.find_first_not_of(blanks) == std::string_view::npos;
}

// The line without its line end; nothing when it is left alone. The comment goes back to its
// column, one blank after the code at least; a comment alone on its line is not moved.
std::optional<std::string> SpaceOperatorsInLine(std::string_view line, bool& inString) {
    if (IsBlankLine(line, " \r\n"))
        return std::nullopt;
    std::string_view indent = LeadingIndentation(line);
    SpacedCode spaced = SpaceCode(line.substr(indent.size()), inString, SpacingMode::Spacing);
    if (spaced.code.empty() && spaced.hasComment)
        return std::string(TrimRight(line, "\r\n"));
    std::string out = std::string(indent) + spaced.code;
    if (spaced.hasComment) {
        size_t column = indent.size() + spaced.commentOffset;
        size_t wanted = column > out.size() ? column - out.size() : 1;
        out += std::string(wanted, ' ') + spaced.comment;
    }
    return out;
}
