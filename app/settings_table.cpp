// The settings table built from the settings list, and the per-row read and write rules.
#include "app/settings_table.h"

#include "app/settings_number.h"

namespace {

// Turns the settings list into a constant table with one row per SettingId and holds the rules for
// moving a number between its stored text and its value. Reading goes from the text through
// TextToInteger to ReadNumberSetting, whose result also says whether the default must be stored.
// NormaliseSettingNumber, SettingNumberText and ProfileValueText shape values and text. The
// functions keep no state.
constexpr const char* kSectionEditor = "Editor options";
constexpr const char* kSectionCompiler = "Compiler options";
constexpr const char* kSectionFold = "Fold options";
constexpr const char* kSectionColor = "Color options";
constexpr SettingDefault CurrentFolder = SettingDefault::CurrentFolder();
constexpr bool Normalised = true;
constexpr bool AsGiven = false;

bool IsProfileBlank(char c) { return c == ' ' || c == '\t'; }
bool IsProfileQuote(char c) { return c == '"' || c == '\''; }

}  // namespace

// SettingId is expanded from the same list, so a row's index equals its id.
const SettingDefinition SettingsTable[kSettingCount] = {
#define VIRN_SETTING_ROW(Name, Key, Section, Kind, Default, WriteBack, Normalise, Menu, Effect) \
    {kSection##Section, #Key, SettingKind::Kind, SettingDefault(Default),                      \
     SettingWriteBack::WriteBack, Normalise, Menu, SettingEffect::Effect},
    VIRN_SETTINGS(VIRN_SETTING_ROW)
#undef VIRN_SETTING_ROW
};

// The id must name a row; Count is one past the last.
const SettingDefinition& SettingRow(SettingId id) { return SettingsTable[static_cast<size_t>(id)]; }

bool IsNumberKind(SettingKind kind) {
    switch (kind) {
    case SettingKind::Flag:
    case SettingKind::Integer:
    case SettingKind::Colour:
    case SettingKind::FontSize:
        return true;
    default:
        return false;
    }
}

NumberReading ReadNumberSetting(const SettingDefinition& row, std::string_view stored) {
    int value = TextToInteger(stored);
    switch (row.writesDefault) {
    case SettingWriteBack::Yes:
        // Only empty text takes the default here; "abc" reads as 0 and stays 0.
        if (stored.empty())
            return {row.defaultValue.number, true};
        break;
    case SettingWriteBack::WhenZero:
        // Empty text and text without digits also read as 0, so both give the default.
        if (TextToNumber(stored) == 0)  // the unrounded number decides: 0.4 is kept
            return {row.defaultValue.number, true};
        break;
    case SettingWriteBack::No:
        if (stored.empty())
            return {row.defaultValue.number, false};
        break;
    }
    return {value, false};
}

int NormaliseSettingNumber(const SettingDefinition& row, int value) {
    // Any nonzero value becomes 1, so -1 gives 1.
    return row.normalises && value != 0 ? 1 : value;
}

std::string SettingNumberText(int value) { return std::to_string(value); }

std::string ProfileValueText(std::string_view value) {
    // front() and back() need at least one character.
    if (value.empty())
        return {};
    char first = value.front(), last = value.back();
    // One blank or quote at either end is enough to wrap the whole value.
    if (IsProfileBlank(first) || IsProfileBlank(last) || IsProfileQuote(first) || IsProfileQuote(last))
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}
