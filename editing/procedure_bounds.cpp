// Header and END tests on normalised lines, and the scans that stop at the first hit each way.
#include "editing/procedure_bounds.h"
#include "framework/ascii_text.h"

#include <algorithm>

namespace {

// A header form: an optional qualifier, then the procedure keyword with its blank. The assignment
// FUNCTION = value (also PROPERTY, METHOD) reuses a keyword and is no header.
struct HeaderForm {
    std::string_view qualifier;
    std::string_view keyword;
    bool assignable;
};
constexpr HeaderForm kHeaderForms[] = {
    {"", "SUB ", false},
    {"", "FUNCTION ", true},
    {"", "METHOD ", true},
    {"", "PROPERTY ", true},
    {"STATIC ", "SUB ", false},
    {"STATIC ", "FUNCTION ", false},
    {"CALLBACK ", "FUNCTION ", false},
    {"FASTPROC ", "FUNCTION ", false},
};
constexpr std::string_view kEndKinds[] = {"SUB", "FUNCTION", "METHOD", "PROPERTY", "FASTPROC"};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Runs of blanks become one blank and leading blanks go; tabs stay, so a tab-indented line is
// never a header or END line.
std::string Normalise(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += c;
    }
    return out;
}

// Where the text after the keywords begins in the test form, or npos when it is no header.
size_t HeaderRestStart(std::string_view test) {
    for (const HeaderForm& form : kHeaderForms) {
        if (!StartsWith(test, form.qualifier) ||
            !StartsWith(test.substr(form.qualifier.size()), form.keyword))
            continue;
        size_t rest = form.qualifier.size() + form.keyword.size();
        rest = std::min(test.find_first_not_of(' ', rest), test.size());
        if (form.assignable && StartsWith(test.substr(rest), "="))
            return std::string_view::npos;
        return rest;
    }
    return std::string_view::npos;
}

bool IsEndForm(std::string_view test) {
    if (!StartsWith(test, "END "))
        return false;
    std::string_view kind = test.substr(4);
    return std::any_of(std::begin(kEndKinds), std::end(kEndKinds),
                       [&](std::string_view k) { return StartsWith(kind, k); });
}

// The name is the word right after the keywords, up to a "(", a blank, a tab, a line end or a
// comment, so that trailing words (AS LONG, CONSTRUCTOR, CDECL ALIAS "x") are not taken for it.
std::string NameAt(std::string_view nameForm, size_t restStart) {
    std::string_view rest = nameForm.substr(restStart);
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    rest = rest.substr(0, rest.find_first_of("( \t\r\n'"));
    return std::string(rest.substr(0, kProcedureNameLimit));
}

struct Line {
    std::string name;  // normalised, own case
    std::string test;  // normalised, upper case
    explicit Line(std::string_view text) : name(Normalise(text)), test(UpperAscii(name)) {}
    size_t HeaderRest() const { return HeaderRestStart(test); }
    bool IsHeader() const { return HeaderRest() != std::string_view::npos; }
    bool IsEnd() const { return IsEndForm(test); }
};

// Between procedures (nothing or an END above, a header below) neither go-to command moves.
bool BetweenProcedures(const ProcedureBounds& b) {
    return b.startState != 1 && b.endState == 1;
}

}  // namespace

bool IsProcedureHeader(std::string_view line) {
    return Line(line).IsHeader();
}

bool IsProcedureEnd(std::string_view line) {
    return Line(line).IsEnd();
}

// The name of a header line; empty for any other line.
std::string ProcedureName(std::string_view headerLine) {
    Line line(headerLine);
    size_t rest = line.HeaderRest();
    return rest == std::string_view::npos ? std::string() : NameAt(line.name, rest);
}

// Upward a header wins over an END line of the same line, downward the END line wins; a line that
// is a header is not tested as an END line. Each scan stops at its first hit.
ProcedureBounds FindProcedureBounds(const LineSource& lines, int caretLine) {
    ProcedureBounds b;
    const int count = lines.LineCount();
    b.endLine = count;
    Line caret(lines.LineText(caretLine));
    if (size_t rest = caret.HeaderRest(); rest != std::string_view::npos) {
        b.startState = 1;
        b.startLine = caretLine;
        b.name = NameAt(caret.name, rest);
    } else if (caret.IsEnd()) {
        b.endState = 2;
        b.endLine = caretLine;
    }
    for (int i = caretLine - 1; b.startState == 0 && i >= 0; --i) {
        Line line(lines.LineText(i));
        if (size_t rest = line.HeaderRest(); rest != std::string_view::npos) {
            b.startState = 1;
            b.startLine = i;
            b.name = NameAt(line.name, rest);
        } else if (line.IsEnd()) {
            b.startState = 2;
            b.startLine = i;
        }
    }
    for (int i = caretLine + 1; b.endState == 0 && i < count; ++i) {
        Line line(lines.LineText(i));
        if (line.IsEnd())
            b.endState = 2;
        else if (line.IsHeader())
            b.endState = 1;
        if (b.endState != 0)
            b.endLine = i;
    }
    return b;
}

ProcedureJump ProcedureStartJump(const ProcedureBounds& b) {
    if (BetweenProcedures(b))
        return {};
    if (b.startState == 1)
        return {b.startLine, 0};
    return {b.startLine + 1, kNoProcedureStartText};
}

ProcedureJump ProcedureEndJump(const ProcedureBounds& b) {
    if (BetweenProcedures(b))
        return {};
    if (b.endState == 2)
        return {b.endLine, 0};
    return {std::max(b.endLine - 1, 0), kNoProcedureEndText};
}

// The nearest header above the caret line, or -1.
int PreviousProcedureHeader(const LineSource& lines, int caretLine) {
    for (int i = caretLine - 1; i >= 0; --i)
        if (IsProcedureHeader(lines.LineText(i)))
            return i;
    return -1;
}

// The nearest END line below the caret line, or -1; headers are not looked at.
int NextProcedureEnd(const LineSource& lines, int caretLine) {
    const int count = lines.LineCount();
    for (int i = caretLine + 1; i < count; ++i)
        if (IsProcedureEnd(lines.LineText(i)))
            return i;
    return -1;
}
