// The user-interface text table and its loader: the language file named by the caller, by
// "lang.ini", or "English.lng", all in the program's folder.
#include "app/language.h"

#include "framework/file_io.h"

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

void WriteLineFile(const std::wstring& path, const std::string& line) {
    WriteWholeFileBytes(path, line + "\r\n");
}

std::wstring InProgramFolder(const std::string& name) {
    return JoinPath(ProgramFolder(), AnsiToWide(name));
}

bool LanguageFileExists(const std::string& name) {
    return !HoldsWildcard(name) && RegularFileExists(InProgramFolder(name)) != 0;
}

// A missing, unreadable or empty file gives the empty name. LoadLanguageTexts then finds nothing
// to load and returns -1; it does not fall back to English.lng on that path.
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

// The reference can point into UiText, which the next successful load refills, so a caller that
// keeps a text across a load must copy it.
const std::string& UiTextOf(int number) { return NumberedText(UiText, number); }

std::wstring UiTextWide(int number) { return AnsiToWide(UiTextOf(number)); }

int LoadLanguageTexts(const std::string& name) {
    std::string chosen;
    int result = 0;
    if (name.empty()) {
        chosen = ChoiceFileExists() ? FirstLineOfChoiceFile() : kDefaultLanguageFile;
    } else {
        chosen = name + ".lng";
        result = 1;
        // With the name "German", German.lng is tried first; when it is absent, English.lng is
        // taken and the result drops to 0.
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
    // The empty element 0 makes line k of the file text k, so text 299 is the 299th line. Blank
    // lines count as well, and dropping one would shift every later text.
    UiText.assign(1, std::string());
    for (const std::string& line : lines)
        UiText.push_back(LanguageLineText(line));
    // Written only after the texts are in place, so a failed load leaves the stored choice alone.
    // A fallback to English.lng is stored too.
    WriteLineFile(JoinPath(ProgramFolder(), kLanguageChoiceFile), chosen);
    return result;
}
