// The path pickers: the file pickers through the Open dialog's responder, the folder browser's
// callback on a window that records what it is sent, and the folder browser itself answered by
// a timer.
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

// The folder browser open over the frame: OK once it has selected the start folder.
HWND browseOwner = nullptr;
int browseTicks = 0;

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

// OK once the browser's edit box names the start folder. The start folder is asked for again
// every two seconds, since a browser whose tree is still filling can drop the first request.
// Cancel after thirty seconds, so that a browser that never gets there ends instead of holding
// the test.
constexpr int kBrowseGiveUpTicks = 300;  // of 100 ms
const wchar_t* browseStart = nullptr;
std::wstring browseShown;

void CALLBACK AnswerBrowser(HWND, UINT, UINT_PTR, DWORD) {
    HWND browser = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBrowser, reinterpret_cast<LPARAM>(&browser));
    if (!browser)
        return;
    HWND edit = nullptr;
    EnumChildWindows(browser, FindEditBox, reinterpret_cast<LPARAM>(&edit));
    ++browseTicks;
    browseShown = edit ? GetWindowTextString(edit) : L"(no edit box)";
    if (browseShown == L"virn run src")
        PostMessageW(browser, WM_COMMAND, IDOK, 0);
    else if (browseTicks == kBrowseGiveUpTicks)
        PostMessageW(browser, WM_COMMAND, IDCANCEL, 0);
    else if (browseTicks % 20 == 0)
        SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(browseStart));
}

TEST_F(BuildTest, FolderBrowserGivesTheChosenFolderAsByteText) {
    browseOwner = frameWindow_;
    browseTicks = 0;
    browseShown.clear();
    std::wstring start = folder_.substr(0, folder_.size() - 1);
    browseStart = start.c_str();
    UINT_PTR timer = SetTimer(nullptr, 0, 100, AnswerBrowser);
    std::string chosen = BrowseForFolder(frameWindow_, L"Include folder", start);
    KillTimer(nullptr, timer);
    ASSERT_GT(browseTicks, 0) << "no folder browser was shown";
    // Some Wine set-ups never expand the browser's tree to a folder under the profile; what is
    // ours (the preselection and the path of a chosen item) is checked by the callback test.
    if (browseTicks >= kBrowseGiveUpTicks)
        GTEST_SKIP() << "the browser never showed the start folder; it showed \""
                     << WideToAnsi(browseShown) << "\"";
    EXPECT_EQ(chosen, WideToAnsi(start));
}

}  // namespace
