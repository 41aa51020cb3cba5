// Every window of the real VIRN.exe that runs its own message loop, closed with a WM_CLOSE for the
// frame posted right behind, as a task manager or a test tool posts it, or left open when that
// WM_CLOSE comes: the editor still ends, with exit code 0. The rows run side by side, each editor
// in a program folder of its own.
#include "app/command_ids.h"
#include "framework/win32_helpers.h"
#include "testing/standin_paths.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMainToolbarId = 103;
constexpr int kSecondToolbarId = 104;
constexpr int kMdiClientId = 101;

struct LoopRow {
    const char* name;
    int command;         // posted to the frame; 0: the main toolbar's arrow of `arrow` opens the window
    int arrow;
    bool messageBox;     // the system's box, closed with OK; else a framework window, closed with Cancel
    bool compileFirst;   // the compiler output shows the log of a build, here a failed one
};

const LoopRow kRows[] = {
    {"compiler output", IDM_TOOLS_COMPILER_OUTPUT, 0, false, true},
    {"go to line", IDM_SEARCH_GOTO_LINE, 0, false, false},
    {"editor options", IDM_OPTIONS_EDITOR, 0, false, false},
    {"compiler options", IDM_OPTIONS_COMPILER, 0, false, false},
    {"colours and fonts", IDM_OPTIONS_COLORS_AND_FONTS, 0, false, false},
    {"folding options", IDM_OPTIONS_FOLDING, 0, false, false},
    {"language, cancelled", IDM_OPTIONS_LANGUAGE, 0, false, false},
    {"templates pop-up", 0, IDM_FILE_NEW, false, false},
    {"recent-files pop-up", 0, IDM_FILE_OPEN, false, false},
    {"print preview", IDM_FILE_PRINT, 0, false, false},
    {"about box", IDM_HELP_ABOUT, 0, true, false},
};

template <typename Condition>
bool WaitUntil(Condition condition, DWORD ms) {
    for (DWORD waited = 0; !condition() && waited < ms; waited += 50)
        Sleep(50);
    return condition();
}

struct WindowSearch {
    DWORD process;
    HWND owner;  // null: the frame itself
    HWND found;
};

BOOL CALLBACK FindWindowOfProcess(HWND window, LPARAM value) {
    auto* search = reinterpret_cast<WindowSearch*>(value);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || !IsWindowVisible(window))
        return TRUE;
    bool match = search->owner ? GetWindow(window, GW_OWNER) == search->owner
                               : GetWindowClassName(window) == L"QorWindowClass:0";
    if (!match)
        return TRUE;
    search->found = window;
    return FALSE;
}

HWND VisibleWindow(DWORD process, HWND owner) {
    WindowSearch search{process, owner, nullptr};
    EnumWindows(FindWindowOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A toolbar button's rectangle in another process: the toolbar writes it into that process's memory.
RECT RemoteButtonRect(HANDLE process, HWND toolbar, int command) {
    RECT r = {};
    void* remote = VirtualAllocEx(process, nullptr, sizeof(r), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!remote)
        return r;
    if (SendMessageW(toolbar, TB_GETRECT, static_cast<WPARAM>(command), reinterpret_cast<LPARAM>(remote)))
        ReadProcessMemory(process, remote, &r, sizeof(r), nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return r;
}

// This process's environment with TEMP and TMP naming `temp`: side by side, one editor's start-up
// clean-up must not delete the compile batch of another.
std::wstring EnvironmentWithTemp(const std::wstring& temp) {
    std::wstring block;
    wchar_t* strings = GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; *entry; entry += wcslen(entry) + 1)
        if (_wcsnicmp(entry, L"TEMP=", 5) != 0 && _wcsnicmp(entry, L"TMP=", 4) != 0)
            block.append(entry).push_back(L'\0');
    FreeEnvironmentStringsW(strings);
    for (const wchar_t* name : {L"TEMP=", L"TMP="})
        block.append(name).append(temp).push_back(L'\0');
    return block;  // c_str() adds the closing NUL
}

class Editor {
public:
    Editor(const LoopRow& row, bool closeWindow, int number) : row_(row), closeWindow_(closeWindow) {
        folder_ = MakeTestFolder(L"virn loops " + std::to_wstring(number));
        const std::wstring built = VIRN_TEST_PROGRAM_DIR L"\\";
        CreateDirectoryW((folder_ + L"Keywords").c_str(), nullptr);
        for (const wchar_t* file : {L"VIRN.exe", L"TRM.dll", L"SciLexer.dll", L"English.lng",
                                    L"Keywords\\VIRN_FB_KEYWORDS.TXT", L"Keywords\\VIRN_API_KEYWORDS.TXT"})
            CopyFileW((built + file).c_str(), (folder_ + file).c_str(), FALSE);
        document_ = folder_ + L"doc.bas";
        WriteBytes(document_, row.compileFirst ? "Print 1 ' STANDIN_ERROR\r\n" : "Print 1\r\n");
        const std::wstring ini = folder_ + L"VIRN_FB.ini";
        // Side by side, each editor must not hand its command line to another.
        IniWriteString(ini, L"Editor options", L"AllowMultipleInstances", L"1");
        IniWriteString(ini, L"Editor options", L"AskBeforeExit", L"0");
        if (row.compileFirst)
            IniWriteString(ini, L"Compiler options", L"QorWINPath", StandinPath(L"fbc_standin.exe"));
    }
    ~Editor() {
        if (info_.hProcess) {
            if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(info_.hProcess, 99);
                WaitForSingleObject(info_.hProcess, 5000);
            }
            CloseHandle(info_.hProcess);
            CloseHandle(info_.hThread);
        }
        RemoveTree(folder_);
    }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    bool Start() {
        std::wstring exe = folder_ + L"VIRN.exe";
        std::wstring line = L"\"" + exe + L"\" \"" + document_ + L"\"";
        std::wstring temp = folder_ + L"temp";
        CreateDirectoryW(temp.c_str(), nullptr);
        std::wstring environment = EnvironmentWithTemp(temp);
        STARTUPINFOW si = {sizeof(si)};
        return CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                              environment.data(), folder_.c_str(), &si, &info_) != 0;
    }

    // Up to the point where the frame's WM_CLOSE is posted; "" when that point was reached, else
    // what went wrong.
    std::string OpenAndClose() {
        if (!WaitUntil([&] { return (frame_ = VisibleWindow(info_.dwProcessId, nullptr)) != nullptr; }, 30000))
            return "no frame";
        HWND client = GetDlgItem(frame_, kMdiClientId);
        if (!WaitUntil([&] { return MdiGetActive(client) != nullptr; }, 30000))
            return "the document did not open";
        if (row_.compileFirst) {
            PostMessageW(frame_, WM_COMMAND, IDM_RUN_COMPILE, 0);
            HWND box = nullptr;
            if (!WaitUntil([&] { return (box = VisibleWindow(info_.dwProcessId, frame_)) != nullptr; }, 30000))
                return "the build reported no error";
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            if (!WaitUntil([&] { return !IsWindow(box); }, 10000))
                return "the error box stayed";
            HWND second = GetDlgItem(frame_, kSecondToolbarId);
            if (!WaitUntil([&] { return SendMessageW(second, TB_ISBUTTONENABLED, row_.command, 0) != 0; }, 30000))
                return "the build kept no log";
        }
        if (row_.command) {
            PostMessageW(frame_, WM_COMMAND, static_cast<WPARAM>(row_.command), 0);
        } else {
            HWND toolbar = GetDlgItem(frame_, kMainToolbarId);
            RECT r = RemoteButtonRect(info_.hProcess, toolbar, row_.arrow);
            PostMessageW(toolbar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right - 3, (r.top + r.bottom) / 2));
            PostMessageW(toolbar, WM_LBUTTONUP, 0, MAKELPARAM(r.right - 3, (r.top + r.bottom) / 2));
        }
        HWND window = nullptr;
        if (!WaitUntil([&] { return (window = VisibleWindow(info_.dwProcessId, frame_)) != nullptr; }, 15000))
            return "the window did not open";
        const std::wstring kind = row_.messageBox ? L"#32770" : L"QorWindowClass:";
        if (GetWindowClassName(window).compare(0, kind.size(), kind) != 0)
            return "another window opened";
        if (closeWindow_)
            PostMessageW(window, WM_COMMAND, row_.messageBox ? IDOK : IDCANCEL, 0);
        PostMessageW(frame_, WM_CLOSE, 0, 0);
        closedAt_ = GetTickCount();
        return "";
    }

    std::string Name() const { return std::string(row_.name) + (closeWindow_ ? ", closed first" : ", left open"); }

    // The exit code, or STILL_ACTIVE when the editor did not end within `ms` of the close.
    DWORD ExitCodeAfterClose(DWORD ms) const {
        DWORD spent = GetTickCount() - closedAt_;
        WaitForSingleObject(info_.hProcess, spent < ms ? ms - spent : 0);
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }

private:
    const LoopRow& row_;
    bool closeWindow_;
    std::wstring folder_;
    std::wstring document_;
    PROCESS_INFORMATION info_ = {};
    HWND frame_ = nullptr;
    DWORD closedAt_ = 0;
};

TEST(WindowLoops, TheFramesCloseBehindEachWindowOrWhileItIsOpenEndsTheEditor) {
    std::vector<std::unique_ptr<Editor>> editors;
    for (const LoopRow& row : kRows) {
        for (bool closeWindow : {true, false}) {
            editors.push_back(std::make_unique<Editor>(row, closeWindow, static_cast<int>(editors.size())));
            ASSERT_TRUE(editors.back()->Start()) << editors.back()->Name();
        }
    }
    std::vector<bool> closed;
    for (const auto& editor : editors) {
        std::string failure = editor->OpenAndClose();
        EXPECT_EQ(failure, "") << editor->Name();
        closed.push_back(failure.empty());
    }
    for (size_t i = 0; i < editors.size(); ++i) {
        if (closed[i]) {
            EXPECT_EQ(editors[i]->ExitCodeAfterClose(10000), 0u) << editors[i]->Name();
        }
    }
}

}  // namespace
