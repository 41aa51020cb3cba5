// The settings table: one definition per setting of the settings file, in the class's order,
// and the portable rules that the VIRN getters and setters apply to each row.
#pragma once

#include "app/settings_list.h"

#include <cstddef>
#include <string>
#include <string_view>

enum class SettingKind { Flag, Integer, Path, Text, Colour, FontName, FontCharset, FontSize };
enum class SettingWriteBack { No, Yes, WhenZero };
enum class SettingEffect { None, LineNumberMargin, FoldMargin, EdgeColumn };

enum class SettingId {
#define VIRN_SETTING_ID(Name, ...) Name,
    VIRN_SETTINGS(VIRN_SETTING_ID)
#undef VIRN_SETTING_ID
    Count
};
constexpr size_t kSettingCount = static_cast<size_t>(SettingId::Count);

struct SettingDefault {
    int number = 0;
    const char* text = "";
    bool currentFolder = false;  // LastFolder: the process's current folder
    constexpr SettingDefault(int n) : number(n) {}
    constexpr SettingDefault(const char* t) : text(t) {}
    static constexpr SettingDefault CurrentFolder() {
        SettingDefault d(0);
        d.currentFolder = true;
        return d;
    }
};

struct SettingDefinition {
    const char* section;
    const char* key;
    SettingKind kind;
    SettingDefault defaultValue;
    SettingWriteBack writesDefault;
    bool normalises;
    int menuCommand;  // 0: none
    SettingEffect effect;
};

extern const SettingDefinition SettingsTable[kSettingCount];
const SettingDefinition& SettingRow(SettingId id);
bool IsNumberKind(SettingKind kind);

// What a getter does with the text it read.
struct NumberReading {
    int value;
    bool writeDefault;  // the getter stores `value` (the default) through its setter
};
NumberReading ReadNumberSetting(const SettingDefinition& row, std::string_view stored);
int NormaliseSettingNumber(const SettingDefinition& row, int value);
std::string SettingNumberText(int value);

// Values the private-profile functions would alter on reading (outer blanks trimmed, one pair
// of enclosing quotes removed) are wrapped in one more pair of double quotes.
std::string ProfileValueText(std::string_view value);
