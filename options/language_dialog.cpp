// The language dialog: one of five languages, the current one when it is none of them, or another
// ".lng" file. A change of language ends the editor so that it starts again in the new one.
#include "options/option_dialogs.h"

#include "app/language.h"
#include "app/paths.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "framework/dialog_responders.h"
#include "framework/narvo.h"
#include "framework/shell_dialogs.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "options/dialog_common.h"
#include "options/frame_calls.h"

#include <commdlg.h>

#include <optional>

// Lets the user pick a language, loads its texts, and ends the process when the language really
// changed and no document stays open. ShowLanguageDialog stores the frame window and runs the
// modal dialog; MakeControls builds the buttons and checks the one for CurrentLanguageName. OK
// arrives in PressOk, which gets a name from ChosenLanguage, loads it, and compares
// CurrentLanguageName with the copy taken before loading. A difference leads to
// RestartInNewLanguage, which finds the documents through the stored frame window.
HWND LanguageDialogOwner = nullptr;

namespace {

constexpr int kOtherFileId = 8106;
// No row of kLanguageChoices has this id, so ChosenLanguage returns std::nullopt for it and OK
// loads nothing.
constexpr int kCurrentId = 8105;
constexpr DWORD kBrowseFlags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
const wchar_t kErrorCaption[] = L"Error Selecting Language";

struct ButtonRow {
    int id;
    int text;             // 0: the built-in name of kLanguageChoices
    const char* name;
    int x, y, width;
};
const ButtonRow kButtons[] = {
    {8100, 0, kLanguageChoices[0].name, 50, 30, 70},
    {8101, 0, kLanguageChoices[1].name, 50, 55, 70},
    {kOtherFileId, 447, nullptr, 50, 105, 100},
    {8102, 0, kLanguageChoices[2].name, 192, 30, 70},
    {8103, 0, kLanguageChoices[3].name, 192, 55, 70},
    {8104, 0, kLanguageChoices[4].name, 192, 80, 70},
};

void MakeControls(const CNarvo& d, HWND window) {
    d.MakeGroupBox(nullptr, -1, UiTextWide(232), 10, 7, 312, 133, kDefaultStyle, kDefaultStyle, nullptr);
    for (const ButtonRow& r : kButtons)
        d.MakeRadioButton(nullptr, r.id, r.name ? AnsiToWide(r.name) : UiTextWide(r.text), r.x, r.y, r.width, 20,
                          kDefaultStyle, kDefaultStyle, nullptr);
    d.MakeButton(nullptr, IDOK, UiTextWide(446), 75, 150, 75, 24, BS_DEFPUSHBUTTON, kDefaultStyle, nullptr);
    d.MakeButton(nullptr, IDCANCEL, UiTextWide(120), 185, 150, 75, 24, kDefaultStyle, kDefaultStyle, nullptr);
    // Zero means the current name is none of the five. Such a name, say "Italiano", gets an extra
    // button of its own that starts out checked; an empty name leaves the whole group unchecked.
    if (int button = LanguageButtonFor(CurrentLanguageName)) {
        CheckDlgButton(window, button, BST_CHECKED);
    } else if (!CurrentLanguageName.empty()) {
        d.MakeRadioButton(nullptr, kCurrentId, AnsiToWide(CurrentLanguageName), 192, 105, 100, 20, kDefaultStyle,
                          kDefaultStyle, nullptr);
        CheckDlgButton(window, kCurrentId, BST_CHECKED);
    }
}

// The name to load for the checked button; std::nullopt when nothing is to be loaded.
std::optional<std::string> ChosenLanguage(HWND window) {
    for (const LanguageChoice& choice : kLanguageChoices)
        if (IsDlgButtonChecked(window, choice.id) == BST_CHECKED)
            return std::string(choice.name);
    if (IsDlgButtonChecked(window, kOtherFileId) != BST_CHECKED)
        return std::nullopt;
    // The file is asked for when OK is pressed, not when the button is clicked. Cancelling there
    // gives std::nullopt, so the dialog closes with the language unchanged.
    std::wstring path = BrowseLanguageFile(window);
    if (path.empty())
        return std::nullopt;
    // Folder and extension are dropped: "C:\a\Italiano.lng" becomes "Italiano". A path that is no
    // regular file becomes an empty name, which still goes to the loader, unlike std::nullopt.
    return RegularFileExists(path) ? LanguageNameOfFile(WideToAnsi(path)) : std::string();
}

void ShowError(const std::wstring& text) {
    AskMessageBox(nullptr, text, MB_ICONEXCLAMATION | MB_OK, kErrorCaption);
}

// A missing client counts as no documents, so the restart then ends the process.
bool DocumentsLeft(HWND client) { return client && GetWindow(client, GW_CHILD); }

// The new texts are in place; the editor ends unless a document stays open.
void RestartInNewLanguage(HWND window) {
    AskMessageBox(nullptr, UiTextWide(449) + L"\r\n\r\n\r\n" + UiTextWide(450), MB_ICONEXCLAMATION | MB_OK,
                  UiTextWide(70));
    // Runs before the documents are closed, while they are still there.
    if (auto save = FrameCalls().saveFileSet)
        save();
    HWND client = MdiClientOfFrame(LanguageDialogOwner);
    if (client && FrameCalls().closeDocument)
        EnumChildWindows(client, FrameCalls().closeDocument, 0);
    // A document that survived its save prompt keeps the editor running; then just the dialog
    // closes.
    if (!DocumentsLeft(client))
        ExitProcess(0);
    SendMessageW(window, WM_CLOSE, 0, 0);
}

void PressOk(HWND window) {
    // A copy, because loading may replace CurrentLanguageName; it serves both to restore the name
    // and to detect a change.
    const std::string previous = CurrentLanguageName;
    // Stays 1 when nothing is loaded, which skips both error messages below.
    int result = 1;
    if (std::optional<std::string> name = ChosenLanguage(window))
        result = LoadLanguageTexts(*name);
    if (result == -1) {
        // Neither file could be read: the old texts stay, and so does their language.
        CurrentLanguageName = previous;
        ShowError(L"The language file could not be loaded, nor English.lng: the language stays as it was.");
        SendMessageW(window, WM_CLOSE, 0, 0);
        return;
    }
    if (result == 0)
        ShowError(L"Language file not found, for your selected language     \r\n\r\n\r\n"
                  L"      English : is set as default language !!!  ");
    RecolourActiveEditor();
    if (CurrentLanguageName == previous)
        SendMessageW(window, WM_CLOSE, 0, 0);
    else
        RestartInNewLanguage(window);
}

}  // namespace

void ShowLanguageDialog(HWND owner) {
    // Must be set before the modal call, since OK reads it while that call is still running.
    LanguageDialogOwner = owner;
    RunOptionDialog(owner, {231, 332, 185, LanguageDialogProc}, MakeControls);
}

std::wstring BrowseLanguageFile(HWND owner) {
    std::wstring name = L"*.lng";
    DWORD flags = kBrowseFlags;
    if (!ChooseOpenFile(owner, L"", name, JoinPath(ProgramFolder(), L""), UiTextWide(448), L"LNG", flags, 0))
        return std::wstring();
    return name;
}

LRESULT CALLBACK LanguageDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return OptionDialogMessage(window, message, wParam, lParam, PressOk);
}
