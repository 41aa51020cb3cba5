// The settings file's values: the number rule of every number setting, and the quoting that
// makes the private-profile functions give back the value as written.
#include "app/settings_number.h"
#include "app/settings_table.h"
#include "fuzz/fuzz_support.h"

#include <cmath>

namespace {

// What GetPrivateProfileString makes of a stored value: outer blanks cut, then one pair of
// enclosing quotes of the same kind removed.
std::string ReadBackAsProfile(std::string_view stored) {
    std::size_t first = stored.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    stored = stored.substr(first, stored.find_last_not_of(" \t") - first + 1);
    if (stored.size() >= 2 && (stored.front() == '"' || stored.front() == '\'') &&
        stored.back() == stored.front())
        stored = stored.substr(1, stored.size() - 2);
    return std::string(stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view value(reinterpret_cast<const char*>(data), size);
    double number = TextToNumber(value);
    FUZZ_CHECK(!std::isnan(number));
    int integer = TextToInteger(value);
    FUZZ_CHECK(TextToInteger(SettingNumberText(integer)) == integer);
    for (const SettingDefinition& row : SettingsTable) {
        if (!IsNumberKind(row.kind))
            continue;
        NumberReading reading = ReadNumberSetting(row, value);
        (void)NormaliseSettingNumber(row, reading.value);
    }
    // A value holds no line end in the settings file.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos)
        FUZZ_CHECK(ReadBackAsProfile(ProfileValueText(value)) == value);
    return 0;
}
