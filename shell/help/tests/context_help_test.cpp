// F1 and the SDK help command on a real editor: the help calls go through the help seam, and
// Document Explorer is a fake automation object, since this Wine has neither.
#include "shell/help/context_help.h"

#include "app/command_ids.h"
#include "app/virn.h"
#include "editing/keyword_lists.h"
#include "framework/help_calls.h"
#include "framework/sci_interface.h"
#include "shell/help/document_explorer.h"
#include "testing/editor_frame.h"
#include "testing/fake_dispatch.h"
#include "testing/numbered_texts.h"

#include <htmlhelp.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives F1 and the SDK help command through a real frame and editor, and checks which help calls
// come out and in what order. The recording functions and the fake explorer append a line of text
// to one shared list, which the tests compare with the expected lines. SetUp installs the
// recorders and TearDown puts the former ones back. The list and the explorer's failing name
// outlive a test, so SetUp clears both, and a test clears the list again before an action it
// checks alone.
std::vector<std::wstring> calls;  // one line per help call

HWND RecordHtmlHelp(HWND, const wchar_t* file, UINT command, DWORD_PTR data) {
    std::wstring line = L"html " + std::to_wstring(command) + L" " + file;
    // The data argument points to an HH_AKLINK for this command, so it may be read as one only
    // inside this check.
    if (command == HH_KEYWORD_LOOKUP) {
        const auto* link = reinterpret_cast<const HH_AKLINK*>(data);
        line += L" " + std::wstring(link->pszKeywords) + L" " + std::to_wstring(link->cbStruct) + L" " +
                std::to_wstring(link->fIndexOnFail);
    }
    calls.push_back(line);
    return nullptr;
}

BOOL RecordWinHelp(HWND, const wchar_t* file, UINT command, ULONG_PTR data) {
    std::wstring line = L"winhelp " + std::to_wstring(command) + L" " + file;
    if (command == HELP_KEY)
        line += L" " + std::wstring(reinterpret_cast<const wchar_t*>(data));
    calls.push_back(line);
    return TRUE;
}

HINSTANCE RecordShellExecute(HWND, const wchar_t* verb, const wchar_t* file, const wchar_t*, const wchar_t*, int) {
    calls.push_back(std::wstring(L"shell ") + verb + L" " + file);
    // ShellExecute reports success by a value above 32, so 33 is the smallest result that counts
    // as success.
    return reinterpret_cast<HINSTANCE>(33);
}

// Document Explorer's automation object: records its calls by name; failing names one that fails.
class FakeExplorer : public FakeDispatch {
public:
    // Only the first name is resolved. Its id is the index plus 1, so "Search" gets 3, and Invoke
    // takes the 1 off again.
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override {
        for (size_t i = 0; i < kNames.size(); ++i)
            if (kNames[i] == names[0]) {
                *id = static_cast<DISPID>(i + 1);
                return S_OK;
            }
        return DISP_E_UNKNOWNNAME;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override {
        std::wstring line = L"explorer " + kNames[static_cast<size_t>(id - 1)];
        // COM stores arguments last first, so counting down writes them in call order. Each
        // argument must be a string, because bstrVal is read without checking the variant's type.
        for (UINT i = params->cArgs; i-- > 0;)
            line += L" [" + std::wstring(params->rgvarg[i].bstrVal) + L"]";
        // Recorded before the result is chosen, so a call that is told to fail still appears in
        // the list.
        calls.push_back(line);
        return kNames[static_cast<size_t>(id - 1)] == failing ? E_FAIL : S_OK;
    }
    const std::vector<std::wstring> kNames = {L"SetCollection", L"DisplayTopicFromKeyword", L"Search"};
    std::wstring failing;
};

FakeExplorer explorer;
IDispatch* GiveExplorer() {
    // The caller receives a reference of its own, as COM expects from a function that hands out an
    // interface pointer.
    explorer.AddRef();
    return &explorer;
}
IDispatch* GiveNothing() { return nullptr; }

class ContextHelp : public ::testing::Test {
protected:
    void SetUp() override {
        UseNumberedTexts();
        frame_ = std::make_unique<EditorFrame>(L"VIRN_FB help");
        ASSERT_NE(frame_->window, nullptr);
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        ApiKeywordsLoaded = 1;
        BasicKeywordList = "| print | left$ | dim | ";
        ApiKeywordList = "| messagebox | wm_user | ";
        saved_ = SetHelpCalls({RecordHtmlHelp, RecordWinHelp, RecordShellExecute});
        SetExplorerAcquirer(GiveExplorer);
        calls.clear();
        explorer.failing.clear();
        HWND document = CreateEditorChild("Untitled1.bas");
        ShowWindow(document, SW_SHOW);
        DrainMessages();
    }
    void TearDown() override {
        SetHelpCalls(saved_);
        SetExplorerAcquirer(nullptr);
        // Lets go of the explorer held by the application object, so that the next test gets one
        // from its own acquirer; the missing-explorer test relies on this.
        Application->SetDocumentExplorer(nullptr);
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        frame_.reset();
        ApiKeywordsLoaded = 0;
        BasicKeywordList.clear();
        ApiKeywordList.clear();
    }
    // F1 with the caret at position in text.
    std::vector<std::wstring> F1(const std::string& text, int position) {
        HWND editor = Application->GetActiveEditor();
        SciSetText(editor, text);
        SciSetSel(editor, position, position);
        // Cleared after the text and caret are set, so the result holds only what ShowContextHelp
        // caused. The caller gets a copy, which a later clear leaves alone.
        calls.clear();
        ShowContextHelp(frame_->window);
        return calls;
    }
    using Calls = std::vector<std::wstring>;

    std::unique_ptr<EditorFrame> frame_;
    HelpCalls saved_;
};

TEST_F(ContextHelp, CompilerKeywordsLookUpTheirWordInTheCompilersHelp) {
    Application->SetQorWinHelpPath("C:\\fb\\FB.chm");
    // Command 0 is HH_DISPLAY_TOPIC and 13 is HH_KEYWORD_LOOKUP, so the file is opened before the
    // keyword is looked up in it. The 32 is the size of HH_AKLINK with 4-byte pointers, eight
    // fields of 4 bytes, which ties these lines to a 32-bit build; the 1 is fIndexOnFail.
    EXPECT_EQ(F1("  PRINT x\r\n", 4),
              (Calls{L"html 0 C:\\fb\\FB.chm", L"html 13 C:\\fb\\FB.chm PRINT 32 1"}));
    EXPECT_EQ(F1("a = Left$(b, 1)", 5),
              (Calls{L"html 0 C:\\fb\\FB.chm", L"html 13 C:\\fb\\FB.chm Left$ 32 1"}));
    EXPECT_EQ(F1("dim", 1), (Calls{L"html 0 C:\\fb\\FB.chm", L"html 13 C:\\fb\\FB.chm dim 32 1"}));
    Application->SetQorWinHelpPath("C:\\fb\\fb.hlp");
    // 257 is HELP_KEY. WinHelp takes the keyword in a single call, with no opening call before it.
    EXPECT_EQ(F1("print", 2), (Calls{L"winhelp 257 C:\\fb\\fb.hlp print"}));
}

TEST_F(ContextHelp, ApiKeywordsGoToTheSdkFileAndPercentIsDropped) {
    Application->SetQorWinHelpPath("C:\\fb\\FB.chm");
    Application->SetSDKHelpPath("D:\\sdk\\WIN32.CHM");
    // Position 7 lies inside WM_USER. The "%" goes because "wm_user" is not in the compiler's
    // list, and the bare word is then found in the API list.
    EXPECT_EQ(F1("x = %WM_USER + 1", 7),
              (Calls{L"html 0 D:\\sdk\\WIN32.CHM", L"html 13 D:\\sdk\\WIN32.CHM WM_USER 32 1"}));
    Application->SetSDKHelpPath("D:\\sdk\\win32.hlp");
    EXPECT_EQ(F1("MessageBox(0)", 3), (Calls{L"winhelp 257 D:\\sdk\\win32.hlp MessageBox"}));
    calls.clear();
    ShowSdkHelp(frame_->window, "");  // 3913
    // 11 is HELP_FINDER, which opens the help file's contents without a keyword.
    EXPECT_EQ(calls, (Calls{L"winhelp 11 D:\\sdk\\win32.hlp"}));
    Application->SetSDKHelpPath("D:\\sdk\\WIN32.CHM");
    calls.clear();
    ShowSdkHelp(frame_->window, "");
    EXPECT_EQ(calls, (Calls{L"shell open D:\\sdk\\WIN32.CHM"}));
}

TEST_F(ContextHelp, TheFrameCommandsReachTheHelp) {
    Application->SetQorWinHelpPath("C:\\fb\\FB.chm");
    Application->SetSDKHelpPath("D:\\sdk\\WIN32.CHM");
    SciSetText(Application->GetActiveEditor(), "print");
    SciSetSel(Application->GetActiveEditor(), 1, 1);
    calls.clear();
    // SendMessageW returns only after the frame has handled the command, so both sets of calls are
    // in the list, in this order, when it is checked.
    SendMessageW(frame_->window, WM_COMMAND, IDM_HELP_CONTEXT, 0);
    SendMessageW(frame_->window, WM_COMMAND, IDM_HELP_WIN32_API, 0);
    EXPECT_EQ(calls, (Calls{L"html 0 C:\\fb\\FB.chm", L"html 13 C:\\fb\\FB.chm print 32 1",
                            L"shell open D:\\sdk\\WIN32.CHM"}));
}

TEST_F(ContextHelp, ABlankOpensTheHelpFileAndNoHelpFileSaysSo) {
    Application->SetQorWinHelpPath("C:\\fb\\FB.CHM");
    // Position 6 has a blank on either side, so there is no word and the file itself is opened.
    EXPECT_EQ(F1("print   x", 6), (Calls{L"shell open C:\\fb\\FB.CHM"}));
    // Both paths must be empty, because either one serves as the fallback for the other.
    Application->SetQorWinHelpPath("");
    Application->SetQorCCHelpPath("");
    BoxAnswers boxes;
    EXPECT_TRUE(F1("print x", 2).empty());
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, L"T295\r\n\r\n\r\nT296");
    EXPECT_EQ(boxes.asked[0].caption, L"T174");
    EXPECT_EQ(boxes.asked[0].style, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(ContextHelp, DocumentExplorerGetsTheCollectionAndTheKeyword) {
    Application->SetUseMSDNHelp(1);
    Application->SetSDKHelpPath("ms-help://MS.PSDK.1033/MS.SDK");
    // "Unlisted" is in neither keyword list, so only the MSDN setting brings it to Document
    // Explorer. The collection ends before the second name of the address, "MS.SDK".
    EXPECT_EQ(F1("call Unlisted()", 6),
              (Calls{L"explorer SetCollection [ms-help://MS.PSDK.1033] []", L"explorer DisplayTopicFromKeyword [Unlisted]"}));
    calls.clear();
    ShowSdkHelp(frame_->window, "");
    // An empty keyword leads to Search in place of DisplayTopicFromKeyword; the collection is set
    // first in both cases.
    EXPECT_EQ(calls, (Calls{L"explorer SetCollection [ms-help://MS.PSDK.1033] []", L"explorer Search"}));
    EXPECT_EQ(explorer.references, 2u);  // the application object keeps one for the run

    // SetCollection still succeeds here, so the one box comes from Search. Its text carries
    // E_FAIL, 80004005 in hexadecimal.
    explorer.failing = L"Search";
    BoxAnswers boxes;
    ShowSdkHelp(frame_->window, "");
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, L"T2&H80004005T298");
    EXPECT_EQ(boxes.asked[0].caption, L"T2");
}

TEST_F(ContextHelp, AMissingDocumentExplorerShowsItsMessage) {
    // Replaces the acquirer that SetUp installed, so the command gets a null pointer and must
    // report that without making a help call.
    SetExplorerAcquirer(GiveNothing);
    Application->SetSDKHelpPath("ms-help://MS.PSDK.1033");
    BoxAnswers boxes;
    ShowSdkHelp(frame_->window, "GetDC");
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, L"T297");
    EXPECT_EQ(boxes.asked[0].caption, L"T2");
    EXPECT_TRUE(calls.empty());
}

}  // namespace
