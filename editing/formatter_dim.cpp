// DIM lines: blanks normalised, the prefix recognised, lists of variables split one per line and
// the " AS " of each aligned. Only the commas that separate variables split a line; string
// literals and the comment stay as written.
#include "editing/formatter.h"
#include "editing/formatter_check.h"
#include "editing/formatter_text.h"

#include <algorithm>
#include <cctype>

namespace {

struct TypeForm {
    const char* match;  // after "DIM AS " or "DIM SHARED AS ", upper-cased
    const char* form;
};
constexpr TypeForm kTypeForms[] = {
    {"INTEGER ", "Integer "}, {"BYTE ", "Byte "},          {"LONGINT ", "LongInt "},
    {"UBYTE ", "Ubyte "},     {"SHORT ", "Short "},       {"USHORT ", "Ushort "},
    {"UINTEGER ", "Uinteger "}, {"LONG ", "Long "},        {"ULONGINT ", "Ulongint "},
    {"STRING *", nullptr},    {"STRING ", "String "},      {"ZSTRING PTR ", "Zstring Ptr "},
    {"HWND ", "Hwnd "},
};

enum class PrefixKind { Plain, Typed, Untyped, Skip };
struct DimPrefix {
    PrefixKind kind;
    std::string text;       // what the split lines begin with
    std::size_t consumed;   // the source text it stands for
};

// Tabs and runs of blanks become one blank, outside string literals.
std::string NormaliseBlanks(std::string_view code) {
    std::string out;
    out.reserve(code.size());
    ForEachCodeRun(code, [&](std::size_t begin, std::size_t end, bool literal) {
        for (std::size_t i = begin; i < end; ++i) {
            if (literal || !IsBlank(code[i]))
                out += code[i];
            else if (out.empty() || out.back() != ' ')
                out += ' ';
        }
    });
    return out;
}

// The first match of an upper-cased needle outside string literals, from `from` on.
std::size_t FindInCode(std::string_view text, std::string_view needle, std::size_t from = 0) {
    std::size_t found = std::string_view::npos;
    std::string upper = UpperAscii(text);
    ForEachCodeRun(text, [&](std::size_t begin, std::size_t end, bool literal) {
        if (literal || found != std::string_view::npos || end <= from)
            return;
        std::size_t at = std::string_view(upper).substr(0, end).find(needle, std::max(begin, from));
        if (at != std::string_view::npos && at + needle.size() <= end)
            found = at;
    });
    return found;
}

// " as " and ")as " in any case become " AS " and ") AS ", outside string literals.
std::string UpperCaseAs(std::string_view text) {
    std::string out;
    ForEachCodeRun(text, [&](std::size_t begin, std::size_t end, bool literal) {
        for (std::size_t i = begin; i < end; ++i) {
            bool after = text[i] == ' ' || text[i] == ')';
            if (!literal && after && i + 3 < end && StartsWithNoCase(text.substr(i + 1), "AS ")) {
                out += text[i] == ')' ? ") AS " : " AS ";
                i += 3;
            } else {
                out += text[i];
            }
        }
    });
    return out;
}

// The text cut at the commas outside literals, parentheses, braces and brackets.
std::vector<std::string> SplitVariables(std::string_view text) {
    std::vector<std::string> items(1);
    int depth = 0;
    ForEachCodeRun(text, [&](std::size_t begin, std::size_t end, bool literal) {
        for (std::size_t i = begin; i < end; ++i) {
            char c = text[i];
            if (!literal && (c == '(' || c == '[' || c == '{'))
                ++depth;
            else if (!literal && (c == ')' || c == ']' || c == '}'))
                depth = std::max(depth - 1, 0);
            if (!literal && c == ',' && depth == 0)
                items.emplace_back();
            else
                items.back() += c;
        }
    });
    return items;
}

bool NextWordIsPointer(std::string_view upper, std::size_t at) {
    std::string_view rest = upper.substr(std::min(at, upper.size()));
    return StartsWithNoCase(rest, "PTR") || StartsWithNoCase(rest, "POINTER");
}

// "DIM AS INTEGER a, b" names its type once for every variable; a type that the list does not
// know (or a pointer to one it knows) keeps the line whole.
DimPrefix TypedPrefix(std::string_view upper, std::size_t after, const char* form) {
    std::string_view rest = upper.substr(after);
    for (const TypeForm& type : kTypeForms) {
        std::string_view match = type.match;
        if (rest.substr(0, match.size()) != match)
            continue;
        if (!type.form)
            return {PrefixKind::Skip, std::string(), 0};
        if (NextWordIsPointer(upper, after + match.size()))
            break;
        return {PrefixKind::Typed, std::string(form) + type.form, after + match.size()};
    }
    return {PrefixKind::Untyped, std::string(), after};
}

DimPrefix FindPrefix(std::string_view code) {
    std::string upper = UpperAscii(code);
    if (StartsWithNoCase(upper, "DIM SHARED AS "))
        return TypedPrefix(upper, 14, "Dim Shared As ");
    if (StartsWithNoCase(upper, "DIM AS "))
        return TypedPrefix(upper, 7, "Dim As ");
    if (StartsWithNoCase(upper, "DIM SHARED "))
        return {PrefixKind::Plain, "Dim Shared ", 11};
    return {PrefixKind::Plain, "DIM ", 4};
}

// A statement that a ":" follows, or that goes on on the next line, is formatted as code.
bool IsWholeStatement(std::string_view code) {
    if (FindInCode(code, ":") != std::string_view::npos)
        return false;
    // Whether a "_" continues it is the reader's to say ("a _", "a+_", "a _ text").
    LineReadState state;
    return !ReadLineContinues(code, state);
}

void AttachComment(std::string& line, std::string_view comment, int commentColumn) {
    if (comment.empty())
        return;
    if (int(line.size()) > commentColumn - 2)
        line += ' ';
    else
        PadTo(line, std::size_t(commentColumn - 1));
    line += comment;
}

// One name, then nothing or what may follow a declared name ("(", "=", "*", "[", "{").
bool BeginsWithLetter(std::string_view text) {
    return !text.empty() && (std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_');
}

bool StartsWithName(std::string_view item) {
    if (!BeginsWithLetter(item))
        return false;
    std::size_t end = 1;
    while (end < item.size() && IsNameChar(item[end]))
        ++end;
    std::string_view rest = TrimBlanks(item.substr(end));
    return rest.empty() || std::string_view("(=*[{").find(rest[0]) != std::string_view::npos;
}

// The word AS or SHARED first: on a DIM line of its own it would be read as part of the prefix.
bool BeginsWithPrefixWord(std::string_view name) {
    std::size_t end = 0;
    while (end < name.size() && IsNameChar(name[end]))
        ++end;
    std::string_view word = name.substr(0, end);
    return (EqualsNoCase(word, "AS") || EqualsNoCase(word, "SHARED")) &&
           (end == name.size() || IsBlank(name[end]));
}

// The item's part before " AS " is one name, not a prefix word; without " AS " it begins with
// one at least.
bool DeclaresName(std::string_view item) {
    std::size_t at = FindInCode(item, " AS ");
    std::string_view name = TrimBlanks(item.substr(0, at));
    if (BeginsWithPrefixWord(name))
        return false;
    if (at != std::string_view::npos)
        return StartsWithName(name);
    return BeginsWithLetter(name);
}

std::size_t AsPadding(std::size_t used, int dimColumn, std::size_t whenTight) {
    return int(used) + 1 < dimColumn ? std::size_t(dimColumn - 1) - used : whenTight;
}

}  // namespace

bool IsDimLine(std::string_view trimmedLine, const FormatterOptions& options) {
    // A tab after DIM too: the code rules would write it as a blank, and a DIM line then.
    return options.FormatDims && StartsWithNoCase(trimmedLine, "DIM") && trimmedLine.size() > 3 &&
           IsBlank(trimmedLine[3]);
}

DimOutcome FormatDimLine(std::string_view trimmedLine, const FormatterOptions& o,
                         std::vector<std::string>& lines) {
    std::size_t cut = CommentStart(trimmedLine);
    std::string_view comment = cut == std::string_view::npos
                                   ? std::string_view()
                                   : TrimRightBlanks(trimmedLine.substr(cut));
    std::string code = NormaliseBlanks(TrimRightBlanks(trimmedLine.substr(0, cut)));
    TrimRightBlanks(code);
    // "DIM 'note" holds no statement past its DIM: it is formatted as code.
    if (!StartsWithNoCase(code, "DIM ") || !IsWholeStatement(code))
        return DimOutcome::NotDim;
    DimPrefix prefix = FindPrefix(code);
    if (prefix.kind == PrefixKind::Skip)
        return DimOutcome::NotDim;
    std::string rest = UpperCaseAs(std::string_view(code).substr(prefix.consumed));
    std::string normalised = code.substr(0, prefix.consumed) + rest;
    const std::string indent(std::size_t(std::max(o.Indent, 0)), ' ');
    std::vector<std::string> items = SplitVariables(rest);
    // "DIM 0 AS x" declares nothing: such a line is formatted as code.
    if (prefix.kind == PrefixKind::Plain)
        for (std::string_view item : items)
            if (!DeclaresName(item))
                return DimOutcome::NotDim;
    std::size_t asPos = FindInCode(normalised, " AS ", prefix.consumed - 1);
    if (asPos == std::string::npos && prefix.kind == PrefixKind::Plain)
        return DimOutcome::WithoutAs;

    std::vector<std::string> out;
    if (items.size() > 1 && prefix.kind == PrefixKind::Plain) {
        for (const std::string& item : items) {
            std::size_t at = FindInCode(item, " AS ");
            if (at == std::string::npos)
                return DimOutcome::ItemWithoutAs;
            std::string_view name = TrimBlanks(std::string_view(item).substr(0, at));
            // "a AS" or "AS t" alone would come out as a DIM line of its own without AS.
            if (name.empty() || TrimBlanks(std::string_view(item).substr(at + 4)).empty())
                return DimOutcome::ItemWithoutAs;
            std::size_t used = prefix.text.size() + name.size();
            // Padded as a DIM line of one variable is, which each of these lines becomes.
            std::size_t pad = AsPadding(used, o.DimColumn, 1);
            out.push_back(indent + prefix.text + std::string(name) + std::string(pad, ' ') +
                          " AS " + std::string(TrimBlanks(std::string_view(item).substr(at + 4))));
        }
    } else if (items.size() > 1 && prefix.kind == PrefixKind::Typed) {
        // Each item declares a name: "Dim As Long a, , b" or "= 1, b" are not split.
        for (const std::string& item : items)
            if (!StartsWithName(TrimBlanks(item)))
                return DimOutcome::NotDim;
        for (const std::string& item : items)
            out.push_back(indent + prefix.text + std::string(TrimBlanks(item)));
    } else if (items.size() == 1 && prefix.kind == PrefixKind::Plain) {
        std::string before = normalised.substr(0, asPos);
        out.push_back(indent + before + std::string(AsPadding(before.size(), o.DimColumn, 1), ' ') +
                      normalised.substr(asPos));
    } else {
        out.push_back(indent + normalised);
    }
    AttachComment(out.back(), comment, o.CommentColumn);
    for (std::string& line : out)
        lines.push_back(std::move(line));
    return DimOutcome::Written;
}
