// The glue of context help: the word from the editor, the settings from the application object,
// then the planned steps through the help seam, message boxes and Document Explorer.
#include "shell/help/context_help.h"

#include "app/language.h"
#include "app/message_box.h"
#include "app/virn.h"
#include "editing/keyword_lists.h"
#include "framework/component_text.h"
#include "framework/help_calls.h"
#include "framework/ole_container.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "shell/help/document_explorer.h"
#include "shell/help/help_rules.h"

#include <htmlhelp.h>

#include <cwchar>

namespace {

// Gathers the settings anew for each F1 request, so a changed compiler or help path counts at the
// next key press. ShowSdkHelp does not use it and reads its one path itself.
HelpSettings CurrentSettings() {
    HelpSettings s;
    s.selectedCompiler = Application->GetSelectedCompiler();
    s.qorWinHelpPath = Application->GetQorWinHelpPath();
    s.qorCCHelpPath = Application->GetQorCCHelpPath();
    s.sdkHelpPath = Application->GetSDKHelpPath();
    s.useMsdnHelp = Application->GetUseMSDNHelp();
    s.apiLoaded = ApiKeywordsLoaded == 1;
    // ShowContextHelp hands this list to WordAtCaret too, so it also decides whether a leading "%"
    // or "#" is dropped from the word.
    s.compilerList = s.apiLoaded ? BasicKeywordList : Application->GetKeywordList();
    s.apiList = ApiKeywordList;
    return s;
}

// The word at the caret as ANSI byte text; false when the caret is on no word.
bool WordAtCaret(HWND editor, const std::string& compilerList, std::string* word) {
    if (!editor)
        return false;
    int caret = SciGetCurrentPos(editor);
    int start = SciWordStartPosition(editor, caret, TRUE);
    int end = SciWordEndPosition(editor, caret, TRUE);
    // With TRUE both searches stop at the caret when no word character touches it, so start equals
    // end.
    if (start >= end)
        return false;
    bool before = start > 0;
    bool after = end < SciGetTextLength(editor);  // a word at the end keeps its last character
    // Takes one more character on each side that exists, for the "%", "#" or "$" HelpWord looks
    // at. In "x = %foo$", with foo at 5 to 8 and a length of 9, the range is 4 to 9, "%foo$".
    std::string range = SciGetTextRange(editor, start - (before ? 1 : 0), end + (after ? 1 : 0));
    std::string bytes = HelpWord(range, before, after, compilerList);
    *word = ComponentTextToAnsi(editor, bytes);
    return true;
}

void ShowMissingHelpFile(HWND owner) {
    ShowMessage(owner, UiTextWide(295) + L"\r\n\r\n\r\n" + UiTextWide(296), MB_ICONERROR, UiTextWide(174));
}

void LookUpInHtmlHelp(const std::wstring& file, const std::wstring& keyword) {
    // The topic comes first because the keyword lookup needs a help window that is already open.
    CallHtmlHelp(nullptr, file, HH_DISPLAY_TOPIC, 0);
    HH_AKLINK link = {};
    link.cbStruct = sizeof(link);
    link.pszKeywords = keyword.c_str();
    // An unknown keyword then shows the file's index instead of failing.
    link.fIndexOnFail = TRUE;
    CallHtmlHelp(nullptr, file, HH_KEYWORD_LOOKUP, reinterpret_cast<DWORD_PTR>(&link));
}

// ShowSdkHelp runs its file steps through here, and the SdkHelp step goes back to it. PlanSdkHelp
// must therefore never return SdkHelp, or the two would call each other without end.
void RunStep(HWND owner, const HelpStep& step) {
    std::wstring file = AnsiToWide(step.file);
    std::wstring keyword = AnsiToWide(step.keyword);
    switch (step.kind) {
    case HelpStep::MissingHelpFile:
        ShowMissingHelpFile(owner);
        break;
    case HelpStep::HtmlHelpLookup:
        LookUpInHtmlHelp(file, keyword);
        break;
    case HelpStep::WinHelpKey:
        CallWinHelp(owner, file, HELP_KEY, reinterpret_cast<ULONG_PTR>(keyword.c_str()));
        break;
    case HelpStep::ShellOpen:
        CallShellExecute(owner, L"open", file, L"", L"", SW_SHOWNORMAL);
        break;
    case HelpStep::WinHelpContents:
        CallWinHelp(owner, file, HELP_FINDER, 0);
        break;
    case HelpStep::SdkHelp:
        ShowSdkHelp(owner, step.keyword);
        break;
    case HelpStep::DocumentExplorer:
        break;  // ShowSdkHelp's own step
    }
}

// The application object keeps the explorer for the rest of the run.
IDispatch* DocumentExplorer() {
    IDispatch* explorer = Application->GetDocumentExplorer();
    if (!explorer) {
        // OLE must be ready before the automation object is acquired. A failed attempt stores
        // nothing, so the next request tries again.
        InitializeOleOnce();
        explorer = AcquireDocumentExplorer();
        if (explorer)
            Application->SetDocumentExplorer(explorer);
    }
    return explorer;
}

void ShowInDocumentExplorer(HWND owner, const std::wstring& collection, const std::wstring& keyword) {
    IDispatch* explorer = DocumentExplorer();
    if (!explorer) {
        ShowMessage(owner, UiTextWide(297), MB_ICONERROR, UiTextWide(2));
        return;
    }
    // Stays S_OK without a collection, so the search goes ahead; a failed SetCollection skips it
    // and its own code is reported.
    HRESULT hr = S_OK;
    if (!collection.empty())
        hr = CallExplorer(explorer, L"SetCollection", {collection, L""});
    if (SUCCEEDED(hr))
        hr = keyword.empty() ? CallExplorer(explorer, L"Search", {})
                             : CallExplorer(explorer, L"DisplayTopicFromKeyword", {keyword});
    if (FAILED(hr)) {
        wchar_t code[16] = {};
        // The cast prints the negative HRESULT as eight hex digits: E_FAIL shows as &H80004005.
        std::swprintf(code, 16, L"%08lX", static_cast<unsigned long>(hr));
        ShowMessage(owner, UiTextWide(2) + L"&H" + code + UiTextWide(298), MB_ICONERROR, UiTextWide(2));
    }
    // Reached after a failed call too, since the explorer exists by then.
    RaiseDocumentExplorerWindow();
}

}  // namespace

void ShowContextHelp(HWND owner) {
    HelpSettings settings = CurrentSettings();
    std::string word;
    bool hasWord = WordAtCaret(Application->GetActiveEditor(), settings.compilerList, &word);
    // The steps run in the planned order, and a missing word is still planned for.
    for (const HelpStep& step : PlanContextHelp(hasWord, word, settings))
        RunStep(owner, step);
}

void ShowSdkHelp(HWND owner, const std::string& keyword) {
    HelpStep step = PlanSdkHelp(Application->GetSDKHelpPath(), keyword);
    // Only this kind needs the explorer; RunStep would ignore it.
    if (step.kind == HelpStep::DocumentExplorer)
        ShowInDocumentExplorer(owner, AnsiToWide(step.file), AnsiToWide(step.keyword));
    else
        RunStep(owner, step);
}
