// The path pickers: the file pickers through the Open dialog's responder, the folder browser's
// callback on a window that records what it is sent, and the real folder browser, watched by a
// hook and answered by a timer.
#include "shell/build/browse_dialogs.h"

#include "app/program_folder.h"
#include "testing/build_fixture.h"

#include <commdlg.h>
#include <shlobj.h>

namespace {

TEST_F(BuildTest, FilePickersAskTheOpenDialogAndCancelGivesNothing) {
    struct Case { std::wstring (*browse)(HWND); const wchar_t* pattern; const wchar_t* filter; const wchar_t* extension; };
    const Case cases[] = {
        {BrowseForExeFile, L"*.EXE", L"T224T225", L"EXE"},
        {BrowseForHelpFile, L"*.HLP;*.CHM", L"T226T225", L"CHM"},
    };
    for (const Case& c : cases) {
        std::vector<FileDialogRequest> requests;
        std::wstring answer = L"C:\\tools\\chosen.file";
        SetFileDialogResponder([&](const FileDialogRequest& r) {
            requests.push_back(r);
            return answer;
        });
        EXPECT_EQ(c.browse(frameWindow_), answer);
        answer.clear();
        EXPECT_EQ(c.browse(frameWindow_), L"");
        ASSERT_EQ(requests.size(), 2u);
        const FileDialogRequest& r = requests[0];
        EXPECT_FALSE(r.save);
        EXPECT_EQ(r.owner, frameWindow_);
        EXPECT_EQ(r.title, L"");
        EXPECT_EQ(r.fileName, c.pattern);
        EXPECT_EQ(r.initialFolder, CurrentFolder());
        EXPECT_EQ(r.filter, c.filter);
        EXPECT_EQ(r.defaultExtension, c.extension);
        EXPECT_EQ(r.flags, static_cast<DWORD>(OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY));
    }
}

struct Sent {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Sent> sent;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message > WM_USER)
        sent.push_back({message, wParam, lParam});
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(BuildTest, FolderCallbackPreselectsAndRefusesWhatCannotBeConfirmed) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"VirnBrowseRecorder";
    RegisterClassW(&wc);
    HWND dialog = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  wc.hInstance, nullptr);
    ASSERT_NE(dialog, nullptr);

    const wchar_t start[] = L"C:\\start";
    sent.clear();
    EXPECT_EQ(BrowseFolderCallback(dialog, BFFM_INITIALIZED, 0, reinterpret_cast<LPARAM>(start)), 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].message, static_cast<UINT>(BFFM_SETSELECTIONW));
    EXPECT_EQ(sent[0].wParam, static_cast<WPARAM>(TRUE));
    EXPECT_EQ(sent[0].lParam, reinterpret_cast<LPARAM>(start));

    WriteBytes(Path(L"file.txt"), "x");
    struct Case { std::wstring path; bool refused; };
    const Case cases[] = {{folder_.substr(0, folder_.size() - 1), false}, {Path(L"file.txt"), true}, {L"", true}};
    for (const Case& c : cases) {
        PIDLIST_ABSOLUTE item = c.path.empty() ? nullptr : ILCreateFromPathW(c.path.c_str());
        ASSERT_TRUE(c.path.empty() || item != nullptr) << c.path;
        sent.clear();
        EXPECT_EQ(BrowseFolderCallback(dialog, BFFM_SELCHANGED, reinterpret_cast<LPARAM>(item), 0), 0);
        if (c.refused) {
            ASSERT_EQ(sent.size(), 1u) << c.path;
            EXPECT_EQ(sent[0].message, static_cast<UINT>(BFFM_ENABLEOK));
            EXPECT_EQ(sent[0].lParam, 0);
        } else {
            EXPECT_TRUE(sent.empty()) << c.path;
        }
        if (item)
            ILFree(item);
    }
    DestroyWindow(dialog);
}

// The folder browser itself, open over the frame. A hook on this thread sees what the code under
// test sends to it; a timer answers for the user once the browser shows what it was told.
HWND browseOwner = nullptr;
std::vector<std::pair<WPARAM, std::wstring>> selectionsSent;

LRESULT CALLBACK SeeSentToBrowser(int code, WPARAM wParam, LPARAM lParam) {
    const auto* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && m->message == BFFM_SETSELECTIONW && GetWindow(m->hwnd, GW_OWNER) == browseOwner)
        selectionsSent.emplace_back(m->wParam, m->lParam ? reinterpret_cast<const wchar_t*>(m->lParam) : L"");
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL CALLBACK FindBrowser(HWND window, LPARAM found) {
    if (GetWindow(window, GW_OWNER) == browseOwner && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK FindEditBox(HWND window, LPARAM found) {
    if (GetWindowClassName(window) == L"Edit") {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// What the user does: OK once the edit box names the start folder, or Cancel as soon as the
// browser is up; either way Cancel after thirty seconds, so that the test ends.
constexpr int kBrowseGiveUpTicks = 300;  // of 100 ms
UINT browseAnswer = IDOK;
int browseTicks = 0;
std::wstring browseShown;
std::wstring browseStartName;  // the start folder's own name, as the edit box shows it

void CALLBACK AnswerBrowser(HWND, UINT, UINT_PTR, DWORD) {
    HWND browser = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBrowser, reinterpret_cast<LPARAM>(&browser));
    if (!browser)
        return;
    HWND edit = nullptr;
    EnumChildWindows(browser, FindEditBox, reinterpret_cast<LPARAM>(&edit));
    browseShown = edit ? GetWindowTextString(edit) : L"(no edit box)";
    bool startShown = CompareStringOrdinal(browseShown.c_str(), -1, browseStartName.c_str(), -1, TRUE) == CSTR_EQUAL;
    if (++browseTicks >= kBrowseGiveUpTicks)
        PostMessageW(browser, WM_COMMAND, IDCANCEL, 0);
    else if (browseAnswer == IDCANCEL || startShown)
        PostMessageW(browser, WM_COMMAND, browseAnswer, 0);
}

class FolderBrowserTest : public BuildTest {
protected:
    std::string Browse(UINT answer) {
        browseOwner = frameWindow_;
        browseAnswer = answer;
        browseTicks = 0;
        browseShown.clear();
        browseStartName = start_.substr(start_.find_last_of(L'\\') + 1);
        selectionsSent.clear();
        HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, SeeSentToBrowser, nullptr, GetCurrentThreadId());
        UINT_PTR timer = SetTimer(nullptr, 0, 100, AnswerBrowser);
        std::string chosen = BrowseForFolder(frameWindow_, L"Include folder", start_);
        KillTimer(nullptr, timer);
        UnhookWindowsHookEx(hook);
        return chosen;
    }
    std::wstring start_;  // the folder to start in, without a closing separator; set by each test
};

TEST_F(FolderBrowserTest, PreselectsTheStartFolderAndCancelGivesNothing) {
    start_ = folder_.substr(0, folder_.size() - 1);
    EXPECT_EQ(Browse(IDCANCEL), "");
    ASSERT_GT(browseTicks, 0) << "no folder browser was shown";
    EXPECT_LT(browseTicks, kBrowseGiveUpTicks);
    ASSERT_EQ(selectionsSent.size(), 1u);  // once, by the callback, with the path as text
    EXPECT_EQ(selectionsSent[0].first, static_cast<WPARAM>(TRUE));
    EXPECT_EQ(selectionsSent[0].second, start_);
}

// Wine's browser at times drops a preselection that reaches into the user's profile (it then shows
// the profile folder); a folder directly on the drive it always reaches.
TEST_F(FolderBrowserTest, OkGivesTheFolderItShowsAsByteText) {
    start_ = L"C:\\windows";
    std::string chosen = Browse(IDOK);
    ASSERT_LT(browseTicks, kBrowseGiveUpTicks)
        << "the browser never showed the start folder; it showed \"" << WideToAnsi(browseShown) << "\"";
    EXPECT_EQ(chosen, WideToAnsi(start_));
    EXPECT_EQ(selectionsSent.size(), 1u);
}

}  // namespace
