// Portable rules of code tips, word completion and keyboard macros: the record layouts, the tip
// layout and the completion word list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// Code-tips records: a 64-byte name (the key) and a 512-byte declaration, blank-padded.
constexpr size_t kCodeTipRecordSize = 576;
constexpr size_t kCodeTipNameSize = 64;

std::string CodeTipName(std::string_view record);
std::string CodeTipDeclaration(std::string_view record);
bool CodeTipNameIs(std::string_view record, std::string_view word);
std::string LayOutCodeTip(std::string tip);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Word completion: words without duplicates (ASCII letters folded), sorted the same way.
class CompletionWords {
public:
    void Add(std::string_view word);
    bool Empty() const { return words_.empty(); }
    std::string Joined() const;

private:
    std::vector<std::string> words_;
    std::unordered_set<std::string> folded_;
};

std::vector<std::string> KeywordsStartingWith(std::string_view keywordList, std::string_view prefix);

// Keyboard macros: "Alt0".."Alt9" for 3700-3709, "Ctrl0".."Ctrl9" for 3710-3719.
std::string MacroKeyOf(int command);
std::optional<std::string> MacroTextOf(std::string_view record, std::string_view key);
