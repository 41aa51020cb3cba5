// The BASIC and API lists, loaded once at start-up, and the C-family list, read for every set-up
// of a C-family editor. A missing file is reported by path and the other files are still read.
#include "editing/keyword_lists.h"

#include "framework/file_io.h"

#include "app/language.h"
#include "app/paths.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "editing/keyword_text.h"
#include "framework/win32_helpers.h"
#include "app/message_box.h"

#include <memory>

std::string BasicKeywordList;
std::string ApiKeywordList;
std::int16_t ApiKeywordsLoaded = 0;

namespace {

constexpr wchar_t kBasicFile[] = L"Keywords\\VIRN_FB_KEYWORDS.TXT";
constexpr wchar_t kApiFile[] = L"Keywords\\VIRN_API_KEYWORDS.TXT";
constexpr const wchar_t* kOtherLanguageFiles[] = {
    L"Keywords\\VIRN_CPP_KEYWORDS.TXT", L"Keywords\\VIRN_RC_KEYWORDS.TXT",
    L"Keywords\\VIRN_JS_KEYWORDS.TXT", L"Keywords\\VIRN_IDL_KEYWORDS.TXT",
    L"Keywords\\VIRN_JAVA_KEYWORDS.TXT"};
constexpr int kMissingFileText = 265;

void ReportMissingKeywordFile(HWND owner, const std::wstring& path) {
    ShowMessage(owner, L" " + path + L"\r\n\r\n" + UiTextWide(kMissingFileText),
                MB_OK | MB_ICONERROR, L"VIRN_FB");
}

// The words of the file, or nothing (after the message) when the file is not there.
bool ReadKeywordFile(HWND owner, const std::wstring& path, std::string& words) {
    if (!RegularFileExists(path)) {
        ReportMissingKeywordFile(owner, path);
        return false;
    }
    words = KeywordFileWords(ReadWholeFile(path).value_or(std::string()));  // unreadable: no words
    return true;
}

}  // namespace

void LoadBasicKeywordLists(HWND owner) {
    LoadBasicKeywordListsFrom(owner, ProgramFolder());
}

std::string LoadOtherLanguageKeywords(HWND owner) {
    return LoadOtherLanguageKeywordsFrom(owner, ProgramFolder());
}

// Without the FB file the combined list and the BASIC list stay as they were and the API file
// is not read; without the API file the combined list holds the FB words only.
void LoadBasicKeywordListsFrom(HWND owner, const std::wstring& programFolder) {
    ApiKeywordList.clear();
    ApiKeywordsLoaded = 0;
    std::string basicWords;
    if (!ReadKeywordFile(owner, JoinPath(programFolder, kBasicFile), basicWords))
        return;
    BasicKeywordList = "| " + basicWords;
    std::string combined = BasicKeywordList;
    std::string apiWords;
    if (ReadKeywordFile(owner, JoinPath(programFolder, kApiFile), apiWords)) {
        ApiKeywordList = "| " + apiWords;
        ApiKeywordsLoaded = 1;
        combined += apiWords;
    }
    if (Application)
        Application->SetKeywordList(std::move(combined));
}

// The CPP, RC, JS, IDL and JAVA words in that order, without the leading "| "; messages about
// missing files have no owner window.
std::string LoadOtherLanguageKeywordsFrom(HWND, const std::wstring& programFolder) {
    std::string list;
    for (const wchar_t* name : kOtherLanguageFiles) {
        std::string words;
        if (ReadKeywordFile(nullptr, JoinPath(programFolder, name), words))
            list += words;
    }
    return list;
}
