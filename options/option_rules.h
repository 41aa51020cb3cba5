// What the option dialogs decide without a window: which button or list item a stored value
// selects, what OK stores from what the controls show, a caption's extension and the language
// names of the language dialog.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Check boxes are checked exactly when the stored value is 1, as the menu check marks are
constexpr bool CheckedFor(int stored) { return stored == 1; }

// Radio groups: the buttons in the order OK looks at them, with the value each one stands for
struct RadioButton {
    int id;
    int value;
};
struct RadioGroup {
    const RadioButton* buttons;
    std::size_t count;
    bool zeroChecksFirst;  // a stored 0 (the key's empty value) shows the first button
};
int ButtonForValue(const RadioGroup& group, int stored);  // 0: no button for that value
// The value of the first checked button; none checked keeps the stored value (std::nullopt)
std::optional<int> ValueOfCheckedButton(const RadioGroup& group,
                                        const std::function<bool(int id)>& isChecked);

// The two size combo boxes hold "0" to "8", so the list index is the value
constexpr int kSizeComboItems = 9;
int ComboIndexForValue(int stored);  // -1 for a value the list lacks

// The extension of a document caption: from the last "." after the last "\" or ":"
std::string CaptionExtension(std::string_view caption);

// The language dialog's five names (ANSI bytes) with their buttons, and the name of a ".lng" file
struct LanguageChoice {
    int id;
    const char* name;
};
extern const LanguageChoice kLanguageChoices[5];
int LanguageButtonFor(std::string_view currentName);  // 0 when none of the five
std::string LanguageNameOfFile(std::string_view path);
