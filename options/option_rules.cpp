// Selection and storing rules of the option dialogs.
#include "options/option_rules.h"

int ButtonForValue(const RadioGroup& group, int stored) {
    if (stored == 0 && group.zeroChecksFirst && group.count > 0)
        return group.buttons[0].id;
    for (std::size_t i = 0; i < group.count; ++i)
        if (group.buttons[i].value == stored)
            return group.buttons[i].id;
    return 0;
}

std::optional<int> ValueOfCheckedButton(const RadioGroup& group,
                                        const std::function<bool(int id)>& isChecked) {
    for (std::size_t i = 0; i < group.count; ++i)
        if (isChecked(group.buttons[i].id))
            return group.buttons[i].value;
    return std::nullopt;
}

int ComboIndexForValue(int stored) { return stored >= 0 && stored < kSizeComboItems ? stored : -1; }

std::string CaptionExtension(std::string_view caption) {
    std::size_t cut = caption.find_last_of("\\:");
    std::string_view name = cut == std::string_view::npos ? caption : caption.substr(cut + 1);
    std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

// Windows-1252 bytes: c-cedilla E7, n-tilde F1, e-circumflex EA.
const LanguageChoice kLanguageChoices[5] = {
    {8100, "English"}, {8101, "Fran\xE7" "ais"}, {8102, "Deutsch"},
    {8103, "Espa\xF1" "ol"}, {8104, "Portugu\xEA" "s"},
};

// Exact, byte by byte.
int LanguageButtonFor(std::string_view currentName) {
    for (const LanguageChoice& choice : kLanguageChoices)
        if (currentName == choice.name)
            return choice.id;
    return 0;
}

// The name after the last "\" up to the last "." (the whole name when it has no dot).
std::string LanguageNameOfFile(std::string_view path) {
    std::size_t cut = path.rfind('\\');
    std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
    return std::string(name.substr(0, name.rfind('.')));
}
