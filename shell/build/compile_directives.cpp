// Directive rules. A marker or directive written after an apostrophe on its line is a comment
// and does not count. The text is the editor's bytes as they are.
#include "shell/build/compile_directives.h"

#include "shell/build/compile_batch.h"
#include "shell/build/compile_names.h"
#include "shell/build/compile_text.h"

using namespace buildtext;

namespace {

constexpr std::string_view kBeginMarker = "_BEGIN_RC_";
constexpr std::string_view kEndMarker = "_END_RC_";
constexpr std::string_view kTraceSymbol = " _MURLO";
// A directive names a file and nothing else may reach the compile command through it.
constexpr std::string_view kCommandBreakers = "&|<>^%";

bool HoldsApostrophe(std::string_view text) { return text.find('\'') != std::string_view::npos; }

// Lines end at CR LF, LF or a lone CR, as the editing component counts them.
size_t LineStartAt(std::string_view text, size_t pos) {
    size_t cut = text.substr(0, pos).find_last_of("\r\n");
    return cut == std::string_view::npos ? 0 : cut + 1;
}

size_t LineEndAt(std::string_view text, size_t pos) {
    size_t cut = text.find_first_of("\r\n", pos);
    return cut == std::string_view::npos ? text.size() : cut;
}

size_t NextLineStart(std::string_view text, size_t pos) {
    size_t end = LineEndAt(text, pos);
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
        return end + 2;
    return end < text.size() ? end + 1 : end;
}

std::string_view LineAt(std::string_view text, size_t pos) {
    size_t start = LineStartAt(text, pos);
    return text.substr(start, LineEndAt(text, pos) - start);
}

std::string CleanDirective(std::string_view line, std::string_view word) {
    std::string value = TrimChars(line, " \t\r\n");
    value = TrimBlanks(ReplaceAll(value, word, ""));
    value = ReplaceAll(ReplaceAll(value, "\"", ""), "=", "");
    size_t apostrophe = value.find('\'');
    if (apostrophe != std::string::npos)
        value.erase(apostrophe);
    // "COMPIL_NAME = "x.exe"" leaves the blank after "="; a file name never starts or ends with one.
    return TrimChars(value, " \t");
}

}  // namespace

std::optional<std::string> EmbeddedResourceScript(std::string_view text) {
    size_t b = text.find(kBeginMarker);
    size_t e = text.find(kEndMarker);
    if (b == std::string_view::npos || e == std::string_view::npos || e <= b)
        return std::nullopt;
    size_t start = LineStartAt(text, b);
    std::vector<std::string_view> lines = SplitLines(text.substr(start, e + kEndMarker.size() - start));
    std::string_view first = lines.front();
    std::string_view last = lines.back();
    if (HoldsApostrophe(first.substr(0, first.find(kBeginMarker) + 1)) ||
        HoldsApostrophe(last.substr(0, last.find(kEndMarker) + 1)))
        return std::nullopt;
    std::string script;
    for (size_t i = 1; i + 1 < lines.size(); ++i)
        script.append(lines[i]).append("\r\n");
    return script + "\r\n";
}

// The cleaned value of the first directive line that is not a comment; empty when there is
// none or when its value could carry anything but a file name into the command.
std::string DirectiveValue(std::string_view text, std::string_view word) {
    for (size_t pos = text.find(word); pos != std::string_view::npos;) {
        size_t lineStart = LineStartAt(text, pos);
        std::string_view line = LineAt(text, pos);
        size_t k = line.find(word);
        if (!HoldsApostrophe(line.substr(0, k))) {
            std::string value = CleanDirective(line.substr(k), word);
            return HoldsAnyOf(value, kCommandBreakers) ? std::string() : value;
        }
        size_t next = NextLineStart(text, lineStart);
        pos = next < text.size() ? text.find(word, next) : std::string_view::npos;
    }
    return {};
}

ResourceRequest ResourceFromSource(std::string_view text) {
    if (std::optional<std::string> script = EmbeddedResourceScript(text))
        return {std::string(kEmbeddedResourceName), std::move(script)};
    std::string value = DirectiveValue(text, "COMPIL_RC");
    if (EndsWithNoCase(value, "RC"))
        return {QuoteCommandName(value) + " ", std::nullopt};
    return {};
}

// A name ending in ".exe" or ".dll" sets both the kind and the output, relative to the
// source's folder; anything else keeps the default.
BuildTarget TargetFromSource(std::string_view text, std::string_view sourcePath, std::string_view kind) {
    std::string value = DirectiveValue(text, "COMPIL_NAME");
    for (std::string_view named : {"exe", "dll"})
        if (EndsWithNoCase(value, "." + std::string(named)))
            return {std::string(named),
                    SourceFolder(sourcePath) + value.substr(0, value.size() - 3) + std::string(named)};
    return {std::string(kind), DefaultOutputPath(sourcePath, kind)};
}

bool WantsTraceLibrary(std::string_view text) {
    size_t at = text.find(kTraceSymbol);
    if (at == std::string_view::npos)
        return false;
    std::string line = TrimBlanks(LineAt(text, at));
    size_t d = FindNoCase(line, "#DEFINE");
    size_t m = line.find(kTraceSymbol);
    return d != std::string::npos && m != std::string::npos && d < m && !HoldsApostrophe(line.substr(0, d + 1));
}

bool EntryPointHasAlias(std::string_view text) {
    size_t at = text.rfind("DllMain");
    if (at == std::string_view::npos)
        return false;
    std::string line = TrimBlanks(LineAt(text, at));
    size_t m = line.rfind("DllMain");
    if (m == std::string::npos || HoldsApostrophe(line.substr(0, m + 1)))
        return false;
    size_t alias = UpperAscii(line).rfind("ALIAS");
    return alias != std::string::npos && alias < m;
}
