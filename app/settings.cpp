// The settings properties of VIRN: every named getter and setter walks its row of the settings
// table; nothing is cached, each call reads or writes the settings file at once.
#include "app/virn.h"

#include "app/program_folder.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"

namespace {

// The empty fallback makes a missing key and an empty value look the same to the getters.
std::string ReadStored(const std::wstring& file, const SettingDefinition& row) {
    return WideToAnsi(IniReadString(file, AnsiToWide(row.section), AnsiToWide(row.key), L""));
}

void WriteStored(const std::wstring& file, const SettingDefinition& row, std::string_view value) {
    // The result is not checked: the next getter reads whatever the file holds.
    IniWriteString(file, AnsiToWide(row.section), AnsiToWide(row.key),
                   AnsiToWide(ProfileValueText(value)));
}

}  // namespace

// A read can write: when the reading asks for its default to be stored, the value goes through
// SetNumberSetting, which also updates the check mark and the active editor.
int VIRN::GetNumberSetting(SettingId id) {
    const SettingDefinition& row = SettingRow(id);
    NumberReading reading = ReadNumberSetting(row, ReadStored(settingsFilePath_, row));
    if (reading.writeDefault)
        SetNumberSetting(id, reading.value);
    return reading.value;
}

void VIRN::SetNumberSetting(SettingId id, int value) {
    const SettingDefinition& row = SettingRow(id);
    // Normalising comes first, so the file, the check mark and the editor all get the same number.
    value = NormaliseSettingNumber(row, value);
    WriteStored(settingsFilePath_, row, SettingNumberText(value));
    ApplySettingEffects(row, value);
}

std::string VIRN::GetTextSetting(SettingId id) {
    const SettingDefinition& row = SettingRow(id);
    std::string value = ReadStored(settingsFilePath_, row);
    // Rows without write-back return the empty text here and their default is not used.
    if (!value.empty() || row.writesDefault != SettingWriteBack::Yes)
        return value;
    value = row.defaultValue.currentFolder ? WideToAnsi(CurrentFolder()) : row.defaultValue.text;
    SetTextSetting(id, value);
    return value;
}

void VIRN::SetTextSetting(SettingId id, const std::string& value) {
    WriteStored(settingsFilePath_, SettingRow(id), value);
}

// The check mark on the menu bar, then the change in the active editor (none without one).
void VIRN::ApplySettingEffects(const SettingDefinition& row, int value) {
    // Menu command 0 means that the setting has no menu item.
    if (row.menuCommand && mainMenu_)
        CheckMenuItem(mainMenu_, static_cast<UINT>(row.menuCommand),
                      MF_BYCOMMAND | (value ? MF_CHECKED : MF_UNCHECKED));
    if (row.effect == SettingEffect::None)
        return;
    HWND editor = GetActiveEditor();
    if (!editor)
        return;
    // The rows that have an effect are Normalised, so "on" arrives here as exactly 1.
    bool on = value == 1;
    switch (row.effect) {
    case SettingEffect::LineNumberMargin:
        // Width 0 hides the margin. The width getter may write its own default through
        // SetNumberSetting, but that row has no effect, so the calls do not loop.
        SciSetMarginWidthN(editor, 0, on ? GetLineNumbersWidth() : 0);
        break;
    case SettingEffect::FoldMargin:
        SciSetMarginWidthN(editor, 2, on ? GetMarginWidth() : 0);
        break;
    case SettingEffect::EdgeColumn:
        SciSetEdgeColumn(editor, on ? GetEdgeWidth() : 0);
        break;
    case SettingEffect::None:
        break;
    }
}

// The row TabSize gives GetTabSize and SetTabSize, each a single call with SettingId::TabSize.
#define VIRN_SETTING_ACCESS_int(Name)                                                     \
    int VIRN::Get##Name() { return GetNumberSetting(SettingId::Name); }                    \
    void VIRN::Set##Name(int value) { SetNumberSetting(SettingId::Name, value); }
#define VIRN_SETTING_ACCESS_text(Name)                                                    \
    std::string VIRN::Get##Name() { return GetTextSetting(SettingId::Name); }              \
    void VIRN::Set##Name(const std::string& value) { SetTextSetting(SettingId::Name, value); }
// The FORM lines reduce a row's Kind to one of two accessor shapes, int or text.
#define VIRN_SETTING_FORM_Flag int
#define VIRN_SETTING_FORM_Integer int
#define VIRN_SETTING_FORM_Colour int
#define VIRN_SETTING_FORM_FontSize int
#define VIRN_SETTING_FORM_Path text
#define VIRN_SETTING_FORM_Text text
#define VIRN_SETTING_FORM_FontName text
#define VIRN_SETTING_FORM_FontCharset text
#define VIRN_SETTING_ACCESS_FORM(form, Name) VIRN_SETTING_ACCESS_##form(Name)
// This extra step is needed because an argument next to ## is pasted unexpanded. Here
// VIRN_SETTING_FORM_Flag is first replaced by int, and only then does VIRN_SETTING_ACCESS_FORM
// build VIRN_SETTING_ACCESS_int.
#define VIRN_SETTING_ACCESS_OF(form, Name) VIRN_SETTING_ACCESS_FORM(form, Name)
// Only the name and the kind matter for the bodies; the trailing dots take the row's remaining
// columns.
#define VIRN_DEFINE_SETTING(Name, Key, Section, Kind, ...) \
    VIRN_SETTING_ACCESS_OF(VIRN_SETTING_FORM_##Kind, Name)
VIRN_SETTINGS(VIRN_DEFINE_SETTING)
