// Records are laid into their fixed layout before a field is read, so short records read as
// blanks and nothing is read past their end.
#include "editing/code_tip_rules.h"

#include "editing/byte_text.h"

#include <algorithm>

namespace {

constexpr int kFirstAltMacro = 3700;
constexpr int kFirstCtrlMacro = 3710;
constexpr size_t kMacroKeySize = 15;
constexpr size_t kMacroTextStart = 75;

std::string_view Field(std::string_view record, size_t start, size_t size) {
    if (start >= record.size())
        return {};
    return record.substr(start, std::min(size, record.size() - start));
}

}  // namespace

std::string CodeTipName(std::string_view record) {
    return std::string(TrimSpaces(Field(record, 0, kCodeTipNameSize)));
}

std::string CodeTipDeclaration(std::string_view record) {
    return std::string(TrimSpaces(Field(record, kCodeTipNameSize, kCodeTipRecordSize - kCodeTipNameSize)));
}

bool CodeTipNameIs(std::string_view record, std::string_view word) {
    return UpperAscii(CodeTipName(record)) == UpperAscii(word);
}

// Left to right, without overlap.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    size_t at = 0;
    for (size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, at)) {
        out.append(text.substr(at, hit - at));
        out.append(to);
        at = hit + from.size();
    }
    out.append(text.substr(at));
    return out;
}

// One parameter per line, the names in one column:
//   FUNCTION Calc ( _ /   a AS LONG _ / , b AS LONG _ / ) AS LONG
std::string LayOutCodeTip(std::string tip) {
    tip = ReplaceAll(tip, "  ", " ");
    if (tip.find("( ") != std::string::npos)
        tip = ReplaceAll(tip, "( ", "(  ");
    else if (tip.find('(') != std::string::npos)
        tip = ReplaceAll(tip, "(", "(  ");
    size_t open = tip.find('(');
    if (open != std::string::npos) {
        size_t close = tip.find(')', open);
        std::string_view inside = std::string_view(tip).substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        bool empty = close != std::string::npos && inside.find_first_not_of(' ') == std::string_view::npos;
        if (!empty) {
            tip = ReplaceAll(tip, "(", "( _\n");
            tip = ReplaceAll(tip, ")", tip.find(" )") != std::string::npos ? "_\n)" : " _\n)");
        }
    }
    tip = ReplaceAll(tip, ", ", ",");
    tip = ReplaceAll(tip, " ,", ",");
    return ReplaceAll(tip, ",", " _\n, ");
}

void CompletionWords::Add(std::string_view word) {
    if (word.empty() || !folded_.insert(UpperAscii(word)).second)
        return;
    words_.emplace_back(word);
}

std::string CompletionWords::Joined() const {
    std::vector<std::pair<std::string, const std::string*>> sorted;
    sorted.reserve(words_.size());
    for (const std::string& w : words_)
        sorted.emplace_back(UpperAscii(w), &w);
    std::sort(sorted.begin(), sorted.end());
    std::string out;
    for (const auto& entry : sorted) {
        if (!out.empty())
            out += ' ';
        out += *entry.second;
    }
    return out;
}

// The list is "| " and each keyword followed by a blank; a hit with no blank after it ends the
// scan.
std::vector<std::string> KeywordsStartingWith(std::string_view keywordList, std::string_view prefix) {
    std::vector<std::string> found;
    const std::string needle = " " + LowerAscii(prefix);
    for (size_t hit = keywordList.find(needle); hit != std::string_view::npos;
         hit = keywordList.find(needle, hit + 1)) {
        size_t end = keywordList.find(' ', hit + 1);
        if (end == std::string_view::npos)
            break;
        found.push_back(UpperAscii(keywordList.substr(hit + 1, end - hit - 1)));
    }
    return found;
}

std::string MacroKeyOf(int command) {
    if (command >= kFirstAltMacro && command < kFirstAltMacro + 10)
        return "Alt" + std::to_string(command - kFirstAltMacro);
    if (command >= kFirstCtrlMacro && command < kFirstCtrlMacro + 10)
        return "Ctrl" + std::to_string(command - kFirstCtrlMacro);
    return std::string();
}

// The text from byte 76 on when the record's key is the key; a record too short to hold any
// text gives nothing.
std::optional<std::string> MacroTextOf(std::string_view record, std::string_view key) {
    if (key.empty() || record.size() <= kMacroTextStart)
        return std::nullopt;
    if (UpperAscii(TrimSpaces(record.substr(0, kMacroKeySize))) != UpperAscii(key))
        return std::nullopt;
    return std::string(record.substr(kMacroTextStart));
}
