// Two real VIRN_TOOLS processes: the second brings the first forward and ends with -1, also when
// the caption text is empty and another window with an empty caption is in front.
#include "framework/win32_helpers.h"
#include "testing/tool_test_helpers.h"
#include "testing/test_folders.h"
#include "toolsmgr/tools_main.h"

#include <gtest/gtest.h>

namespace {

// Runs the built program from a copied folder layout and watches it from outside, through its
// window, exit code and database file. Start hands the process handle to a Process, whose
// destructor kills a program still running, so a failed assertion leaves none behind.
// WaitForToolsManager must find the first window before the second start.
struct Process {
    HANDLE handle = nullptr;
    ~Process() {
        if (handle) {
            if (WaitForSingleObject(handle, 0) == WAIT_TIMEOUT)
                TerminateProcess(handle, 1);
            CloseHandle(handle);
        }
    }
    // STILL_ACTIVE also stands for a wait that ran out, so ExitCode(0) asks whether the process is
    // still running.
    DWORD ExitCode(DWORD milliseconds) const {
        if (WaitForSingleObject(handle, milliseconds) != WAIT_OBJECT_0)
            return STILL_ACTIVE;
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(handle, &code);
        return code;
    }
};

bool Start(Process& p, const std::wstring& program, const std::wstring& folder) {
    // The quotes are needed because the test folder's name has blanks. CreateProcessW may write
    // into the command line, so it gets a modifiable string.
    std::wstring line = L"\"" + program + L"\"";
    STARTUPINFOW startup = {sizeof(startup)};
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup, &info))
        return false;
    CloseHandle(info.hThread);
    p.handle = info.hProcess;
    return true;
}

HWND WaitForToolsManager() {
    // Gives up after 200 waits of 50 ms, about 10 seconds.
    for (int i = 0; i < 200; ++i) {
        if (HWND found = FindRunningToolsManager())
            return found;
        Sleep(50);
    }
    return nullptr;
}

// Dispatches this thread's messages until the condition holds, for at most 10 seconds.
template <typename Condition>
void PumpUntil(Condition condition) {
    for (int i = 0; i < 200 && !condition(); ++i) {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&m);
        Sleep(50);
    }
}

LRESULT CALLBACK DecoyProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcW(w, m, wp, lp); }

TEST(ToolsManagerProcess, ASecondStartBringsTheFirstForwardAndEndsWithMinusOne) {
    std::wstring editor = MakeTestFolder(L"virn tools process");
    std::wstring folder = editor + L"VIRN_TOOLS\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring built = VIRN_TEST_PROGRAM_DIR L"\\VIRN_TOOLS\\";
    ASSERT_TRUE(CopyProgram(built + L"VIRN_TOOLS.exe", folder + L"VIRN_TOOLS.exe"));
    ASSERT_TRUE(CopyProgram(built + L"TRM.dll", folder + L"TRM.dll"));
    WriteNumberedLanguage(editor, {500});  // an empty caption

    Process first;
    ASSERT_TRUE(Start(first, folder + L"VIRN_TOOLS.exe", editor));
    HWND window = WaitForToolsManager();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetWindowTextString(window), L"");
    EXPECT_TRUE(FileExists(folder + L"VIRN_TOOLS.TRM"));

    WNDCLASSW decoyClass = {};
    decoyClass.lpfnWndProc = DecoyProc;
    decoyClass.lpszClassName = L"VirnDecoy";
    RegisterClassW(&decoyClass);
    HWND decoy = CreateWindowExW(0, L"VirnDecoy", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                 nullptr, nullptr, nullptr, nullptr);
    // The first must have finished starting and the decoy must be in front before the second
    // start brings the first forward; a busy machine can delay either.
    WaitForInputIdle(first.handle, 10000);
    SetForegroundWindow(decoy);
    PumpUntil([&] { return GetForegroundWindow() == decoy; });

    Process second;
    ASSERT_TRUE(Start(second, folder + L"VIRN_TOOLS.exe", editor));
    EXPECT_EQ(second.ExitCode(15000), static_cast<DWORD>(-1));
    // Activation crosses processes: the foreground window may pass through none on its way.
    PumpUntil([&] { return GetForegroundWindow() == window; });
    EXPECT_EQ(GetForegroundWindow(), window);
    EXPECT_EQ(first.ExitCode(0), static_cast<DWORD>(STILL_ACTIVE));

    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(first.ExitCode(15000), 0u);
    DestroyWindow(decoy);
    RemoveTree(editor);
}

}  // namespace
