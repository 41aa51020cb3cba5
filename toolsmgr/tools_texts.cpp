// Reads lang.ini and the language file it names from the editor's folder; writes neither.
#include "toolsmgr/tools_texts.h"

#include "app/language_file.h"
#include "framework/file_io.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"

#include <optional>

std::vector<std::string> ToolsUiText;

namespace {

// The editor's folder: the program folder cut after its last backslash.
std::wstring EditorFolder(const std::wstring& programFolder) {
    size_t cut = programFolder.find_last_of(L'\\');
    return cut == std::wstring::npos ? std::wstring() : programFolder.substr(0, cut + 1);
}

std::wstring LanguageFileName(const std::wstring& editorFolder) {
    std::wstring choice = editorFolder + L"lang.ini";
    if (!RegularFileExists(choice))
        return L"English.lng";
    std::optional<std::string> data = ReadWholeFile(choice);
    std::vector<std::string> lines = SplitLineFile(data ? *data : std::string());
    return lines.empty() ? std::wstring() : AnsiToWide(lines.front());
}

}  // namespace

// A missing or unreadable language file leaves every text empty.
void LoadToolsManagerTexts(const std::wstring& programFolder) {
    ToolsUiText.assign(1, std::string());
    std::wstring folder = EditorFolder(programFolder);
    std::wstring name = LanguageFileName(folder);
    if (name.empty() || name.find_first_of(L"?*") != std::wstring::npos)
        return;
    std::optional<std::string> data = ReadWholeFile(folder + name);
    if (!data)
        return;
    for (const std::string& line : SplitLineFile(*data))
        ToolsUiText.push_back(LanguageLineText(line));
}

const std::string& ToolText(int number) { return NumberedText(ToolsUiText, number); }

std::wstring ToolTextWide(int number) { return AnsiToWide(ToolText(number)); }
