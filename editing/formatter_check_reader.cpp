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
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct LineReader {
    std::string_view line;
    std::size_t pos = 0;
    std::vector<std::string>& tokens;
    std::vector<std::string>& comments;
    int& blockDepth;
    bool continued = false;

    char At(std::size_t i) const { return i < line.size() ? line[i] : '\0'; }
    bool AtStatementStart() const { return tokens.empty() || tokens.back() == ":"; }
    void Comment(std::string_view text) { comments.emplace_back(TrimRightBlanks(text)); }

    void BlockComment() {
        std::size_t start = pos;
        while (pos < line.size() && blockDepth > 0) {
            if (line.compare(pos, 2, "/'") == 0) {
                ++blockDepth;
                pos += 2;
            } else if (line.compare(pos, 2, "'/") == 0) {
                --blockDepth;
                pos += 2;
            } else {
                ++pos;
            }
        }
        comments.emplace_back(line.substr(start, pos - start));
    }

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
            char e = char(std::toupper(static_cast<unsigned char>(At(pos))));
            std::size_t sign = (At(pos + 1) == '+' || At(pos + 1) == '-') ? pos + 2 : pos + 1;
            if ((e == 'E' || e == 'D') && IsDigit(At(sign)))
                pos = sign;
        }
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
        if (At(pos) != '\0' && std::strchr("%&!#$", At(pos)) && At(pos + 1) != '"')
            ++pos;
        std::string word = UpperAscii(line.substr(start, pos - start));
        if (word == "REM" && AtStatementStart() && (pos == line.size() || IsBlank(At(pos)))) {
            Comment(line.substr(start));
            pos = line.size();
            return;
        }
        if (word == "DATA" && AtStatementStart()) {
            tokens.push_back(word + " " + std::string(TrimBlanks(line.substr(pos))));
            pos = line.size();
            return;
        }
        if (word == "_" && ContinuesHere())
            return;
        static const char* const kAssigningWords[] = {"MOD", "SHL", "SHR", "AND", "OR",
                                                      "XOR", "EQV", "IMP"};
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
        for (const char* op : kLong) {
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
            } else if (line.compare(pos, 2, "/'") == 0) {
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
// no block comment spans.
SourceReading ReadSourceLines(std::string_view text) {
    SourceReading reading;
    std::vector<std::string> tokens;
    int blockDepth = 0;
    int startLine = 1;
    std::vector<std::string_view> lines = SplitSourceLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (tokens.empty())
            startLine = int(i) + 1;
        LineReader reader{lines[i], 0, tokens, reading.comments, blockDepth};
        reader.Read();
        if (reader.continued || blockDepth > 0 || tokens.empty())
            continue;
        reading.statements.push_back({std::move(tokens), startLine});
        tokens.clear();
    }
    if (!tokens.empty())
        reading.statements.push_back({std::move(tokens), startLine});
    return reading;
}

std::vector<std::string> ReadCodeTokens(std::string_view line) {
    std::vector<std::string> tokens;
    std::vector<std::string> comments;
    int depth = 0;
    LineReader reader{line, 0, tokens, comments, depth};
    reader.Read();
    return tokens;
}
