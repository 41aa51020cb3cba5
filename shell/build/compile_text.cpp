// Byte-text helpers of the build rules. Case folding is ASCII only: the words compared are
// option names and file endings, never user text in another script.
#include "shell/build/compile_text.h"

#include "framework/tool_record.h"

namespace buildtext {

namespace {

// Bytes outside a to z come back unchanged, so accented letters of the code page match only
// themselves.
char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The length test comes first: the loop indexes b by the size of a.
bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperChar(a[i]) != UpperChar(b[i]))
            return false;
    return true;
}

// A tab ends an option word just as a blank does.
bool IsOptionSeparator(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
    // The size test must stay in front: with a text shorter than the ending, the unsigned
    // subtraction would wrap around.
    return text.size() >= ending.size() && SameNoCase(text.substr(text.size() - ending.size()), ending);
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && SameNoCase(text.substr(0, start.size()), start);
}

// An empty word is never found, unlike with std::string_view::find, and FindOptionNoCase inherits
// this for an empty option.
size_t FindNoCase(std::string_view text, std::string_view word, size_t from) {
    if (word.empty() || text.size() < word.size())
        return std::string_view::npos;
    for (size_t i = from; i + word.size() <= text.size(); ++i)
        if (SameNoCase(text.substr(i, word.size()), word))
            return i;
    return std::string_view::npos;
}

std::string TrimChars(std::string_view text, std::string_view chars) {
    size_t first = text.find_first_not_of(chars);
    if (first == std::string_view::npos)
        return {};
    // Some character outside the set exists by now, so this search cannot fail.
    size_t last = text.find_last_not_of(chars);
    return std::string(text.substr(first, last - first + 1));
}

std::string TrimBlanks(std::string_view text) { return TrimSpaces(text); }

std::string TrimRightChars(std::string_view text, std::string_view chars) {
    size_t last = text.find_last_not_of(chars);
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern would match at start again and again without moving on, so the loop would
    // never end.
    if (from.empty())
        return std::string(text);
    std::string out;
    size_t start = 0;
    // Searches the source text, not the result, so inserted text is never matched again: with two
    // blanks replaced by one, three blanks become two.
    for (size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, start)) {
        out.append(text.substr(start, hit - start)).append(to);
        start = hit + from.size();
    }
    out.append(text.substr(start));
    return out;
}

// One pass, as the rules ask: four blanks become two.
std::string CollapseDoubleBlanks(std::string_view text) { return ReplaceAll(text, "  ", " "); }

bool HoldsAnyOf(std::string_view text, std::string_view chars) {
    return text.find_first_of(chars) != std::string_view::npos;
}

// Leading blanks, then decimal digits; no digits give 0.
int LeadingNumber(std::string_view text) {
    // A text of blanks alone gives npos here, which fails the loop's size test and leaves 0.
    size_t i = text.find_first_not_of(' ');
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value < 1000000000)
            value = value * 10 + (text[i] - '0');
    return value > 2147483647 ? 2147483647 : static_cast<int>(value);
}

// At LF, each line losing its CR: CR LF text and LF-only text split alike.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // The views point into the caller's text, which must outlive them. Empty text gives one empty
    // line, and a final LF gives an empty last line.
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

size_t FindOptionNoCase(std::string_view options, std::string_view option, size_t from) {
    // Retries one character further after a partial word: for "-V" in "-vec -v", the hit at 0
    // fails because "e" follows, and the hit at 5 ends the text and is returned.
    for (size_t hit = FindNoCase(options, option, from); hit != std::string_view::npos;
         hit = FindNoCase(options, option, hit + 1)) {
        size_t end = hit + option.size();
        // Testing for position 0 first keeps the look at the preceding character inside the text.
        bool startsWord = hit == 0 || IsOptionSeparator(options[hit - 1]);
        bool endsWord = end == options.size() || IsOptionSeparator(options[end]);
        if (startsWord && endsWord)
            return hit;
    }
    return std::string_view::npos;
}

bool HoldsOption(std::string_view options, std::string_view option) {
    return FindOptionNoCase(options, option) != std::string_view::npos;
}

}  // namespace buildtext
