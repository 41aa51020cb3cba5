// Start-up of the real VIRN.exe: single instance, exit codes, the frame it shows, and the
// temporary-folder clean-up. Each test runs the program from a scratch copy of its folder.
#include "framework/narvo.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/startup/startup.h"
#include "shell/startup/temp_cleanup.h"

#include <windows.h>

#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <gtest/gtest.h>

namespace {

// One launched editor and the two handles that come with it. A test that leaves early through an
// ASSERT still runs the destructor, so no editor stays behind for a later test's FindRunningEditor
// to meet.
struct Program {
    PROCESS_INFORMATION pi = {};
    bool Start(const std::wstring& exe, const std::wstring& args = L"", const wchar_t* folder = nullptr) {
        // The program path is quoted because the scratch folder may contain spaces, and `args`
        // must bring its own quotes. CreateProcessW may write into the command line it is given,
        // so it gets the string's own buffer and not a constant.
        std::wstring line = L"\"" + exe + L"\"" + (args.empty() ? L"" : L" " + args);
        STARTUPINFOW si = {sizeof(si)};
        // With `folder` null the new process inherits this test's current folder.
        return CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &si, &pi);
    }
    // The exit code, or STILL_ACTIVE when it did not end within the time.
    DWORD Wait(DWORD ms) {
        // The result of the wait is not needed: the exit code itself tells whether the process has
        // ended. Wait(0) does not block, and the tests use it as a poll.
        WaitForSingleObject(pi.hProcess, ms);
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(pi.hProcess, &code);
        return code;
    }
    // The process's top-level windows, for a failure that finds it still running.
    std::string Windows() const {
        // EnumWindows takes a plain function, so the process id and the growing text travel to
        // Visit through the LPARAM.
        struct Walk {
            DWORD process;
            std::string text;
            static BOOL CALLBACK Visit(HWND w, LPARAM p) {
                auto* walk = reinterpret_cast<Walk*>(p);
                DWORD owner = 0;
                GetWindowThreadProcessId(w, &owner);
                if (owner == walk->process)
                    walk->text += " [" + WideToAnsi(GetWindowClassName(w)) + " \"" +
                                  WideToAnsi(GetWindowTextString(w)) + "\"" +
                                  (IsWindowVisible(w) ? " visible" : "") + "]";
                // TRUE keeps the enumeration going, so that every top-level window of the process
                // gets listed.
                return TRUE;
            }
        } walk{pi.dwProcessId, ""};
        EnumWindows(Walk::Visit, reinterpret_cast<LPARAM>(&walk));
        return "windows:" + walk.text;
    }
    ~Program() {
        // The handle is null when Start was never called or failed, and then there is nothing to
        // end or close.
        if (pi.hProcess) {
            // 99 differs from the exit codes the tests expect, 0 and -1.
            if (Wait(0) == STILL_ACTIVE)
                TerminateProcess(pi.hProcess, 99);
            CloseHandle(pi.hProcess);
            CloseHandle(pi.hThread);
        }
    }
};

// Builds the folder a test runs the editor from. The folder stays on disk between runs, so each
// run has to overwrite or delete what the last one left. That is why SciLexer.dll is deleted when
// it is not wanted, and not merely left uncopied. Each test passes its own folder name and so has
// its own settings file.
std::wstring MakeProgramFolder(const wchar_t* name, bool withSciLexer) {
    std::wstring dir = UserTempFolder() + name;
    CreateDirectoryW(dir.c_str(), nullptr);
    std::wstring source = VIRN_TEST_PROGRAM_DIR;
    // FALSE lets the copy replace a file from an earlier run.
    CopyFileW((source + L"\\VIRN.exe").c_str(), (dir + L"\\VIRN.exe").c_str(), FALSE);
    CopyFileW((source + L"\\TRM.dll").c_str(), (dir + L"\\TRM.dll").c_str(), FALSE);  // imported by VIRN.exe
    // Without its keyword files the editor stops at start-up to report them missing.
    CreateDirectoryW((dir + L"\\Keywords").c_str(), nullptr);
    for (const wchar_t* file : {L"\\Keywords\\VIRN_FB_KEYWORDS.TXT", L"\\Keywords\\VIRN_API_KEYWORDS.TXT"})
        CopyFileW((source + file).c_str(), (dir + file).c_str(), FALSE);
    if (withSciLexer)
        CopyFileW((source + L"\\SciLexer.dll").c_str(), (dir + L"\\SciLexer.dll").c_str(), FALSE);
    else
        DeleteFileW((dir + L"\\SciLexer.dll").c_str());
    // A fresh settings file, without the exit question nobody could answer here.
    std::wstring ini = dir + L"\\VIRN_FB.ini";
    DeleteFileW(ini.c_str());
    // Writing the first key creates the file again. A test that deletes the settings file itself
    // has to write this key once more.
    WritePrivateProfileStringW(L"Editor options", L"AskBeforeExit", L"0", ini.c_str());
    return dir;
}

// Returns the frame only if it belongs to the given process. FindRunningEditor yields a single
// window, so this suits tests with one frame up at a time. Without a frame `owner` stays 0, which
// is no started process's id, and the result is null.
HWND FrameOf(DWORD processId) {
    HWND frame = FindRunningEditor();
    DWORD owner = 0;
    if (frame)
        GetWindowThreadProcessId(frame, &owner);
    return owner == processId ? frame : nullptr;
}

// A frame that exists but is still hidden counts as not there yet. `waited` adds up the sleeps
// only, so the real limit is somewhat longer than `ms`. Callers must check for null, the result of
// a time-out.
HWND WaitForFrame(const Program& p, DWORD ms) {
    for (DWORD waited = 0; waited < ms; waited += 50) {
        if (HWND f = FrameOf(p.pi.dwProcessId))
            if (IsWindowVisible(f))
                return f;
        Sleep(50);
    }
    return nullptr;
}

// The document window of another process's editor whose caption is the path, once it is there.
HWND WaitForDocument(HWND frame, const std::wstring& path, DWORD ms) {
    // 101 is the frame's MDI client, whose direct children are searched. If the frame has no such
    // child the loop never runs and null comes back at once.
    HWND client = GetDlgItem(frame, 101);
    for (DWORD waited = 0; client && waited < ms; waited += 50, Sleep(50))
        for (HWND child = GetWindow(client, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (GetWindowTextString(child) == path)
                return child;
    return nullptr;
}

// Another process's window changes state asynchronously: wait for it, up to a limit.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD ms = 5000) {
    // The condition is called at least twice, even when it holds from the start, so it must bear
    // repeating. The last call after the loop catches a change that came during the final sleep.
    for (DWORD waited = 0; !condition() && waited < ms; waited += 50)
        Sleep(50);
    return condition();
}

// A missing key or file reads as an empty string. The buffer holds 259 characters and the ending
// null; a longer value would be cut.
std::wstring IniText(const std::wstring& ini, const wchar_t* section, const wchar_t* key) {
    wchar_t value[MAX_PATH] = {};
    GetPrivateProfileStringW(section, key, L"", value, MAX_PATH, ini.c_str());
    return value;
}

TEST(RunningInstance, MatchesClassExactlyAndCaptionPrefix) {
    // An editor already open on this desktop would be found in place of the test's window, so the
    // test stops here.
    ASSERT_EQ(FindRunningEditor(), nullptr) << "another editor is running";
    // Its caption has the right prefix but its class is STATIC, so only the class test can reject
    // it.
    HWND other = CreateWindowExW(0, L"STATIC", L"VIRN_FB look-alike", WS_POPUP, 0, 0, 10, 10, nullptr,
                                 nullptr, nullptr, nullptr);
    EXPECT_EQ(FindRunningEditor(), nullptr);

    CNarvo frame;  // the first framework window of this process: "QorWindowClass:0"
    HWND w = frame.OpenWindow(nullptr, L"VIRN", 0, 0, 50, 50, WS_POPUP, 0, nullptr);
    ASSERT_EQ(GetWindowClassName(w), L"QorWindowClass:0");
    EXPECT_EQ(FindRunningEditor(), nullptr);  // caption shorter than the prefix
    SetWindowTextW(w, L"VIRN_FB - prog.bas");
    EXPECT_EQ(FindRunningEditor(), w);
    HWND found = nullptr;
    // FindRunningInstance is an EnumWindows callback: FALSE means it matched and ends the walk,
    // with the window stored through the LPARAM. TRUE means go on to the next window.
    EXPECT_EQ(FindRunningInstance(w, reinterpret_cast<LPARAM>(&found)), FALSE);
    EXPECT_EQ(found, w);
    EXPECT_EQ(FindRunningInstance(other, reinterpret_cast<LPARAM>(&found)), TRUE);
    DestroyWindow(w);
    DestroyWindow(other);
    MSG m;
    // Empties this thread's queue, including a WM_QUIT if one was posted, so that a later message
    // loop in this process does not start with leftovers.
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {}
}

TEST(StartUp, WithoutSciLexerEndsWithZeroAndShowsNoWindow) {
    std::wstring dir = MakeProgramFolder(L"virn_start_nosci", false);
    Program p;
    ASSERT_TRUE(p.Start(dir + L"\\VIRN.exe"));
    bool sawFrame = false;
    // Polls for up to about 10 seconds (400 times 25 ms) while the process lives. FrameOf also
    // reports a hidden frame, so the check is stricter than looking for a visible one. Once set,
    // `sawFrame` stays set.
    for (int i = 0; i < 400 && p.Wait(0) == STILL_ACTIVE; ++i) {
        sawFrame = sawFrame || FrameOf(p.pi.dwProcessId) != nullptr;
        Sleep(25);
    }
    EXPECT_EQ(p.Wait(20000), 0u);
    EXPECT_FALSE(sawFrame);
}

TEST(StartUp, SecondInstanceBringsTheFirstForwardAndEndsWithMinusOne) {
    std::wstring temp = UserTempFolder();
    // One name the clean-up must remove and, below, one it must leave alone. Both files are opened
    // without sharing, so the handles have to be closed before the editor starts, or it could not
    // delete the first.
    HANDLE h = CreateFileW((temp + L"FBCompil.bat").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(h);
    h = CreateFileW((temp + L"virn_keep_me.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(h);

    std::wstring dir = MakeProgramFolder(L"virn_start_single", true);
    Program first;
    ASSERT_TRUE(first.Start(dir + L"\\VIRN.exe"));
    HWND frame = WaitForFrame(first, 30000);
    ASSERT_NE(frame, nullptr);

    // The frame: caption, work-area size, MDI client 101; the leftover batch file is gone.
    EXPECT_EQ(GetWindowTextString(frame), L"VIRN_FB");
    RECT work, r;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The frame can be visible before it has its final size, so the width is awaited before both
    // dimensions are compared.
    WaitUntil([&] { return GetWindowRect(frame, &r) && r.right - r.left == work.right - work.left; });
    EXPECT_EQ(r.right - r.left, work.right - work.left);
    EXPECT_EQ(r.bottom - r.top, work.bottom - work.top);
    HWND client = GetDlgItem(frame, 101);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(GetWindowClassName(client), L"MDIClient");
    // INVALID_FILE_ATTRIBUTES here means the file is gone. It is checked without a wait, so the
    // clean-up must be done by the time the frame has its size.
    EXPECT_EQ(GetFileAttributesW((temp + L"FBCompil.bat").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW((temp + L"virn_keep_me.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    DeleteFileW((temp + L"virn_keep_me.txt").c_str());

    // Minimised first, so that the second start has a visible effect to test: the frame being
    // restored.
    ShowWindow(frame, SW_MINIMIZE);
    Program second;
    ASSERT_TRUE(second.Start(dir + L"\\VIRN.exe"));
    EXPECT_EQ(second.Wait(30000), static_cast<DWORD>(-1));
    EXPECT_TRUE(WaitUntil([&] { return !IsIconic(frame); }));  // the running editor was restored
    EXPECT_EQ(first.Wait(0), static_cast<DWORD>(STILL_ACTIVE));

    // Posted, not sent, so the test goes on to its own time limit instead of blocking inside the
    // editor's close.
    PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(first.Wait(30000), 0u);
}

// As after a double-click in Explorer: the first editor opens its own command line's file at the
// line, with the last folder entered (the folder it stores at the end shows where it was).
TEST(StartUp, FirstEditorOpensItsCommandLineFileAtTheLineInTheLastFolder) {
    std::wstring dir = MakeProgramFolder(L"virn_start_file", true);
    std::wstring ini = dir + L"\\VIRN_FB.ini";
    std::wstring last = dir + L"\\Keywords";
    WritePrivateProfileStringW(L"Editor options", L"StartInLastFolder", L"1", ini.c_str());
    WritePrivateProfileStringW(L"Editor options", L"LastFolder", last.c_str(), ini.c_str());
    std::wstring source = dir + L"\\first file.bas";
    std::string text;
    for (int i = 1; i <= 300; ++i)
        text += "' line " + std::to_string(i) + "\r\n";
    HANDLE h = CreateFileW(source.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(h);

    Program p;
    // The process starts in a folder other than `last`, so an editor that stayed there would store
    // a different path when it closes.
    std::wstring started = UserTempFolder();
    ASSERT_TRUE(p.Start(dir + L"\\VIRN.exe", L"\"" + source + L"\" 120", started.c_str()));
    HWND frame = WaitForFrame(p, 30000);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(GetWindowLongW(frame, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);  // drops are taken
    HWND document = WaitForDocument(frame, source, 30000);
    ASSERT_NE(document, nullptr) << "the command line's file was not opened";
    // Inside a document window 101 is the text control. The messages sent to it carry plain
    // numbers, which work across processes; a pointer to a buffer of this process would not.
    HWND editor = GetDlgItem(document, 101);
    // The window shows before its text is in and scrolled: wait for the line, up to a limit.
    for (int i = 0; i < 200 && SendMessageW(editor, SCI_GETFIRSTVISIBLELINE, 0, 0) != 119; ++i)
        Sleep(50);
    EXPECT_EQ(SendMessageW(editor, SCI_GETLENGTH, 0, 0), static_cast<LRESULT>(text.size()));
    EXPECT_EQ(SendMessageW(editor, SCI_GETFIRSTVISIBLELINE, 0, 0), 119);
    LRESULT caret = SendMessageW(editor, SCI_GETCURRENTPOS, 0, 0);
    EXPECT_EQ(SendMessageW(editor, SCI_LINEFROMPOSITION, caret, 0), 119);

    PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(p.Wait(30000), 0u);
    // Read only after the process has ended, when its settings are written.
    EXPECT_EQ(IniText(ini, L"Editor options", L"LastFolder"), last);
}

// Placement and open documents saved at close come back at the next start.
TEST(StartUp, SavedPlacementAndFileSetComeBackAtTheNextStart) {
    std::wstring dir = MakeProgramFolder(L"virn_start_state", true);
    std::wstring ini = dir + L"\\VIRN_FB.ini";
    for (const wchar_t* key : {L"WindowPlacement", L"ReloadFilesAtStartup"})
        WritePrivateProfileStringW(L"Editor options", key, L"1", ini.c_str());
    WritePrivateProfileStringW(L"Editor options", L"MaximizeMainWindow", L"0", ini.c_str());
    std::wstring source = dir + L"\\kept.bas";
    HANDLE h = CreateFileW(source.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    // Two lines of 9 bytes each, 7 characters and CR LF.
    WriteFile(h, "Print 1\r\nPrint 2\r\n", 18, &written, nullptr);
    CloseHandle(h);
    {
        // The block limits the first editor's life: it must have ended before the settings are
        // read and the second one starts, or the second start would only hand over to it.
        Program first;
        ASSERT_TRUE(first.Start(dir + L"\\VIRN.exe", L"\"" + source + L"\""));
        HWND frame = WaitForFrame(first, 30000);
        ASSERT_NE(frame, nullptr);
        HWND document = WaitForDocument(frame, source, 30000);
        ASSERT_NE(document, nullptr);
        // Position 9 is the start of the second line, so a caret that was not restored, at 0, can
        // be told apart.
        SendMessageW(GetDlgItem(document, 101), SCI_GOTOPOS, 9, 0);
        // Left 60 and width 820 give right 880; top 50 and height 610 give bottom 660. These are
        // the edges expected below.
        SetWindowPos(frame, nullptr, 60, 50, 820, 610, SWP_NOZORDER);
        PostMessageW(frame, WM_CLOSE, 0, 0);
        ASSERT_EQ(first.Wait(30000), 0u);
    }
    EXPECT_EQ(IniText(ini, L"Window placement", L"Left"), L"60");
    EXPECT_EQ(IniText(ini, L"Window placement", L"Right"), L"880");
    // The entry is the caret position, padded to six digits, then a bar and the path.
    EXPECT_EQ(IniText(ini, L"File set", L"File 1"), L"000009|" + source);

    Program second;
    ASSERT_TRUE(second.Start(dir + L"\\VIRN.exe"));
    HWND frame = WaitForFrame(second, 30000);
    ASSERT_NE(frame, nullptr);
    HWND document = WaitForDocument(frame, source, 30000);
    ASSERT_NE(document, nullptr) << "the file set was not reopened";
    WINDOWPLACEMENT placement = {};
    // GetWindowPlacement requires the length to be set before the call.
    placement.length = sizeof placement;
    GetWindowPlacement(frame, &placement);
    EXPECT_EQ(placement.rcNormalPosition.left, 60);
    EXPECT_EQ(placement.rcNormalPosition.top, 50);
    EXPECT_EQ(placement.rcNormalPosition.right, 880);
    EXPECT_EQ(placement.rcNormalPosition.bottom, 660);
    EXPECT_EQ(SendMessageW(GetDlgItem(document, 101), SCI_GETCURRENTPOS, 0, 0), 9);
    PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(second.Wait(30000), 0u);
}

TEST(StartUp, WithMultipleInstancesAllowedASecondEditorStartsNormally) {
    std::wstring dir = MakeProgramFolder(L"virn_start_multi", true);
    std::wstring ini = dir + L"\\VIRN_FB.ini";
    // Starts the settings over, so AskBeforeExit has to be written again along with the key under
    // test.
    DeleteFileW(ini.c_str());
    WritePrivateProfileStringW(L"Editor options", L"AllowMultipleInstances", L"1", ini.c_str());
    WritePrivateProfileStringW(L"Editor options", L"AskBeforeExit", L"0", ini.c_str());

    // With two frames up, the frame of one process is found by its owner.
    struct Search {
        DWORD processId;
        HWND found;
        static BOOL CALLBACK Visit(HWND w, LPARAM p) {
            auto* s = reinterpret_cast<Search*>(p);
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            // Used as a yes-or-no test, FindRunningInstance returns nonzero for a window that is
            // not an editor frame. The 0 stands for no place to store a match.
            if (owner != s->processId || FindRunningInstance(w, 0) || !IsWindowVisible(w))
                return TRUE;
            s->found = w;
            return FALSE;
        }
    };
    auto frameOf = [](DWORD processId) {
        Search search = {processId, nullptr};
        EnumWindows(Search::Visit, reinterpret_cast<LPARAM>(&search));
        return search.found;
    };
    // Like WaitForFrame, but built on the search by process, since FindRunningEditor might return
    // the other editor's frame.
    auto waitForFrame = [&](const Program& p) {
        for (int waited = 0; waited < 30000; waited += 50, Sleep(50))
            if (HWND f = frameOf(p.pi.dwProcessId))
                return f;
        // The cast gives both return statements the same type, which the lambda's deduced return
        // type requires.
        return HWND(nullptr);
    };

    Program first;
    ASSERT_TRUE(first.Start(dir + L"\\VIRN.exe"));
    HWND firstFrame = waitForFrame(first);
    ASSERT_NE(firstFrame, nullptr);
    Program second;
    ASSERT_TRUE(second.Start(dir + L"\\VIRN.exe"));
    HWND secondFrame = waitForFrame(second);
    // An EXPECT, not an ASSERT: if the second frame is missing, the test still goes on to close
    // the first editor in order.
    EXPECT_NE(secondFrame, nullptr);
    EXPECT_NE(secondFrame, firstFrame);
    EXPECT_EQ(first.Wait(0), static_cast<DWORD>(STILL_ACTIVE));
    // A second editor that had handed over would have ended with -1 instead.
    EXPECT_EQ(second.Wait(0), static_cast<DWORD>(STILL_ACTIVE));

    // One after the other: both write the one settings file as they close, and a read of it
    // while the other rewrites it can miss a key (AskBeforeExit, so the exit question comes).
    if (secondFrame)
        PostMessageW(secondFrame, WM_CLOSE, 0, 0);
    EXPECT_EQ(second.Wait(30000), 0u) << second.Windows();
    PostMessageW(firstFrame, WM_CLOSE, 0, 0);
    EXPECT_EQ(first.Wait(30000), 0u) << first.Windows();
}

}  // namespace
