// Reading a source the way FreeBASIC's lexer does: numbers with exponents, names with their type
// suffix, two-character operators and compound assignments, escaped strings, a macro name that
// "(" follows directly, REM and apostrophe comments, nested block comments, "_" continuations.
#include "editing/formatter_check.h"
#include "editing/formatter_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }

// Reads one line from pos on and appends to buffers the caller owns. The block-comment depth and
// the tokens of an unfinished statement therefore outlive the reader, and each line gets a new
// one.
struct LineReader {
    std::string_view line;
    std::size_t pos = 0;
    std::vector<std::string>& tokens;
    std::vector<std::string>& comments;
    int& blockDepth;
    bool continued = false;

    char At(std::size_t i) const { return i < line.size() ? line[i] : '\0'; }
    bool Opener(std::size_t i) const { return line[i] == '/' && At(i + 1) == '\''; }
    bool Closer(std::size_t i) const { return line[i] == '\'' && At(i + 1) == '/'; }
    // After a continued line the last token is "_", so REM or DATA at the head of the next line is
    // read as a plain word.
    bool AtStatementStart() const {
        return tokens.empty() || std::string_view(tokens.back()) == ":";
    }
    void Comment(std::string_view text) { comments.emplace_back(TrimRightBlanks(text)); }

    // Expects the depth to be above zero already. Stops behind the closer that brings it to 0, or
    // at the line end, so a long comment is stored line by line. In "/' a '/ b" the entry is " a
    // '/" and reading goes on at " b".
    void BlockComment() {
        std::size_t start = pos;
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
        comments.emplace_back(line.substr(start, pos - start));
    }

    // pos is at the opening quote; start is one less when a ! or $ prefix belongs to the token. A
    // doubled quote stays inside, so "a""b" is one token, and with escaped set a backslash takes
    // the next character with it.
    void Literal(std::size_t start, bool escaped) {
        std::size_t i = pos + 1;
        for (; i < line.size(); ++i) {
            if (escaped && line[i] == '\\') {
                ++i;
            } else if (line[i] == '"') {
                if (At(i + 1) != '"')
                    break;
                ++i;
            }
        }
        // An unclosed literal runs to the line end. A final backslash can leave i one past the
        // size, hence the clamp.
        pos = i < line.size() ? i + 1 : line.size();
        tokens.emplace_back(line.substr(start, pos - start));
    }

    void Number() {
        std::size_t start = pos;
        if (line[pos] == '&') {
            pos += 2;
        } else {
            while (IsDigit(At(pos)) || At(pos) == '.')
                ++pos;
            // In 2.5E+3 the digit loop stops at E, sign becomes the index of the 3, and pos jumps
            // there, so the whole is one token. Without a digit after it, the + or - is left to be
            // an operator.
            char e = char(std::toupper(static_cast<unsigned char>(At(pos))));
            std::size_t sign = (At(pos + 1) == '+' || At(pos + 1) == '-') ? pos + 2 : pos + 1;
            if ((e == 'E' || e == 'D') && IsDigit(At(sign)))
                pos = sign;
        }
        // strchr also finds the terminating '\0', so without the test for it this loop would not
        // stop at the line end.
        while (IsNameChar(At(pos)) || (At(pos) != '\0' && std::strchr("%&!#$", At(pos))))
            ++pos;
        tokens.push_back(UpperAscii(line.substr(start, pos - start)));
    }

    // A name, a keyword or a preprocessor word; REM and DATA take the rest of the line.
    void Word() {
        std::size_t start = pos;
        if (line[pos] == '#')
            ++pos;
        while (IsNameChar(At(pos)))
            ++pos;
        // A suffix joins the name (s$), but not right before a quote: a&"b" has to read as A, &
        // and the literal.
        if (At(pos) != '\0' && std::strchr("%&!#$", At(pos)) && At(pos + 1) != '"')
            ++pos;
        std::string word = UpperAscii(line.substr(start, pos - start));
        const std::string_view w = word;
        if (w == "REM" && AtStatementStart() && (pos == line.size() || IsBlank(At(pos)))) {
            Comment(line.substr(start));
            pos = line.size();
            return;
        }
        if (w == "DATA" && AtStatementStart()) {
            tokens.push_back(word + " " + std::string(TrimBlanks(line.substr(pos))));
            pos = line.size();
            return;
        }
        if (w == "_" && ContinuesHere())
            return;
        static const char* const kAssigningWords[] = {"MOD", "SHL", "SHR", "AND", "OR",
                                                      "XOR", "EQV", "IMP"};
        // A blank matters here: #define SQR(x) gives the token SQR( while #define MAX (a) gives
        // MAX and then a separate parenthesis. Likewise t Mod= 7 gives MOD= as one token.
        bool macroName = tokens.size() == 1 && tokens[0] == "#DEFINE";
        if ((macroName && At(pos) == '(') ||
            (At(pos) == '=' && std::find(std::begin(kAssigningWords), std::end(kAssigningWords),
                                         word) != std::end(kAssigningWords)))
            word += line[pos++];
        tokens.push_back(word);
    }

    // "_" followed by nothing but blanks or a comment joins the next line to this statement.
    bool ContinuesHere() {
        std::size_t next = pos;
        while (IsBlank(At(next)))
            ++next;
        if (next < line.size() && line[next] != '\'')
            return false;
        if (next < line.size())
            Comment(line.substr(next));
        tokens.push_back("_");
        continued = true;
        pos = line.size();
        return true;
    }

    void Operator() {
        static const char* const kLong[] = {"...", "<>", "<=", ">=", "->", "+=", "-=", "*=",
                                            "/=", "\\=", "^=", "&=", "=>"};
        // compare clips at the line end, so a short tail just fails to match. What matches no
        // entry is taken as one character, which keeps Read moving forward.
        for (const char* op : kLong) {
            if (op[0] != line[pos])
                continue;
            std::size_t n = std::strlen(op);
            if (line.compare(pos, n, op) == 0) {
                tokens.emplace_back(op);
                pos += n;
                return;
            }
        }
        tokens.emplace_back(1, line[pos++]);
    }

    bool StartsNumber() const {
        char c = line[pos];
        char before = pos > 0 ? line[pos - 1] : ' ';
        if (IsDigit(c))
            return true;
        // .5 is a number at the line start or after a blank or an operator; after a name, ) or ]
        // the dot is left to Operator as member access.
        if (c == '.' && IsDigit(At(pos + 1)))
            return !IsNameChar(before) && before != ')' && before != ']';
        return c == '&' && At(pos + 1) != '\0' && std::strchr("hHoObB", At(pos + 1)) &&
               std::isxdigit(static_cast<unsigned char>(At(pos + 2)));
    }

    void Read() {
        while (pos < line.size()) {
            if (blockDepth > 0) {
                BlockComment();
                continue;
            }
            char c = line[pos];
            if (IsBlank(c)) {
                ++pos;
            } else if (Opener(pos)) {
                ++blockDepth;
                pos += 2;
                BlockComment();
            } else if (c == '\'') {
                Comment(line.substr(pos));
                pos = line.size();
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

// Lines end at CR LF, CR or LF; a statement ends at a line end that no "_" continues and that
// no block comment spans. The entries of `statements` are reused from its start (their token
// buffers kept), so a caller that reads many short texts allocates little; returns how many
// statements were read. `continuing`: the text goes on with a statement begun before it (marked
// by a leading "_").
std::size_t ReadSourceLinesInto(std::string_view text, bool continuing,
                                std::vector<ReadStatement>& statements,
                                std::vector<std::string>& comments) {
    std::size_t count = 0;
    auto current = [&]() -> ReadStatement& {
        if (count == statements.size())
            statements.emplace_back();
        return statements[count];
    };
    current().tokens.clear();
    if (continuing)
        current().tokens.emplace_back("_");
    int blockDepth = 0;
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        if (end == text.size())
            end = std::string_view::npos;
        std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos
                                                                                 : end - start);
        // CR LF is skipped as a pair; stepping over the CR alone would count an empty line between
        // the two and shift the line numbers.
        start = end == std::string_view::npos ? text.size()
                : text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        ++lineNumber;
        ReadStatement& statement = current();
        // Lines with only blanks or comments add no tokens, so the number is set again until the
        // first token arrives.
        if (statement.tokens.empty())
            statement.line = lineNumber;
        LineReader reader{line, 0, statement.tokens, comments, blockDepth};
        reader.Read();
        // "t = t + _" followed by "2" stays one entry, T = T + _ 2. A ":" is merely a token and
        // opens no new entry.
        if (reader.continued || blockDepth > 0 || statement.tokens.empty())
            continue;
        ++count;
        current().tokens.clear();
    }
    // Text that stops after a "_" or inside an open block comment still yields its last tokens.
    if (!current().tokens.empty())
        ++count;
    return count;
}

SourceReading ReadSourceLines(std::string_view text, bool continuing) {
    SourceReading reading;
    // Cuts the spare entry that is opened after each finished statement.
    reading.statements.resize(
        ReadSourceLinesInto(text, continuing, reading.statements, reading.comments));
    return reading;
}

bool ReadLineContinues(std::string_view line, int& blockDepth, bool continuing) {
    std::vector<std::string> tokens;
    std::vector<std::string> comments;
    // The mark can change the answer: "REM a _" at a statement start is a comment and continues
    // nothing, but inside a statement it is read as words and its "_" continues.
    if (continuing)
        tokens.emplace_back("_");
    LineReader reader{line, 0, tokens, comments, blockDepth};
    reader.Read();
    return reader.continued;
}

std::vector<std::string> ReadCodeTokens(std::string_view line) {
    std::vector<std::string> tokens;
    std::vector<std::string> comments;
    int depth = 0;
    LineReader reader{line, 0, tokens, comments, depth};
    reader.Read();
    return tokens;
}
