// The compiler log read on its own (success unchanged, no log, empty log) and the output window,
// closed by Esc and by its close button, with the owner disabled meanwhile.
#include "shell/build/compiler_output.h"

#include "shell/build/compile_and_run.h"
#include "testing/build_fixture.h"

namespace {

// The first test hands ready-made logs to ProcessCompilerLog and checks the error count and the
// one message box recorded by the fixture. The second opens the real output window, which blocks
// its caller, so timer callbacks have to act while it is open. ActInOutput waits for the window,
// records its state in visit and asks it to close; ForceClose steps in if that had no effect. A
// timer callback takes no argument of the caller's, so visit and forceTimer are shared globals.
TEST_F(BuildTest, LogWithoutErrorsIsACleanBuildAndNoLogIsAFailedOne) {
    struct Case { const char* log; int errors; const wchar_t* shown; UINT style; const wchar_t* caption; };
    // A null log stands for no file and "" for an empty one; both count as one error. A null shown
    // text means the wording is not compared.
    const Case cases[] = {
        {"compiling:    prog.bas\r\n", 0, L"compiling:    prog.bas\r\n", MB_ICONINFORMATION, L"T162"},
        {"", 1, nullptr, MB_ICONERROR, L"T163"},
        {nullptr, 1, nullptr, MB_ICONERROR, L"T163"},
    };
    Application->SetDisplayResults(1);
    HWND doc = OpenSource(L"prog.bas", "Print 1\r\n");
    for (const Case& c : cases) {
        // The log of the previous row must go, or the row without a log would read it.
        DeleteFileW(Path(L"prog.log").c_str());
        if (c.log)
            WriteBytes(Path(L"prog.log"), c.log);
        boxes_.asked.clear();
        EXPECT_EQ(ProcessCompilerLog(frameWindow_, EditorOf(doc), AnsiPath(L"prog.bas"), Path(L"prog.bas")),
                  c.errors) << (c.log ? c.log : "no log");
        ASSERT_EQ(boxes_.asked.size(), 1u);
        if (c.shown) {
            EXPECT_EQ(boxes_.asked[0].text, c.shown);
        }
        EXPECT_EQ(boxes_.asked[0].style, c.style);
        EXPECT_EQ(boxes_.asked[0].caption, c.caption);
    }
}

// ownerEnabled starts as true, the failing value, so a visit that did not take place cannot pass
// the check.
struct OutputVisit {
    enum Action { Escape, CloseBox } action = Escape;
    bool seen = false;
    bool forced = false;
    std::wstring text;
    bool ownerEnabled = true;
    bool editFocused = false;
};
OutputVisit* visit = nullptr;
UINT_PTR forceTimer = 0;

// The window is found by its title alone, so no other top-level window may bear the same one
// meanwhile.
HWND OutputWindow() { return FindWindowW(nullptr, L"T162"); }

void CALLBACK ForceClose(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    forceTimer = 0;
    if (HWND window = OutputWindow(); window && visit) {
        // Recorded so that the test fails instead of hanging when the window ignored the first
        // request.
        visit->forced = true;
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
}

void CALLBACK ActInOutput(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND window = OutputWindow();
    // The timer is left running here, so the callback comes again after 50 ms until the window
    // exists.
    if (!window || !visit)
        return;
    KillTimer(nullptr, timer);
    HWND edit = GetDlgItem(window, 101);
    visit->seen = true;
    visit->text = GetWindowTextString(edit);
    visit->ownerEnabled = IsWindowEnabled(GetWindow(window, GW_OWNER)) != FALSE;
    visit->editFocused = GetFocus() == edit;
    // Esc goes to the edit control, where a real key press would arrive with the focus there;
    // SC_CLOSE is what the close button sends. Both are posted, so this callback returns before
    // the window is destroyed.
    if (visit->action == OutputVisit::Escape)
        PostMessageW(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    else
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    forceTimer = SetTimer(nullptr, 0, 3000, ForceClose);
}

TEST_F(BuildTest, OutputWindowShowsTheLogUntilEscOrTheCloseButton) {
    // The line of 40000 characters checks that a long log reaches the edit control uncut.
    const std::string log = "compiling:    prog.bas\r\n" + std::string(40000, 'x') + "\r\nend";
    for (OutputVisit::Action action : {OutputVisit::Escape, OutputVisit::CloseBox}) {
        OutputVisit v;
        v.action = action;
        visit = &v;
        // Set before the call below, which returns only after the window has closed.
        SetTimer(nullptr, 0, 50, ActInOutput);
        ShowCompilerOutput(frameWindow_, log);
        // When the window closed by itself, ForceClose is still pending and would disturb the next
        // round.
        if (forceTimer)
            KillTimer(nullptr, forceTimer);
        forceTimer = 0;
        // v ends with this round, so the callbacks must not keep a pointer to it.
        visit = nullptr;
        EXPECT_TRUE(v.seen);
        EXPECT_FALSE(v.forced) << "the window did not close by itself";
        EXPECT_EQ(v.text, AnsiToWide(log));
        EXPECT_FALSE(v.ownerEnabled);
        EXPECT_TRUE(v.editFocused);
        EXPECT_TRUE(IsWindowEnabled(frameWindow_));
        EXPECT_EQ(OutputWindow(), nullptr);
    }
}

}  // namespace
