// Cutting a source line into tokens: words, separator characters, whole string literals and the
// comment. Pieces that FreeBASIC reads as one token stay one token here: numbers with a decimal
// point or an exponent, compound assignments, a string with its "!" or "$" prefix.
#include "editing/formatter.h"
#include "editing/basic_reader.h"
#include "editing/formatter_text.h"

#include <cstring>

namespace {

constexpr char kSeparators[] = ",\\=+-/^)(:[];><.";
bool IsSeparator(char c) { return c != '\0' && std::strchr(kSeparators, c) != nullptr; }

// The number-like text that ends the word, dots included ("25.E" of "x=25.E").
std::string_view TrailingNumberText(std::string_view word) {
    std::size_t start = word.size();
    while (start > 0 && (IsNameChar(word[start - 1]) || word[start - 1] == '.'))
        --start;
    return word.substr(start);
}

bool AllDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

// "12e", "1.5D", ".5E": a number whose exponent sign comes next.
bool AwaitsExponentSign(std::string_view pending) {
    if (pending.size() < 2 || !(IsDigit(pending[0]) || pending[0] == '.'))
        return false;
    char last = UpperAsciiChar(pending.back());
    if (last != 'E' && last != 'D')
        return false;
    for (char c : pending.substr(0, pending.size() - 1))
        if (!IsDigit(c) && c != '.')
            return false;
    return true;
}

// The tokenizer state: the tokens so far, the pending word and whether a blank came before it.
struct Scan {
    std::string_view line;
    TokenizedLine& out;
    std::string pending;
    bool blank = false;         // a blank since the last token
    bool pendingBlank = false;  // a blank right before the pending word

    void Push(std::string text, TokenKind kind) {
        out.slots.push_back({std::move(text), kind, blank});
        blank = false;
    }
    void Append(char c) {
        if (pending.empty())
            pendingBlank = blank;
        pending += c;
    }
};

// Ends the pending word, when there is one.
void FlushLineToken(Scan& scan) {
    if (scan.pending.empty())
        return;
    scan.out.slots.push_back({std::move(scan.pending), TokenKind::Word, scan.pendingBlank});
    scan.pending.clear();
    scan.blank = false;
}

bool StartsStatement(const Scan& scan) {
    return scan.out.slots.size() == 1 || scan.out.slots.back().text == ":";
}

// Right after ")" or "]", a dot is a member access even before a digit: "a(1).5" is no number.
bool AfterCloser(const Scan& scan) {
    const LineToken& before = scan.out.slots.back();
    return !scan.blank && scan.out.slots.size() > 1 && before.kind == TokenKind::Separator &&
           (before.text == ")" || before.text == "]");
}

// A separator that belongs to the word or token before it; true when it was taken.
bool JoinSeparator(Scan& scan, std::size_t i) {
    char c = scan.line[i];
    char next = i + 1 < scan.line.size() ? scan.line[i + 1] : '\0';
    std::string& pending = scan.pending;
    if (c == '.' && (AllDigits(pending) || (pending.empty() && IsDigit(next) && !AfterCloser(scan)))) {
        scan.Append(c);
        return true;
    }
    if ((c == '-' || c == '+') && IsDigit(next) &&
        (AwaitsExponentSign(TrailingName(pending)) || AwaitsExponentSign(TrailingNumberText(pending)))) {
        scan.Append(c);
        return true;
    }
    if (c != '=' || (i > 0 && IsBlank(scan.line[i - 1])))
        return false;
    if (!pending.empty()) {
        char last = pending.back();
        if (last == '*' || last == '&' || IsAssigningOperatorWord(TrailingName(pending))) {
            pending += c;
            FlushLineToken(scan);
            return true;
        }
        return false;
    }
    LineToken& before = scan.out.slots.back();
    if (scan.out.slots.size() > 1 && before.kind == TokenKind::Separator &&
        (before.text == "/" || before.text == "\\" || before.text == "^")) {
        before.text += c;
        before.kind = TokenKind::Word;
        return true;
    }
    return false;
}

// A REM statement is a comment: its text, from the REM at `i` back, stays as written.
bool TakesRemark(Scan& scan, std::size_t i) {
    if (!EqualsNoCase(scan.pending, "REM") || !StartsStatement(scan))
        return false;
    std::size_t start = i - scan.pending.size();
    scan.pending.clear();
    scan.blank = scan.pendingBlank;
    scan.Push(std::string(scan.line.substr(start)), TokenKind::Remark);
    return true;
}

void ScanCode(Scan& scan) {
    std::string_view line = scan.line;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // REM before anything that no name goes on with, "REM'", "REM/" and "REM%" too, stays
        // as written.
        if (!IsNameChar(c) && TakesRemark(scan, i))
            return;
        if (c == '"') {
            std::string prefix;
            if (scan.pending == "!" || scan.pending == "$")
                prefix.swap(scan.pending);
            else
                FlushLineToken(scan);
            std::size_t end = StringLiteralEnd(line, i, prefix == "!");
            bool blank = prefix.empty() ? scan.blank : scan.pendingBlank;
            scan.out.slots.push_back({prefix + std::string(line.substr(i, end - i)),
                                      TokenKind::String, blank});
            scan.blank = false;
            i = end - 1;
        } else if (c == '\'') {
            FlushLineToken(scan);
            scan.Push(std::string(line.substr(i)), TokenKind::Comment);
            return;
        } else if (IsBlank(c) || IsSeparator(c)) {
            if (IsSeparator(c) && JoinSeparator(scan, i))
                continue;
            FlushLineToken(scan);
            if (IsBlank(c))
                scan.blank = true;
            else
                scan.Push(std::string(1, c), TokenKind::Separator);
        } else {
            scan.Append(c);
        }
    }
    FlushLineToken(scan);
}

// "REM =====" gives a comment rule of 79 of that character; any other REM line its text.
std::string RemarkLine(std::string_view trimmed) {
    std::string_view rest = TrimBlanks(trimmed.substr(4));
    static constexpr std::string_view kRuleCharacters = "\xA7@~#=-.";
    if (!rest.empty() && kRuleCharacters.find(rest[0]) != std::string_view::npos &&
        rest.find_first_not_of(rest[0]) == std::string_view::npos)
        return "'" + std::string(79, rest[0]);
    // "'" right before a "/" would read as the end of a block comment.
    return (!rest.empty() && rest[0] == '/' ? "' " : "'") + std::string(rest);
}

// After a keyword: a byte that no name or type suffix takes ("DATA,1" is a DATA statement).
bool EndsWord(char c) {
    return !IsNameChar(c) &&
           std::string_view("%&!#$").find(c) == std::string_view::npos;
}

bool BeginsWithWord(std::string_view text, std::string_view upperWord) {
    return StartsWithNoCase(text, upperWord) &&
           (text.size() == upperWord.size() || IsBlank(text[upperWord.size()]));
}

}  // namespace

TokenizedLine TokenizeSourceLine(std::string_view line, FormatterOptions& options) {
    TokenizedLine result;
    std::string_view trimmed = TrimBlanks(line);
    auto whole = [&](std::string text, LineKind kind) {
        result.slots.push_back({std::move(text), TokenKind::Word, false});
        result.count = 1;
        result.kind = kind;
        return result;
    };
    if (trimmed.empty())
        return whole(std::string(), LineKind::Code);
    if (trimmed[0] == '\'')
        return whole(std::string(trimmed), LineKind::Comment);
    // DATA items may be unquoted text, so the line stays as written.
    if (StartsWithNoCase(trimmed, "DATA") && trimmed.size() > 4 && EndsWord(trimmed[4]))
        return whole(std::string(trimmed), LineKind::Data);
    // Continuing a statement, REM stays as written: it is no comment line there.
    if (!options.Continued && BeginsWithWord(trimmed, "REM") && trimmed.size() > 3 &&
        trimmed[3] == ' ')
        return whole(RemarkLine(trimmed), LineKind::Comment);

    // Scanned with its trailing blanks: they belong to a string literal left open at the end.
    Scan scan{line.substr(line.find_first_not_of(" \t")), result};
    ScanCode(scan);
    // An "=" in the trailing comment does not count: the comment may move above the line.
    options.HasEquals = false;
    for (std::size_t j = 1; j < result.slots.size(); ++j)
        if (result.slots[j].kind != TokenKind::Comment &&
            result.slots[j].text.find('=') != std::string::npos)
            options.HasEquals = true;
    // A REM statement stays as written, blanks too: "REM" against a quote reads as a string.
    LineToken& lastToken = result.slots.back();
    if (lastToken.kind == TokenKind::Comment)
        TrimRightBlanks(lastToken.text);
    result.count = int(result.slots.size()) - 1;
    // A lone "_" as the last code token continues the statement, a comment after it or not.
    int last = result.count;
    if (last > 0 && result.slots[last].kind == TokenKind::Comment)
        --last;
    // "\x01_" too: a byte that no name holds ends the word before the "_".
    options.Continued = last > 0 && TrailingName(result.slots[last].text) == "_";
    return result;
}

bool LineLacksBlockEnd(const TokenizedLine& line, std::string_view word, int count) {
    for (int j = 2; j <= count && j < int(line.slots.size()); ++j)
        if (EqualsNoCase(TrimBlanks(line.slots[j].text), UpperAscii(word)))
            return false;
    return true;
}
