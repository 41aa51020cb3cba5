// The user-interface text table and its loader: the language file named by the caller, by
// "lang.ini", or "English.lng", all in the program's folder.
#include "app/language.h"

#include "app/language_file.h"
#include "app/paths.h"
#include "app/program_folder.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"

#include <windows.h>

#include <memory>
#include <optional>

std::vector<std::string> UiText;
std::string CurrentLanguageName;

namespace {

const char kDefaultLanguageFile[] = "English.lng";
const wchar_t kLanguageChoiceFile[] = L"lang.ini";

struct FileCloser {
    void operator()(HANDLE h) const noexcept { CloseHandle(h); }
};
using FileHandle = std::unique_ptr<void, FileCloser>;

// Files are opened exclusively; a file another program holds open counts as unreadable.
FileHandle OpenFile(const std::wstring& path, DWORD access, DWORD disposition) {
    HANDLE h = CreateFileW(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return FileHandle(h == INVALID_HANDLE_VALUE ? nullptr : h);
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
    FileHandle file = OpenFile(path, GENERIC_READ, OPEN_EXISTING);
    if (!file)
        return std::nullopt;
    std::string data;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr) && got > 0)
        data.append(chunk, got);
    return data;
}

void WriteLineFile(const std::wstring& path, const std::string& line) {
    FileHandle file = OpenFile(path, GENERIC_WRITE, CREATE_ALWAYS);
    if (!file)
        return;
    std::string data = line + "\r\n";
    DWORD written = 0;
    WriteFile(file.get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
}

std::wstring InProgramFolder(const std::string& name) {
    return JoinPath(ProgramFolder(), AnsiToWide(name));
}

// Wildcards would make the system's file search match some other file.
bool LanguageFileExists(const std::string& name) {
    if (name.find_first_of("?*") != std::string::npos)
        return false;
    return RegularFileExists(InProgramFolder(name)) != 0;
}

std::string FirstLineOfChoiceFile() {
    std::optional<std::string> data = ReadWholeFile(JoinPath(ProgramFolder(), kLanguageChoiceFile));
    if (!data)
        return {};
    std::vector<std::string> lines = SplitLineFile(*data);
    return lines.empty() ? std::string() : lines.front();
}

bool ChoiceFileExists() {
    return RegularFileExists(JoinPath(ProgramFolder(), kLanguageChoiceFile)) != 0;
}

}  // namespace

const std::string& UiTextOf(int number) {
    static const std::string empty;
    if (number < 0 || static_cast<size_t>(number) >= UiText.size())
        return empty;
    return UiText[static_cast<size_t>(number)];
}

std::wstring UiTextWide(int number) { return AnsiToWide(UiTextOf(number)); }

int LoadLanguageTexts(const std::string& name) {
    std::string chosen;
    int result = 0;
    if (name.empty()) {
        chosen = ChoiceFileExists() ? FirstLineOfChoiceFile() : kDefaultLanguageFile;
    } else {
        chosen = name + ".lng";
        result = 1;
        if (!LanguageFileExists(chosen)) {
            chosen = kDefaultLanguageFile;
            result = 0;
        }
    }
    CurrentLanguageName = LanguageNameOf(chosen);

    std::optional<std::string> data;
    if (!chosen.empty() && LanguageFileExists(chosen))
        data = ReadWholeFile(InProgramFolder(chosen));
    if (!data)
        return -1;  // the texts of an earlier load stay

    std::vector<std::string> lines = SplitLineFile(*data);
    UiText.assign(1, std::string());
    for (const std::string& line : lines)
        UiText.push_back(LanguageLineText(line));
    WriteLineFile(JoinPath(ProgramFolder(), kLanguageChoiceFile), chosen);
    return result;
}
