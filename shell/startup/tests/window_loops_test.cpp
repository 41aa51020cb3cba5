// Every window of the real VIRN.exe that runs its own message loop, closed with a WM_CLOSE for the
// frame posted right behind, as a task manager or a test tool posts it, or left open when that
// WM_CLOSE comes: the editor still ends, with exit code 0. The rows run side by side, each editor
// in a program folder of its own.
#include "testing/editor_process.h"

#include "app/command_ids.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using editor_process::EditorProcess;
using editor_process::WaitUntil;

constexpr int kMainToolbarId = 103;
constexpr int kSecondToolbarId = 104;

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

class Editor {
public:
    Editor(const LoopRow& row, bool closeWindow, int number)
        : row_(row), closeWindow_(closeWindow), process_(L"virn loops " + std::to_wstring(number)) {
        document_ = process_.Path(L"doc.bas");
        WriteBytes(document_, row.compileFirst ? "Print 1 ' STANDIN_ERROR\r\n" : "Print 1\r\n");
        // Side by side, each editor must not hand its command line to another.
        process_.Setting(L"Editor options", L"AllowMultipleInstances", L"1");
        if (row.compileFirst)
            process_.Setting(L"Compiler options", L"QorWINPath", StandinPath(L"fbc_standin.exe").c_str());
    }

    bool Start() { return process_.Launch(document_, process_.Path(L"temp")); }

    // Up to the point where the frame's WM_CLOSE is posted; "" when that point was reached, else
    // what went wrong.
    std::string OpenAndClose() {
        if (!process_.WaitForFrame())
            return "no frame";
        HWND frame = process_.Frame();
        if (!WaitUntil([&] { return process_.ActiveDocument() != nullptr; }, 30000))
            return "the document did not open";
        if (row_.compileFirst) {
            PostMessageW(frame, WM_COMMAND, IDM_RUN_COMPILE, 0);
            HWND box = process_.OwnedWindow(30000);
            if (!box)
                return "the build reported no error";
            if (!EditorProcess::Answer(box, IDOK))
                return "the error box stayed";
            HWND second = GetDlgItem(frame, kSecondToolbarId);
            if (!WaitUntil([&] { return SendMessageW(second, TB_ISBUTTONENABLED, row_.command, 0) != 0; }, 30000))
                return "the build kept no log";
        }
        if (row_.command) {
            PostMessageW(frame, WM_COMMAND, static_cast<WPARAM>(row_.command), 0);
        } else {
            HWND toolbar = GetDlgItem(frame, kMainToolbarId);
            RECT r = RemoteButtonRect(process_.Process(), toolbar, row_.arrow);
            PostMessageW(toolbar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right - 3, (r.top + r.bottom) / 2));
            PostMessageW(toolbar, WM_LBUTTONUP, 0, MAKELPARAM(r.right - 3, (r.top + r.bottom) / 2));
        }
        HWND window = process_.OwnedWindow(15000);
        if (!window)
            return "the window did not open";
        const std::wstring kind = row_.messageBox ? L"#32770" : L"QorWindowClass:";
        if (GetWindowClassName(window).compare(0, kind.size(), kind) != 0)
            return "another window opened";
        if (closeWindow_)
            PostMessageW(window, WM_COMMAND, row_.messageBox ? IDOK : IDCANCEL, 0);
        PostMessageW(frame, WM_CLOSE, 0, 0);
        closedAt_ = GetTickCount();
        return "";
    }

    std::string Name() const { return std::string(row_.name) + (closeWindow_ ? ", closed first" : ", left open"); }

    // The exit code, or STILL_ACTIVE when the editor did not end within `ms` of the close.
    DWORD ExitCodeAfterClose(DWORD ms) const {
        DWORD spent = GetTickCount() - closedAt_;
        return process_.ExitCode(spent < ms ? ms - spent : 0);
    }

private:
    const LoopRow& row_;
    bool closeWindow_;
    EditorProcess process_;
    std::wstring document_;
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
