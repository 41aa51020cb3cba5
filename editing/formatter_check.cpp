// Comparing two readings of a source: DIM statements one declaration per variable, comments as
// the formatter may leave them (REM as an apostrophe comment, rule lines of 79 characters, a
// lone apostrophe gone), then statement by statement and comment by comment.
#include "editing/formatter_check.h"
#include "editing/formatter_text.h"

#include <algorithm>

// Decides whether a formatter run kept the meaning of a source by reading the text before and
// after into statements and comments, bringing both readings to a common form and comparing them
// in order. A whole-text comparison expands DIM statements and canonicalises comments before it
// looks for the first difference, and describes that difference as text. The line check does the
// same for one line and what was written for it, but expands statements only when a DIM is
// involved. Statement line numbers serve the messages and never decide equality.
SourceReading ReadSourceLines(std::string_view text, const LineReadState& from);
std::size_t ReadSourceLinesInto(std::string_view text, const LineReadState& from,
                                std::vector<ReadStatement>& statements,
                                std::vector<std::string>& comments);

namespace {

using Tokens = std::vector<std::string>;

bool Opens(const std::string& t) {
    return t.size() == 1 && (t[0] == '(' || t[0] == '[' || t[0] == '{');
}
bool Closes(const std::string& t) {
    return t.size() == 1 && (t[0] == ')' || t[0] == ']' || t[0] == '}');
}

// Only commas outside brackets split, so "a ( 1 , 2 ) , b" gives two items. There is at least one
// item even without tokens, which lets the caller look at items[0] unchecked.
std::vector<Tokens> SplitAtCommas(const Tokens& tokens, std::size_t from) {
    std::vector<Tokens> items(1);
    int depth = 0;
    for (std::size_t i = from; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        depth += Opens(t) ? 1 : Closes(t) ? -1 : 0;
        if (t == "," && depth == 0)
            items.emplace_back();
        else
            items.back().push_back(t);
    }
    return items;
}

// Where the first variable's name stands in "AS type name ...": before the first "(" or "=" at
// the outer level, else the last token.
std::size_t NameIndex(const Tokens& item) {
    int depth = 0;
    for (std::size_t i = 0; i < item.size(); ++i) {
        // The i > 0 test keeps i - 1 from wrapping when the item starts with "(" or "=". For
        // "INTEGER a ( 10 )" the bracket is at 2, so the name is at 1.
        if (depth == 0 && (item[i] == "(" || item[i] == "=") && i > 0)
            return i - 1;
        depth += Opens(item[i]) ? 1 : Closes(item[i]) ? -1 : 0;
    }
    return item.empty() ? 0 : item.size() - 1;
}

// "DIM [SHARED] AS type a, b" and "DIM [SHARED] a AS t, b AS u": one statement per variable.
void AddExpanded(std::vector<ReadStatement>& out, ReadStatement statement) {
    const Tokens& t = statement.tokens;
    // A statement that still holds a ":" token is passed on whole, as its commas need not all
    // belong to the DIM.
    bool colon = std::find(t.begin(), t.end(), ":") != t.end();
    if (t.empty() || t[0] != "DIM" || colon) {
        out.push_back(std::move(statement));
        return;
    }
    Tokens prefix{"DIM"};
    std::size_t at = 1;
    if (at < t.size() && t[at] == "SHARED")
        prefix.push_back(t[at++]);
    bool typed = at < t.size() && t[at] == "AS";
    if (typed)
        prefix.push_back(t[at++]);
    std::vector<Tokens> items = SplitAtCommas(t, at);
    // Only the first item carries the type, so its tokens before the name move into the prefix.
    // "DIM AS INTEGER a , b" gives the items "INTEGER a" and "b", and then "DIM AS INTEGER a" and
    // "DIM AS INTEGER b". The form "DIM a AS INTEGER" keeps its own token order and does not equal
    // "DIM AS INTEGER a".
    if (typed && !items[0].empty()) {
        std::size_t name = NameIndex(items[0]);
        prefix.insert(prefix.end(), items[0].begin(), items[0].begin() + long(name));
        items[0].erase(items[0].begin(), items[0].begin() + long(name));
    }
    for (Tokens& item : items) {
        Tokens declaration = prefix;
        declaration.insert(declaration.end(), item.begin(), item.end());
        out.push_back({std::move(declaration), statement.line});
    }
}

// REM text becomes an apostrophe comment; a REM of one repeated rule character a rule line.
std::string CanonicalComment(std::string_view comment) {
    // REM counts only as a whole word: "REMARK" comes back unchanged, as does a comment that
    // already starts with an apostrophe.
    if (comment.size() < 3 || !StartsWithNoCase(comment, "REM") ||
        (comment.size() > 3 && !IsBlank(comment[3])))
        return std::string(comment);
    std::string_view rest = TrimBlanks(comment.substr(3));
    constexpr std::string_view kRuleCharacters = "\xA7@~#=-.";
    // The length of the rule is dropped here: "REM ===" and "REM ==========" both become an
    // apostrophe followed by 79 "=".
    if (!rest.empty() && kRuleCharacters.find(rest[0]) != std::string_view::npos &&
        rest.find_first_not_of(rest[0]) == std::string_view::npos)
        return "'" + std::string(79, rest[0]);
    return (!rest.empty() && rest[0] == '/' ? "' " : "'") + std::string(rest);  // not "'/"
}

std::string Joined(const Tokens& tokens) {
    std::string text;
    for (const std::string& t : tokens)
        text += (text.empty() ? "" : " ") + t;
    return text;
}

}  // namespace

SourceReading ReadSourceForCheck(std::string_view text) {
    SourceReading raw = ReadSourceLines(text, {});
    SourceReading reading;
    for (ReadStatement& statement : raw.statements)
        AddExpanded(reading.statements, std::move(statement));
    for (const std::string& comment : raw.comments)
        if (TrimBlanks(comment) != "'")
            reading.comments.push_back(CanonicalComment(comment));
    return reading;
}

namespace {

bool ExpandsAsDim(const ReadStatement& statement) {
    return !statement.tokens.empty() && statement.tokens[0] == "DIM";
}

// The comments that the check compares: lone apostrophes left out, REM as the formatter writes it.
bool SameComments(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t i = 0, j = 0;
    for (;;) {
        while (i < a.size() && TrimBlanks(a[i]) == "'")
            ++i;
        while (j < b.size() && TrimBlanks(b[j]) == "'")
            ++j;
        // Lone apostrophes were skipped on both sides just before, so trailing ones cannot make
        // the lists differ; one side ending first means the other still has a real comment.
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        // Plain equality comes first, which spares building two canonical strings for comments
        // that did not change.
        if (a[i] != b[j] && CanonicalComment(a[i]) != CanonicalComment(b[j]))
            return false;
        ++i;
        ++j;
    }
}

}  // namespace

bool LineReadingCheck::ReadsAlike(std::string_view line, std::string_view written,
                                  const LineReadState& from) {
    before_.comments.clear();
    after_.comments.clear();
    // The statement vectors are not cleared between calls, so only the first n and m entries
    // belong to this reading; use these counts and not size(). Since before_ and after_ are
    // reused, one object cannot serve two calls at the same time.
    std::size_t n = ReadSourceLinesInto(line, from, before_.statements, before_.comments);
    std::size_t m = ReadSourceLinesInto(written, from, after_.statements, after_.comments);
    if (!SameComments(before_.comments, after_.comments))
        return false;
    bool dim = false;
    for (std::size_t i = 0; i < n; ++i)
        dim = dim || ExpandsAsDim(before_.statements[i]);
    for (std::size_t i = 0; i < m; ++i)
        dim = dim || ExpandsAsDim(after_.statements[i]);
    if (!dim) {
        // Without a DIM on either side the counts must match as they are. With one they may
        // differ: "DIM a AS LONG, b AS LONG" written as two lines has n = 1 and m = 2, yet both
        // sides expand to two declarations.
        if (n != m)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            if (before_.statements[i].tokens != after_.statements[i].tokens)
                return false;
        return true;
    }
    // DIM statements compare per declared variable.
    std::vector<ReadStatement> a, b;
    for (std::size_t i = 0; i < n; ++i)
        AddExpanded(a, before_.statements[i]);
    for (std::size_t i = 0; i < m; ++i)
        AddExpanded(b, after_.statements[i]);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].tokens != b[i].tokens)
            return false;
    return true;
}

namespace {

std::optional<std::string> FirstDifference(const SourceReading& a, const SourceReading& b) {
    std::size_t n = std::min(a.statements.size(), b.statements.size());
    // Runs one step past the shorter list so that a surplus statement is reported too. With 3
    // statements before and 4 after, i = 3 reports an empty "was" and the fourth statement as
    // "became".
    for (std::size_t i = 0; i <= n; ++i) {
        if (i == n && a.statements.size() == b.statements.size())
            break;
        if (i < n && a.statements[i].tokens == b.statements[i].tokens)
            continue;
        // The line is that of the first reading, or 0 when only the second has a statement here.
        int line = i < a.statements.size() ? a.statements[i].line : 0;
        return "line " + std::to_string(line) + ": code was \"" +
               (i < a.statements.size() ? Joined(a.statements[i].tokens) : "") +
               "\", became \"" + (i < b.statements.size() ? Joined(b.statements[i].tokens) : "") +
               "\"";
    }
    // Comments are looked at only once all statements agree. The number reported is the 1-based
    // place in the reading's comment list, not a source line.
    for (std::size_t i = 0; i < std::max(a.comments.size(), b.comments.size()); ++i) {
        if (i < a.comments.size() && i < b.comments.size() && a.comments[i] == b.comments[i])
            continue;
        return "comment " + std::to_string(i + 1) + ": was \"" +
               (i < a.comments.size() ? a.comments[i] : "") + "\", became \"" +
               (i < b.comments.size() ? b.comments[i] : "") + "\"";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindFormattingBreak(std::string_view before, std::string_view after) {
    return FirstDifference(ReadSourceForCheck(before), ReadSourceForCheck(after));
}

// Compares the plain readings, so a split DIM or a REM turned into an apostrophe comment counts as
// a change here, unlike in FindFormattingBreak.
std::optional<std::string> FindReadingChange(std::string_view before, std::string_view after) {
    return FirstDifference(ReadSourceLines(before, {}), ReadSourceLines(after, {}));
}

FileCheck CheckFormatting(std::string_view source, int indentStep) {
    // The formatter carries its indentation state in the options, so each check starts with a
    // fresh set.
    FormatterOptions options;
    options.IndentStep = indentStep;
    FormatterResult result = FormatSourceLines(source, options);
    FileCheck check{result.error, result.errorLine, std::nullopt};
    // After an error the result text is empty and comparing it would report the source's code as
    // lost. An empty brokenAt therefore means an unbroken source only when the error is None.
    if (result.error == FormatterError::None)
        check.brokenAt = FindFormattingBreak(source, result.text);
    return check;
}
