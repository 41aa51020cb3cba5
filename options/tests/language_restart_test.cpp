// A change of language in a real VIRN.exe: the documents close, lang.ini names the new file and
// the editor ends with exit code 0. The program runs from a scratch copy of its folder.
#include "app/paths.h"
#include "framework/file_io.h"
#include "framework/narvo.h"
#include "framework/win32_helpers.h"
#include "shell/startup/startup.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Builds the folder so that an earlier run does no harm: a directory that exists is kept, copies
// overwrite, and the ini file is deleted and begun anew.
std::wstring ScratchProgramFolder() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::wstring dir = JoinPath(temp, L"virn_language_restart");
    CreateDirectoryW(dir.c_str(), nullptr);
    CreateDirectoryW(JoinPath(dir, L"Keywords").c_str(), nullptr);
    const std::wstring source = VIRN_TEST_PROGRAM_DIR;
    for (const wchar_t* file : {L"VIRN.exe", L"TRM.dll", L"SciLexer.dll", L"English.lng",
                                L"Keywords\\VIRN_FB_KEYWORDS.TXT", L"Keywords\\VIRN_API_KEYWORDS.TXT"})
        CopyFileW(JoinPath(source, file).c_str(), JoinPath(dir, file).c_str(), FALSE);
    std::string german;
    for (int n = 1; n <= 450; ++n)
        german += "x;D" + std::to_string(n) + "\r\n";
    WriteWholeFileBytes(JoinPath(dir, L"Deutsch.lng"), german);
    // Starting from English makes 8100 the checked button and the choice of 8102 a real change.
    WriteWholeFileBytes(JoinPath(dir, L"lang.ini"), "English.lng\r\n");
    WriteWholeFileBytes(JoinPath(dir, L"doc.bas"), "Print 1\r\n");
    std::wstring ini = JoinPath(dir, L"VIRN_FB.ini");
    DeleteFileW(ini.c_str());
    // The test answers a single box, the restart message, so a further question at exit would
    // leave the program waiting.
    WritePrivateProfileStringW(L"Editor options", L"AskBeforeExit", L"0", ini.c_str());
    return dir;
}

// Carries the question into the EnumWindows callback and the answer out. `accept` points to the
// caller's function, which is enough because EnumWindows returns only after its last callback.
struct Search {
    DWORD process;
    const std::function<bool(HWND)>* accept;
    HWND found;
};

BOOL CALLBACK AcceptWindow(HWND w, LPARAM p) {
    auto* s = reinterpret_cast<Search*>(p);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    // The process and visibility are tested first, so the accept function never sees another
    // program's window. TRUE goes on to the next window; FALSE below stops at the first match.
    if (owner != s->process || !IsWindowVisible(w) || !(*s->accept)(w))
        return TRUE;
    s->found = w;
    return FALSE;
}

// A visible top-level window of the process that the test accepts.
HWND WaitForWindow(DWORD process, const std::function<bool(HWND)>& accept, DWORD ms = 10000) {
    // Looks every 50 ms, so the default 10000 allows 200 tries; the time spent enumerating is not
    // counted. A timeout gives null.
    for (DWORD waited = 0; waited < ms; waited += 50) {
        Search s{process, &accept, nullptr};
        EnumWindows(AcceptWindow, reinterpret_cast<LPARAM>(&s));
        if (s.found)
            return s.found;
        Sleep(50);
    }
    return nullptr;
}

TEST(LanguageRestart, AnotherLanguageClosesTheDocumentsWritesLangIniAndEnds) {
    // The frame is recognised through FindRunningEditor, so an editor already open would be
    // mistaken for the one started here.
    ASSERT_EQ(FindRunningEditor(), nullptr) << "another editor is running";
    const std::wstring dir = ScratchProgramFolder();
    const std::wstring exe = JoinPath(dir, L"VIRN.exe");
    // Both paths are quoted because they may contain spaces. CreateProcessW may write into the
    // command line, so it gets the string's own buffer and not a constant.
    std::wstring line = L"\"" + exe + L"\" \"" + JoinPath(dir, L"doc.bas") + L"\"";
    STARTUPINFOW si = {sizeof(si)};
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si, &pi));
    const DWORD id = pi.dwProcessId;
    HWND frame = WaitForWindow(id, [](HWND w) { return FindRunningEditor() == w; });
    ASSERT_NE(frame, nullptr);
    HWND client = FindWindowExW(frame, nullptr, L"MDIClient", nullptr);
    // The frame can appear before its document does, so this waits up to 100 times 50 ms, or 5
    // seconds, for an active child.
    for (int i = 0; i < 100 && !MdiGetActive(client); ++i)
        Sleep(50);
    EXPECT_NE(MdiGetActive(client), nullptr) << "the document did not open";

    // Posted, not sent: the command opens a modal dialog, and a sent message would hold the test
    // until that dialog closed.
    PostMessageW(frame, WM_COMMAND, 3805, 0);  // IDM_OPTIONS_LANGUAGE
    HWND dialog = WaitForWindow(id, [](HWND w) { return GetDlgItem(w, 8102) != nullptr; });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 8100), BST_CHECKED);
    SendMessageW(GetDlgItem(dialog, 8102), BM_CLICK, 0, 0);
    // OK is posted for the same reason, as it brings up the restart message. The click before it
    // only checks a button and can be sent.
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    // #32770 is the system's class for dialogs and message boxes. This works only while the
    // language dialog has a class of its own, or it would be found instead.
    HWND box = WaitForWindow(id, [](HWND w) { return GetWindowClassName(w) == L"#32770"; });
    ASSERT_NE(box, nullptr) << "no restart message";
    EXPECT_EQ(GetWindowTextString(box), L"D70");
    PostMessageW(box, WM_COMMAND, IDOK, 0);

    WaitForSingleObject(pi.hProcess, 15000);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(pi.hProcess, &code);
    // A program that hangs is ended here so that it does not stay behind. `code` keeps
    // STILL_ACTIVE, so the comparison with 0 still fails.
    if (code == STILL_ACTIVE)
        TerminateProcess(pi.hProcess, 99);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(ReadWholeFile(JoinPath(dir, L"lang.ini")).value_or(""), "Deutsch.lng\r\n");
}

}  // namespace
