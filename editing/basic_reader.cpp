#include "editing/basic_reader.h"

#include "editing/formatter_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

namespace {

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsTypeSuffix(char c) { return std::string_view("%&!#$").find(c) != std::string_view::npos; }

bool IsDigitOfBase(char c, char base) {
    switch (base) {
    case 'H': return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    case 'O': return c >= '0' && c <= '7';
    case 'B': return c == '0' || c == '1';
    default: return false;
    }
}

// The suffix that ends a number: "%", "&", "!", "#", "F", "D", or "U", "L", "UL", "LL", "ULL"
// in any letter case; 0 when none begins `rest`.
std::size_t NumberSuffixLength(std::string_view rest) {
    auto upper = [&](std::size_t i) {
        return i < rest.size() ? char(std::toupper(static_cast<unsigned char>(rest[i]))) : '\0';
    };
    if (rest.empty())
        return 0;
    if (std::string_view("%&!#").find(rest[0]) != std::string_view::npos || upper(0) == 'F' ||
        upper(0) == 'D')
        return 1;
    std::size_t n = upper(0) == 'U' ? 1 : 0;
    if (upper(n) == 'L')
        n += upper(n + 1) == 'L' ? 2 : 1;
    return n;
}

// DATA items are one token: "DATA " and the items as written, on a line that goes on with
// them too. The "_" right after them is a token of its own, for the next line to go on with
// items (not when a block comment stands between: what follows that is code).
constexpr std::string_view kDataToken = "DATA ";
constexpr std::string_view kItemsGoOn = "DATA _";

struct LineReader {
    std::string_view line;
    std::vector<std::string>& tokens;
    std::vector<std::string>& comments;
    int& blockDepth;
    std::vector<LinePiece>* pieces;
    std::size_t pos = 0;
    bool continued = false;

    char At(std::size_t i) const { return i < line.size() ? line[i] : '\0'; }
    bool Opener(std::size_t i) const { return line[i] == '/' && At(i + 1) == '\''; }
    bool Closer(std::size_t i) const { return line[i] == '\'' && At(i + 1) == '/'; }
    std::size_t labelEnd = std::string::npos;  // the token count after a line number

    bool AtStatementStart() const {
        return tokens.empty() || std::string_view(tokens.back()) == ":" ||
               tokens.size() == labelEnd;
    }
    // The word REM at `i`: a comment to the line end, wherever it stands. The word ends at
    // what no name goes on with ("Rem=1", "REM'x"), a type suffix too ("Rem%=1": only the QB
    // dialect makes that a variable); "Remark" and "rem1" are names.
    bool RemarkAt(std::size_t i) const {
        return (i == 0 || !IsNameChar(line[i - 1])) && i + 3 <= line.size() &&
               EqualsNoCase(line.substr(i, 3), "REM") && !IsNameChar(At(i + 3));
    }
    // A "_" that begins a token and that no name character follows continues the line ("_##"
    // pastes tokens in a macro).
    bool ContinuesAfter(std::size_t i) const {
        return !IsNameChar(At(i + 1)) && !(At(i + 1) == '#' && At(i + 2) == '#');
    }
    // In DATA items, as written, a "_" that ends a name is that name's.
    bool ContinuationAt(std::size_t i) const {
        return line[i] == '_' && (i == 0 || !IsNameChar(line[i - 1])) && ContinuesAfter(i);
    }
    void Piece(std::size_t begin, std::size_t end, PieceKind kind) {
        if (pieces)
            pieces->push_back({begin, end, kind});
    }
    // A code token from `start` to the reading position.
    void Token(std::size_t start, std::string text) {
        tokens.push_back(std::move(text));
        Piece(start, pos, PieceKind::Code);
    }
    void Comment(std::size_t start) {
        comments.emplace_back(TrimRightBlanks(line.substr(start)));
        Piece(start, line.size(), PieceKind::LineComment);
        pos = line.size();
    }

    // From `start` (the opener, or the line start inside a comment) to the closer that ends
    // the outermost comment, or the line end.
    void BlockComment(std::size_t start) {
        std::size_t text = pos;
        while (pos < line.size() && blockDepth > 0) {
            if (Opener(pos)) {
                ++blockDepth;
                pos += 2;
            } else if (Closer(pos)) {
                --blockDepth;
                pos += 2;
            } else {
                ++pos;
            }
        }
        comments.emplace_back(line.substr(text, pos - text));
        Piece(start, pos, PieceKind::BlockComment);
    }

    // The index after the literal whose quote is at `quote` (or the line end).
    std::size_t LiteralEnd(std::size_t quote, bool escaped) const {
        std::size_t i = quote + 1;
        for (; i < line.size(); ++i) {
            if (escaped && line[i] == '\\') {
                ++i;
            } else if (line[i] == '"') {
                if (At(i + 1) != '"')
                    break;
                ++i;
            }
        }
        return i < line.size() ? i + 1 : line.size();
    }
    bool EscapedPrefix(std::size_t i) const {
        return line[i] == '!' && At(i + 1) == '"' && (i == 0 || !IsNameChar(line[i - 1]));
    }

    void Literal(std::size_t start, bool escaped) {
        pos = LiteralEnd(pos, escaped);
        tokens.emplace_back(line.substr(start, pos - start));
        Piece(start, pos, PieceKind::Literal);
    }

    // The digits of the number's base, then its exponent and suffix; it ends where none of
    // them goes on, so a "_" right after it continues the line ("4_").
    void Number() {
        std::size_t start = pos;
        if (line[pos] == '&') {
            const char base = char(std::toupper(static_cast<unsigned char>(At(pos + 1))));
            pos += 2;
            while (IsDigitOfBase(At(pos), base))
                ++pos;
        } else {
            while (IsDigit(At(pos)) || At(pos) == '.')
                ++pos;
            char e = char(std::toupper(static_cast<unsigned char>(At(pos))));
            std::size_t sign = (At(pos + 1) == '+' || At(pos + 1) == '-') ? pos + 2 : pos + 1;
            if ((e == 'E' || e == 'D') && IsDigit(At(sign))) {
                pos = sign;
                while (IsDigit(At(pos)))
                    ++pos;
            }
        }
        pos += NumberSuffixLength(line.substr(pos));
        bool lineNumber = tokens.empty() && std::all_of(line.begin() + long(start),
                                                        line.begin() + long(pos), IsDigit);
        Token(start, UpperAscii(line.substr(start, pos - start)));
        if (lineNumber)
            labelEnd = tokens.size();
    }

    // A name, a keyword or a preprocessor word; REM takes the rest of the line, DATA its items.
    void Word() {
        std::size_t start = pos;
        if (line[pos] == '#')
            ++pos;
        while (IsNameChar(At(pos)))
            ++pos;
        if (pos == start + 1 && line[start] == '_' && ContinuesAfter(start)) {
            Continuation(start);
            return;
        }
        if (pos == start + 3 && RemarkAt(start)) {
            Comment(start);
            return;
        }
        if (pos < line.size() && IsTypeSuffix(line[pos]) && At(pos + 1) != '"')
            ++pos;
        std::string word = UpperAscii(line.substr(start, pos - start));
        const std::string_view w = word;
        if (w == "DATA" && AtStatementStart()) {
            DataItems(start);
            return;
        }
        bool macroName = tokens.size() == 1 && tokens[0] == "#DEFINE";
        if ((macroName && At(pos) == '(') ||
            (At(pos) == '=' && At(pos + 1) != '>' && IsAssigningOperatorWord(word)))
            word += line[pos++];
        Token(start, std::move(word));
    }

    // The items as written, up to what ends them outside a literal: a comment, a block
    // comment, the ":" of the next statement or a "_" that continues them on the next line.
    // `start`: the word DATA, or none on a line that goes on with the items.
    void DataItems(std::optional<std::size_t> start) {
        std::size_t end = pos;
        while (end < line.size()) {
            char c = line[end];
            if (c == '"') {
                end = LiteralEnd(end, end > 0 && EscapedPrefix(end - 1));
            } else if (c == '\'' || c == ':' || Opener(end) || RemarkAt(end) ||
                       ContinuationAt(end)) {
                break;
            } else {
                ++end;
            }
        }
        std::string_view items = TrimBlanks(line.substr(pos, end - pos));
        tokens.push_back(std::string(kDataToken) + std::string(items));
        std::size_t itemsBegin = std::size_t(items.begin() - line.begin());
        std::size_t itemsEnd = itemsBegin + items.size();
        if (start)
            Piece(*start, items.empty() ? *start + 4 : itemsEnd, PieceKind::Literal);
        else if (!items.empty())
            Piece(itemsBegin, itemsEnd, PieceKind::Literal);
        pos = end;
        if (end < line.size() && ContinuationAt(end)) {
            ++pos;
            Continuation(end, kItemsGoOn);
        }
    }

    // A "_" that no name character follows joins the next line to this statement; the rest of
    // the line is not read.
    void Continuation(std::size_t start, std::string_view token = "_") {
        Token(start, std::string(token));
        std::size_t next = pos;
        while (IsBlank(At(next)))
            ++next;
        if (next < line.size())
            Comment(next);
        continued = true;
        pos = line.size();
    }

    void Operator() {
        static const char* const kLong[] = {"...", "<>", "<=", ">=", "->", "+=", "-=", "*=",
                                            "/=", "\\=", "^=", "&=", "=>"};
        std::size_t start = pos;
        for (const char* op : kLong) {
            if (op[0] != line[pos])
                continue;
            std::size_t n = std::strlen(op);
            // "=>" is one token, also after the operator of a compound assignment ("+=>").
            if (n == 2 && op[1] == '=' && op[0] != '<' && op[0] != '>' && At(pos + 2) == '>')
                continue;
            if (line.compare(pos, n, op) == 0) {
                pos += n;
                Token(start, op);
                return;
            }
        }
        ++pos;
        Token(start, std::string(1, line[start]));
    }

    bool StartsNumber() const {
        char c = line[pos];
        char before = pos > 0 ? line[pos - 1] : ' ';
        if (IsDigit(c))
            return true;
        if (c == '.' && IsDigit(At(pos + 1)))
            return !IsNameChar(before) && before != ')' && before != ']';
        return c == '&' && At(pos + 1) != '\0' && std::strchr("hHoObB", At(pos + 1)) &&
               std::isxdigit(static_cast<unsigned char>(At(pos + 2)));
    }

    void Read() {
        if (blockDepth == 0 && DataItemsGoOn(tokens))
            DataItems(std::nullopt);
        while (pos < line.size()) {
            if (blockDepth > 0) {
                BlockComment(pos);
                continue;
            }
            char c = line[pos];
            if (IsBlank(c)) {
                ++pos;
            } else if (Opener(pos)) {
                std::size_t start = pos;
                ++blockDepth;
                pos += 2;
                BlockComment(start);
            } else if (c == '\'') {
                Comment(pos);
            } else if (c == '"') {
                Literal(pos, false);
            } else if ((c == '!' || c == '$') && At(pos + 1) == '"' &&
                       (pos == 0 || !IsNameChar(line[pos - 1]))) {
                ++pos;
                Literal(pos - 1, c == '!');
            } else if (StartsNumber()) {
                Number();
            } else if (IsNameStart(c) || (c == '#' && IsNameStart(At(pos + 1)))) {
                Word();
            } else {
                Operator();
            }
        }
    }
};

}  // namespace

bool IsAssigningOperatorWord(std::string_view word) {
    for (std::string_view op : {"MOD", "SHL", "SHR", "AND", "OR", "XOR", "EQV", "IMP"})
        if (EqualsNoCase(word, op))
            return true;
    return false;
}

bool DataItemsGoOn(const std::vector<std::string>& tokens) {
    return !tokens.empty() && tokens.back() == kItemsGoOn;
}

void BeginContinuedLine(std::vector<std::string>& tokens, const LineReadState& state) {
    if (state.continuing)
        tokens.emplace_back(state.dataItems ? kItemsGoOn : "_");
}

bool ReadBasicLine(std::string_view line, int& blockDepth, std::vector<std::string>& tokens,
                   std::vector<std::string>& comments, std::vector<LinePiece>* pieces) {
    LineReader reader{line, tokens, comments, blockDepth, pieces};
    reader.Read();
    return reader.continued;
}

const std::vector<LinePiece>& LinePieceReader::Read(std::string_view line, LineReadState& state) {
    tokens_.clear();
    comments_.clear();
    pieces_.clear();
    BeginContinuedLine(tokens_, state);
    bool continued = ReadBasicLine(line, state.blockDepth, tokens_, comments_, &pieces_);
    state.continuing = !tokens_.empty() && (continued || state.blockDepth > 0);
    state.dataItems = continued && DataItemsGoOn(tokens_);
    return pieces_;
}

bool LinesReadAlike(std::string_view a, std::string_view b, const LineReadState& state) {
    std::vector<std::string> tokensA, tokensB, commentsA, commentsB;
    BeginContinuedLine(tokensA, state);
    BeginContinuedLine(tokensB, state);
    int depthA = state.blockDepth, depthB = state.blockDepth;
    bool continuesA = ReadBasicLine(a, depthA, tokensA, commentsA);
    bool continuesB = ReadBasicLine(b, depthB, tokensB, commentsB);
    return continuesA == continuesB && depthA == depthB && tokensA == tokensB &&
           commentsA == commentsB;
}
