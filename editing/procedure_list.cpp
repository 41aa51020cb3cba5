// Classification of procedure-list lines: continuation joining, the header table, the name cut
// and the item text with its class and interface context.
#include "editing/procedure_list.h"

#include "editing/byte_text.h"

namespace {

constexpr std::string_view kBlanksAndTabs = " \t";

enum class Cut { Name, Macro, FirstWord, None };
enum class Context { None, SetsClass, ClearsClass, SetsInterface, ClearsInterface };

// One classification row: the line starts with keyword; when inner is set, the rest (blanks and
// tabs removed) must start with it and the name is cut from behind it.
struct ClassRow {
    std::string_view keyword;
    std::string_view inner;
    bool innerMustBeAbsent;  // the row applies when the rest does not start with inner
    bool refusesAssignment;  // FUNCTION = value reuses the keyword inside a function
    std::string_view kind;
    Cut cut;
    Context context;
};

constexpr ClassRow kRows[] = {
    {"FUNCTION ", "", false, true, "function", Cut::Name, Context::None},
    {"METHOD ", "", false, true, "method", Cut::Name, Context::None},
    {"PROPERTY ", "", false, true, "property", Cut::Name, Context::None},
    {"CLASS METHOD ", "", false, false, "method", Cut::Name, Context::None},
    {"CLASS ", "", false, false, "class", Cut::FirstWord, Context::SetsClass},
    {"END CLASS", "", false, false, "", Cut::None, Context::ClearsClass},
    {"INTERFACE ", "", false, false, "interface", Cut::FirstWord, Context::SetsInterface},
    {"END INTERFACE", "", false, false, "", Cut::None, Context::ClearsInterface},
    {"SUB ", "", false, false, "sub", Cut::Name, Context::None},
    {"CALLBACK ", "FUNCTION ", false, false, "callback function", Cut::Name, Context::None},
    {"STATIC ", "FUNCTION ", false, false, "static function", Cut::Name, Context::None},
    {"STATIC ", "SUB ", false, false, "static sub", Cut::Name, Context::None},
    {"THREAD ", "FUNCTION ", false, false, "thread function", Cut::Name, Context::None},
    {"MACRO ", "FUNCTION ", true, false, "macro", Cut::Macro, Context::None},
    {"MACRO ", "FUNCTION ", false, false, "macro function", Cut::Macro, Context::None},
    {"FASTPROC ", "FUNCTION ", false, false, "fastproc function", Cut::Name, Context::None},
};

// Headers that a line ending in " _" continues, and the qualifiers dropped before classifying.
constexpr std::string_view kContinuedKeywords[] = {"FUNCTION ", "SUB ",   "METHOD ",
                                                   "PROPERTY ", "CLASS ", "INTERFACE "};
struct Qualifier {
    std::string_view word;
    std::string_view continued[2];
};
constexpr Qualifier kQualifiers[] = {
    {"CALLBACK ", {"FUNCTION ", ""}},
    {"STATIC ", {"FUNCTION ", "SUB "}},
    {"THREAD ", {"FUNCTION ", ""}},
};

bool IsContinued(std::string_view upper, std::string_view keyword) {
    return StartsWith(upper, keyword) &&
           StartsWith(TrimLeft(upper.substr(keyword.size()), " "), "_");
}

// Delimiters in the order they are looked for. LF ends a cut too, so that documents with LF line
// ends list their bare SUB lines.
std::string_view DelimitersOf(Cut cut) {
    switch (cut) {
    case Cut::Macro: return "(= \r\n";
    case Cut::FirstWord: return " \r\n";
    default: return "( \r\n";
    }
}

size_t CutEnd(std::string_view text, Cut cut) {
    for (char d : DelimitersOf(cut)) {
        size_t at = text.find(d);
        if (at != std::string_view::npos)
            return at;
    }
    return std::string_view::npos;
}

bool IsWordAt(std::string_view upper, size_t at, size_t length) {
    bool before = at == 0 || !IsAsciiWordCharacter(upper[at - 1]);
    bool after = at + length >= upper.size() || !IsAsciiWordCharacter(upper[at + length]);
    return before && after;
}

std::string ItemText(const std::string& name, std::string_view kind, const std::string& className,
                     const std::string& interfaceName) {
    std::string upper = UpperAscii(name);
    std::string text;
    if (StartsWith(upper, "GET ") || StartsWith(upper, "SET ")) {
        text = std::string(TrimSpaces(std::string_view(name).substr(4)));
        text += StartsWith(upper, "GET ") ? " <get " : " <set ";
        text += kind;
        text += ">";
    } else {
        text = name + " <" + std::string(kind) + ">";
    }
    if (kind == "method" || kind == "property") {
        text += " {" + className;
        if (!interfaceName.empty())
            text += "." + interfaceName;
        text += "}";
    }
    return text;
}

}  // namespace

// Blanks trimmed, type suffixes dropped, and the name cut before a word ALIAS (a name such as
// GetAliasName stays whole).
std::string FinishProcedureName(std::string_view raw) {
    std::string name;
    for (char c : TrimSpaces(raw))
        if (std::string_view("!@#$%&").find(c) == std::string_view::npos)
            name += c;
    std::string upper = UpperAscii(name);
    for (size_t at = upper.find("ALIAS"); at != std::string::npos; at = upper.find("ALIAS", at + 1)) {
        if (IsWordAt(upper, at, 5)) {
            name.resize(at);
            break;
        }
    }
    return std::string(TrimSpaces(name));
}

// The first CALLBACK, STATIC or THREAD of a line is dropped; a header ending in "_" waits for
// the next line. True when the line produces nothing.
bool ProcedureListScan::CarryContinuation(std::string& line) {
    std::string upper = UpperAscii(line);
    if (StartsWith(upper, "FASTPROC "))
        return false;
    for (std::string_view keyword : kContinuedKeywords) {
        if (IsContinued(upper, keyword)) {
            pending_ = std::string(keyword);
            return true;
        }
    }
    for (const Qualifier& q : kQualifiers) {
        if (!StartsWith(upper, q.word))
            continue;
        line = std::string(TrimLeft(std::string_view(line).substr(q.word.size()), kBlanksAndTabs));
        upper = UpperAscii(line);
        for (std::string_view keyword : q.continued) {
            if (!keyword.empty() && IsContinued(upper, keyword)) {
                pending_ = std::string(keyword);
                return true;
            }
        }
        return false;
    }
    return false;
}

std::optional<std::string> ProcedureListScan::Classify(const std::string& line) {
    const std::string upper = UpperAscii(line);
    for (const ClassRow& row : kRows) {
        if (!StartsWith(upper, row.keyword))
            continue;
        std::string_view rest = TrimLeft(std::string_view(line).substr(row.keyword.size()), " ");
        if (row.refusesAssignment && StartsWith(rest, "="))
            continue;
        if (!row.inner.empty()) {
            std::string_view inner = TrimLeft(rest, kBlanksAndTabs);
            bool starts = StartsWith(UpperAscii(inner.substr(0, row.inner.size())), row.inner);
            if (starts == row.innerMustBeAbsent)
                continue;
            if (starts)
                rest = inner.substr(row.inner.size());
        }
        if (row.context == Context::ClearsClass)
            class_.clear();
        if (row.context == Context::ClearsInterface)
            interface_.clear();
        if (row.cut == Cut::None)
            return std::nullopt;
        size_t end = CutEnd(rest, row.cut);
        std::string_view raw = end == std::string_view::npos ? std::string_view() : rest.substr(0, end);
        if (row.cut == Cut::FirstWord && end == std::string_view::npos)
            raw = rest;
        if (row.kind == "sub" && end != std::string_view::npos) {
            std::string_view after = TrimLeft(rest.substr(end), " ");
            if (StartsWith(after, ",") || (!raw.empty() && raw.back() == ','))
                return std::nullopt;
        }
        if (row.context == Context::SetsClass)
            class_ = std::string(raw);
        if (row.context == Context::SetsInterface)
            interface_ = std::string(raw);
        std::string name = FinishProcedureName(raw);
        if (name.empty())
            return std::nullopt;
        return ItemText(name, row.kind, class_, interface_);
    }
    return std::nullopt;
}

std::optional<std::string> ProcedureListScan::Next(std::string_view text) {
    std::string line(TrimLeft(text, kBlanksAndTabs));
    if (!pending_.empty()) {
        line = pending_ + line;
        pending_.clear();
    }
    if (CarryContinuation(line))
        return std::nullopt;
    return Classify(line);
}
