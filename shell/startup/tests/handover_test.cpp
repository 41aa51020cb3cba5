// A second VIRN.exe hands its command line to the running editor, which here is a real frame in
// this test process (the process's first framework window, so "QorWindowClass:0"). This process
// keeps pumping messages while the second editor sends its WM_COPYDATA requests.
#include "testing/editor_frame.h"
#include "testing/test_files.h"

#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/startup/startup.h"
#include "shell/startup/temp_cleanup.h"
#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

EditorFrame& RunningEditor() {
    static EditorFrame frame(L"VIRN_FB");
    return frame;
}

std::wstring ScratchFolder() {
    std::wstring dir = UserTempFolder() + L"virn_handover";
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir;
}

std::wstring ProgramCopy() {
    std::wstring dir = ScratchFolder() + L"\\program";
    CreateDirectoryW(dir.c_str(), nullptr);
    for (const wchar_t* file : {L"\\VIRN.exe", L"\\TRM.dll"})
        CopyFileW((VIRN_TEST_PROGRAM_DIR + std::wstring(file)).c_str(), (dir + file).c_str(), FALSE);
    return dir + L"\\VIRN.exe";
}

std::wstring WriteScratchFile(const std::wstring& name, const std::string& bytes) {
    std::wstring path = ScratchFolder() + L"\\" + name;
    WriteBytes(path, bytes);
    return path;
}

// Runs the second editor, pumping this thread's messages until it ends; `onIdle` may act on
// windows that appear meanwhile. Returns its exit code (STILL_ACTIVE on a time-out).
DWORD RunSecondEditor(const std::wstring& args, const std::function<void(DWORD)>& onIdle = {}) {
    std::wstring exe = ProgramCopy();
    std::wstring line = L"\"" + exe + L"\" " + args;
    STARTUPINFOW si = {sizeof(si)};
    PROCESS_INFORMATION pi = {};
    std::wstring folder = ScratchFolder();
    if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &si, &pi))
        return 0xDEAD;
    DWORD code = STILL_ACTIVE;
    for (DWORD start = GetTickCount(); GetTickCount() - start < 60000;) {
        DWORD r = MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, 100, QS_ALLINPUT);
        DrainMessages();
        if (r == WAIT_OBJECT_0)
            break;
        if (onIdle)
            onIdle(pi.dwProcessId);
    }
    GetExitCodeProcess(pi.hProcess, &code);
    if (code == STILL_ACTIVE)
        TerminateProcess(pi.hProcess, 99);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return code;
}

struct BoxSearch {
    DWORD processId;
    HWND box;
};

BOOL CALLBACK FindBoxOfProcess(HWND window, LPARAM value) {
    auto* search = reinterpret_cast<BoxSearch*>(value);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || GetWindowClassName(window) != L"#32770" ||
        !IsWindowVisible(window))
        return TRUE;
    search->box = window;
    return FALSE;
}

// The text of a box's static controls. WM_GETTEXT is carried across processes; SMTO_NORMAL
// lets this thread answer what the box's process sends to its owner, the frame, meanwhile.
std::wstring BoxText(HWND box) {
    std::wstring texts;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (CompareStringOrdinal(GetWindowClassName(c).c_str(), -1, L"Static", -1, TRUE) != CSTR_EQUAL)
            continue;
        wchar_t text[1024] = {};
        DWORD_PTR length = 0;
        SendMessageTimeoutW(c, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text),
                            SMTO_NORMAL | SMTO_ABORTIFHUNG, 500, &length);
        texts += text;
    }
    return texts;
}

class HandOver : public ::testing::Test {
protected:
    void SetUp() override {
        EditorFrame& f = RunningEditor();
        ASSERT_NE(f.window, nullptr);
        ASSERT_EQ(GetWindowClassName(f.window), L"QorWindowClass:0");
        ASSERT_EQ(FindRunningEditor(), f.window) << "another editor is running";
        // Each test starts without documents.
        for (HWND c; (c = GetWindow(f.client, GW_CHILD));)
            SendMessageW(f.client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(c), 0);
        Application->SetMaximizeEditWindows(0);
    }
    EditorFrame& frame = RunningEditor();
};

TEST_F(HandOver, FileAndLineOpensTheFileWithThatLineAtTheTop) {
    std::string text = NumberedLines(400);
    std::wstring path = WriteScratchFile(L"hand over.bas", text);
    ShowWindow(frame.window, SW_MAXIMIZE);
    EXPECT_EQ(RunSecondEditor(L"\"" + path + L"\" 120"), static_cast<DWORD>(-1));
    EXPECT_FALSE(IsZoomed(frame.window));  // restored first
    HWND editor = Application->GetActiveEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(GetWindowTextString(frame.ActiveDocument()), path);
    EXPECT_EQ(SciGetTextBytes(editor), text);
    EXPECT_EQ(SendMessageW(editor, SCI_GETFIRSTVISIBLELINE, 0, 0), 119);
}

TEST_F(HandOver, ListFormOpensTheFirstCountFilesInOrder) {
    std::wstring a = WriteScratchFile(L"list_a.bas", NumberedLines(50, "a"));
    std::wstring b = WriteScratchFile(L"list_b.bas", NumberedLines(50, "b"));
    WriteScratchFile(L"list_c.bas", NumberedLines(50, "c"));
    // The second entry is a bare name: the second editor's current folder is put in front.
    std::wstring list = WriteScratchFile(
        L"files.txt", "\"" + WideToAnsi(a) + "\"\r\nlist_b.bas\r\n" + WideToAnsi(ScratchFolder()) +
                          "\\list_c.bas\r\n");
    EXPECT_EQ(RunSecondEditor(L"/M 2 \"" + list + L"\""), static_cast<DWORD>(-1));
    ItemList& open = Application->GetOpenDocumentsList();
    ASSERT_EQ(open.Count(), 2);
    EXPECT_EQ(open.Get(1), a);
    EXPECT_EQ(open.Get(2), b);
    EXPECT_EQ(SendMessageW(Application->GetActiveEditor(), SCI_GETFIRSTVISIBLELINE, 0, 0), 0);
}

// The second editor shows the message, owned by the running editor's frame, and still ends -1.
TEST_F(HandOver, MissingFileIsReportedAndTheSecondEditorStillEndsMinusOne) {
    std::wstring missing = ScratchFolder() + L"\\no such file.bas";
    DeleteFileW(missing.c_str());
    HWND seenOwner = nullptr;
    std::wstring seenText;
    DWORD firstSeen = 0;
    bool answered = false;
    auto answerBox = [&](DWORD processId) {
        BoxSearch search = {processId, nullptr};
        EnumWindows(FindBoxOfProcess, reinterpret_cast<LPARAM>(&search));
        if (!search.box || answered)
            return;
        // The box may still be filling in its controls when it first shows.
        if (!firstSeen)
            firstSeen = GetTickCount();
        seenOwner = GetWindow(search.box, GW_OWNER);
        seenText = BoxText(search.box);
        if (seenText.find(missing) == std::wstring::npos && GetTickCount() - firstSeen < 10000)
            return;
        answered = true;
        PostMessageW(search.box, WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(RunSecondEditor(L"\"" + missing + L"\" 5", answerBox), static_cast<DWORD>(-1));
    EXPECT_EQ(seenOwner, frame.window);
    EXPECT_NE(seenText.find(missing), std::wstring::npos) << seenText;
    EXPECT_EQ(frame.DocumentWindows(), 0);
    EXPECT_TRUE(IsWindowEnabled(frame.window));
}

}  // namespace
