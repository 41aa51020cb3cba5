// Building one output line from its tokens: the spacing rules, the indentation table, the
// equate alignment and the comment column.
#include "editing/formatter.h"
#include "editing/formatter_text.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

using Words = std::initializer_list<std::string_view>;

bool IsOneOf(std::string_view upper, Words words) {
    for (std::string_view word : words)
        if (upper == word)
            return true;
    return false;
}

// After these a "(" keeps its blank: the parenthesis opens an operand.
bool IsOperatorToken(std::string_view p) {
    return p.empty() || IsOneOf(p, {"+", "-", "*", "/", "\\", "=", ">", "<"}) ||
           (p.size() > 1 && p.back() == '=');
}

bool IsWordCharacter(char c) {
    return !IsBlank(c) && std::strchr(",\\=+-/^)(:[];><.'", c) == nullptr;
}

struct LineState {
    TokenizedLine& line;
    FormatterOptions& o;
    std::string out;
    int a = 0;  // change of Indent after this line
    bool asmLine = false;

    std::vector<std::string> upper;  // each token upper-cased, slots 0 to count + 1

    const LineToken& Slot(int j) const { return line.slots[j]; }
    const std::string& Upper(int j) const {
        return upper[std::size_t(j >= 1 && j <= line.count ? j : 0)];
    }
    std::size_t kept = 0;  // the end of the last string literal: its own blanks stay
    void Trim() {
        while (out.size() > kept && IsBlank(out.back()))
            out.pop_back();
    }
    bool InAsm() const { return asmLine || o.InAsmBlock; }
};

void ApplySpacing(LineState& s, int j, std::string_view T, std::string_view p) {
    if (T.size() != 1)
        return;
    const LineToken& token = s.Slot(j);
    if (T == ":") {
        s.Trim();
        const std::string_view next = s.Upper(j + 1);
        if (s.line.count == 2 || s.InAsm() || next == "ASM" || next == "END") {
            s.a = s.o.Indent;
            s.o.Indent = 0;
        }
    } else if (T == "(" || T == "[") {
        // A blank between a macro's name and "(" says the macro takes no parameters, so the
        // "(" after the name stays as written, in an asm block too.
        bool macroName = j == 3 && (s.Upper(1) == "#DEFINE" || s.Upper(1) == "#MACRO");
        bool macroBody = macroName && token.blankBefore;
        if (macroName && !macroBody)
            s.Trim();
        else if (!IsOperatorToken(p) && !s.InAsm() && !macroBody)
            s.Trim();
        else if (s.InAsm() && !s.out.empty() && s.out.back() != ' ')
            s.out += ' ';
        if (EqualsNoCase(p, "IF") || EqualsNoCase(p, "ELSEIF"))
            s.out += ' ';
    } else if (IsOneOf(T, {")", ",", "]", ";"})) {
        s.Trim();
    } else if (T == "<" || T == ">" || T == "=") {
        // Joined only as written: "= >" is not "=>", nor "< >" "<>"; "A&=>" keeps its "=>".
        if (!token.blankBefore &&
            (p.empty() || std::string_view("<>=+-*").find(p.back()) != std::string_view::npos ||
             IsOneOf(p, {"OR", "AND"})))
            s.Trim();
    }
}

void OpenBlock(LineState& s, int amount) {
    s.a = amount;
    s.o.Indent = 0;
}

// The block keywords are words of at most 9 characters.
void ApplyIndentation(LineState& s, int j, std::string_view T) {
    if (T.size() < 2 || T.size() > 9)
        return;
    const int step = s.o.IndentStep;
    const bool first = j == 1;
    const bool last = j == s.line.count;
    const std::string_view second = s.Upper(2);
    const std::string_view next = s.Upper(j + 1);
    if (T == "THEN" && last) {
        s.a += step;
    } else if (T == "ASM") {
        if (last && !s.asmLine) {
            s.a += 2 * step;
            s.o.InAsmBlock = true;
        } else {
            s.asmLine = true;
        }
    } else if (first && second != "=" &&
               IsOneOf(T, {"SUB", "TYPE", "UNION", "TRY", "FUNCTION", "INTERFACE", "PROPERTY",
                           "NAMESPACE", "SCOPE", "ENUM", "WITH"})) {
        OpenBlock(s, step);
    } else if (first && T == "CLASS") {
        if (second != "METHOD")
            ++s.o.ClassDepth;
        if (second != "=")
            s.a += step;
    } else if (first && T == "METHOD" && s.o.ClassDepth > 0) {
        s.a += step;
    } else if (first && ((T == "FOR" && LineLacksBlockEnd(s.line, "NEXT", s.line.count)) ||
                         (T == "WHILE" && LineLacksBlockEnd(s.line, "WEND", s.line.count)) ||
                         (T == "DO" && LineLacksBlockEnd(s.line, "LOOP", s.line.count)))) {
        s.a += step;
    } else if (first && T == "MACRO" && (second == "FUNCTION" || !s.o.HasEquals)) {
        s.a += step;
    } else if (first && T == "CALLBACK" && second == "FUNCTION") {
        OpenBlock(s, step);
    } else if (first && T == "SELECT") {
        s.a += 2 * step;
    } else if (IsOneOf(T, {"#IF", "#ELSEIF", "#ELSE", "#ENDIF"})) {
        s.a = s.o.Indent;
        s.o.Indent = 0;
    } else if (T == "ELSEIF" || T == "ENDIF") {
        s.o.Indent -= step;
    } else if (first && (T == "ELSE" || T == "CASE")) {
        s.a += step;
        s.o.Indent -= step;
    } else if (T == "END") {
        if (IsOneOf(next, {"IF", "MACRO", "METHOD", "FUNCTION", "SUB", "INTERFACE", "PROPERTY",
                           "TYPE", "UNION", "TRY", "NAMESPACE", "SCOPE", "ENUM", "WITH"})) {
            s.o.Indent -= step;
        } else if (next == "CLASS") {
            --s.o.ClassDepth;
            s.a = 0;
            s.o.Indent -= step;
        } else if (next == "SELECT") {
            s.o.Indent -= 2 * step;
        } else if (next == "ASM") {
            s.o.Indent -= 2 * step;
            s.o.InAsmBlock = false;
            s.asmLine = true;
            s.a = 0;
        }
    } else if (first && IsOneOf(T, {"WEND", "NEXT", "LOOP"})) {
        s.a = 0;
        s.o.Indent -= step;
    }
}

void AppendToken(LineState& s, const LineToken& token, std::string_view t, std::string_view p) {
    if (t == "." && token.kind == TokenKind::Separator) {
        // "Print .x" inside WITH: joined, the member would become part of the word before.
        if (!(token.blankBefore && !s.out.empty() && p != "(" && p != "["))
            s.Trim();
        else if (s.out.back() == '.')
            s.out += ' ';  // ". ." is not ".."
        s.out += '.';
        return;
    }
    if (p.empty() || p == "(" || p == "[")
        s.Trim();
    // What stood apart from a lone "." stays apart: joined, "8. .A" or ". 5" would read as
    // other numbers or members.
    if (p == "." && token.blankBefore && !s.out.empty() && s.out.back() != ' ')
        s.out += ' ';
    s.out += t;
    s.out += ' ';
}

// A comment after the code at the comment column, or on a line of its own above it.
void PlaceComment(std::string& out, const std::string& comment, std::size_t column,
                  TokenizedLine& line, int indent, bool preLineAllowed) {
    if (comment.empty())
        return;
    if (out.size() < column) {
        PadTo(out, column - 1);
        out += comment;
    } else if (preLineAllowed) {
        line.slots[0].text = std::string(std::size_t(std::max(indent, 0)), ' ') + comment;
    } else {
        out += ' ';
        out += comment;
    }
}

// A type-suffix character right before a quote could also open the literal ("!", "$"): the
// two stay joined as written.
bool SuffixAgainstQuote(std::string_view before, const LineToken& token) {
    return token.kind == TokenKind::String && !token.blankBefore && !before.empty() &&
           std::string_view("%&!#$").find(before.back()) != std::string_view::npos;
}

// "%A=>1" or "%A==1": the sign belongs to the "=", so the line is no equate.
bool JoinsTheEquals(const TokenizedLine& line) {
    if (line.count < 3 || line.slots[3].blankBefore)
        return false;
    const std::string& next = line.slots[3].text;
    return next == "<" || next == ">" || next == "=";
}

// Equates: "%NAME = value", the name padded, the value's tokens joined closely.
std::string FormatEquate(TokenizedLine& line, FormatterOptions& o, const std::string& comment,
                         bool preLineAllowed) {
    std::string out = o.UpperCaseEquates ? UpperAscii(line.slots[1].text) : line.slots[1].text;
    PadTo(out, std::size_t(std::max(o.EquateColumn - 2, 0)));
    out += " = ";
    std::size_t valueStart = out.size();
    for (int j = 3; j <= line.count; ++j) {
        std::string_view t = line.slots[j].text;
        if (line.slots[j].kind != TokenKind::String)
            t = TrimBlanks(t);
        // Two words side by side would become one, two signs written apart another operator
        // ("- >" is not "->"), and a dot written apart a number or a member ("8 ." is not "8.").
        const std::string_view signs = "<>=+-*/\\^&";
        bool twoSigns = line.slots[j].blankBefore && !t.empty() &&
                        signs.find(out.back()) != std::string_view::npos &&
                        signs.find(t.front()) != std::string_view::npos;
        bool twoWords = !t.empty() && IsWordCharacter(out.back()) &&
                        (t.front() == '"' ? !SuffixAgainstQuote(out, line.slots[j])
                                          : IsWordCharacter(t.front()));
        bool dot = line.slots[j].blankBefore && !t.empty() &&
                   (t.front() == '.' || out.back() == '.');
        if (out.size() > valueStart && !t.empty() && (twoWords || twoSigns || dot))
            out += ' ';
        out += t;
    }
    if (!comment.empty()) {
        if (out.size() + 1 < std::size_t(std::max(o.CommentColumn, 1))) {
            PadTo(out, std::size_t(o.CommentColumn - 1));
            out += TrimBlanks(comment);
        } else {
            // above the equate, where a comment line there would stand
            PlaceComment(out, std::string(TrimBlanks(comment)), 0, line, o.Indent, preLineAllowed);
        }
    }
    return out;
}

std::string FormatCodeLine(TokenizedLine& line, FormatterOptions& o, const std::string& comment,
                           bool preLineAllowed) {
    LineState s{line, o};
    // A comment moved above the line stands where a comment line there would: formatting the
    // result again leaves it in place.
    const int indentBefore = o.Indent;
    s.upper.resize(std::size_t(line.count) + 1);
    for (int j = 1; j <= line.count; ++j)
        s.upper[std::size_t(j)] = UpperAscii(line.slots[j].text);
    constexpr std::string_view kNone;
    for (int j = 1; j <= line.count; ++j) {
        const LineToken& token = line.slots[j];
        const std::string_view p = j > 1 ? std::string_view(line.slots[j - 1].text) : kNone;
        // "DIM" and what is written against it: a blank between would make a DIM line of it,
        // which the next run would refuse.
        const bool againstDim = j == 2 && !token.blankBefore && s.Upper(1) == "DIM";
        if (token.kind == TokenKind::String || token.kind == TokenKind::Remark) {
            if (p == "(" || p == "[" || SuffixAgainstQuote(p, token) || againstDim)
                s.Trim();
            s.out += token.text;
            s.kept = s.out.size();
            s.out += ' ';
            continue;
        }
        const std::string_view T = s.Upper(j);
        bool equate = !T.empty() && (T[0] == '%' || T[0] == '$') && o.UpperCaseEquates;
        ApplySpacing(s, j, T, p);
        ApplyIndentation(s, j, T);
        if (againstDim)
            s.Trim();
        AppendToken(s, token, equate ? T : std::string_view(token.text), p);
    }
    o.Indent = std::max(o.Indent, 0);
    std::string out(std::size_t(o.Indent), ' ');
    s.Trim();
    out += s.out;
    line.slots[0].text.clear();
    // A lone "_" continues the line: it keeps a blank before it. A word ending in "_" stays.
    if (line.count > 0 && line.slots[line.count].text == "_" && out.size() >= 2 &&
        out[out.size() - 2] != ' ' && out[out.size() - 2] != '_' &&
        TrimBlanks(out).front() != '#')
        out.insert(out.size() - 1, 1, ' ');
    PlaceComment(out, comment, std::size_t(std::max(o.CommentColumn, 0)), line, indentBefore,
                 preLineAllowed);
    std::string_view code = TrimBlanks(out);
    if (!code.empty() && code.front() == '#')
        out.erase(0, out.find('#'));
    o.Indent += s.a;
    return out;
}

}  // namespace

std::string FormatTokenizedLine(TokenizedLine& line, FormatterOptions& o, bool preLineAllowed) {
    if (line.kind == LineKind::Comment)
        return std::string(std::size_t(std::max(o.Indent, 0)), ' ') + line.slots[1].text;
    if (line.kind == LineKind::Data)
        return line.slots[1].text;
    std::string comment;
    if (line.count > 0 && line.slots[line.count].kind == TokenKind::Comment) {
        comment = line.slots[line.count].text;
        if (comment == "'")
            comment.clear();
        --line.count;
    }
    if (o.AlignEquates && line.count >= 2 && line.slots[1].kind == TokenKind::Word &&
        (line.slots[1].text[0] == '$' || line.slots[1].text[0] == '%') &&
        line.slots[2].text == "=" && !JoinsTheEquals(line))
        return FormatEquate(line, o, comment, preLineAllowed);
    return FormatCodeLine(line, o, comment, preLineAllowed);
}
