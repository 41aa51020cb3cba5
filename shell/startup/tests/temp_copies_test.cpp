// The compile's copies of untitled documents in the temporary folder go at the next start, but a
// file the user saved there stays: in the real VIRN.exe, Ctrl+N, typing, Ctrl+F5 (no compiler set),
// Ctrl+S into the offered temporary folder and name, exit, start again.
#include "testing/editor_process.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using editor_process::EditorProcess;
using editor_process::PressKeys;
using editor_process::WaitUntil;

constexpr int kFileNameCombo = 0x47c;  // the file name field of the system's Save As dialog

HWND BoxOwnedBy(DWORD process, HWND owner, DWORD ms) {
    editor_process::WindowSearch search{process, L"#32770", owner, nullptr};
    WaitUntil([&] {
        search.found = nullptr;
        EnumWindows(editor_process::FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, ms);
    return search.found;
}

class TempCopies : public ::testing::Test {
protected:
    bool Modified(HWND document) {
        return SendMessageW(EditorProcess::EditorOf(document), editor_process::kSciGetModify, 0, 0) != 0;
    }

    // A new untitled document with `key` typed into it, compiled with Ctrl+F5: the compile copies
    // it into the temporary folder, finds no compiler and says so.
    HWND NewCompiledDocument(WORD key) {
        size_t before = editor_.Documents().size();
        PressKeys({VK_CONTROL}, 'N');
        if (!WaitUntil([&] { return editor_.Documents().size() == before + 1; }, 10000) || !editor_.FocusEditor())
            return nullptr;
        HWND document = editor_.ActiveDocument();
        PressKeys({}, key);
        if (!WaitUntil([&] { return Modified(document); }, 5000))
            return nullptr;
        PressKeys({VK_CONTROL}, VK_F5);
        HWND box = editor_.VisibleWindow(L"#32770", 10000);
        if (!box || !EditorProcess::Answer(box, IDOK))
            return nullptr;
        return document;
    }

    EditorProcess editor_{L"virn temp copies"};
    std::wstring temp_ = editor_.Path(L"temp");
};

TEST_F(TempCopies, TheCompilesCopiesGoAndAFileTheUserSavedThereStays) {
    ASSERT_TRUE(editor_.Launch(L"", temp_));
    ASSERT_TRUE(editor_.WaitForFrame());
    SetForegroundWindow(editor_.Frame());
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == editor_.Frame(); }, 10000));
    HWND saved = NewCompiledDocument('S');
    ASSERT_NE(saved, nullptr);
    HWND copied = NewCompiledDocument('C');
    ASSERT_NE(copied, nullptr);
    const std::wstring savedPath = temp_ + L"\\Untitled1.bas", copyPath = temp_ + L"\\Untitled2.bas";
    ASSERT_EQ(ReadBytes(savedPath), "s");
    ASSERT_EQ(ReadBytes(copyPath), "c");

    // Ctrl+S on the first document: Save As offers the temporary folder and its name; Save, and
    // Yes to replace the compile's copy.
    editor_.Activate(saved);
    ASSERT_TRUE(editor_.FocusEditor());
    PressKeys({VK_CONTROL}, 'S');
    HWND dialog = BoxOwnedBy(GetProcessId(editor_.Process()), editor_.Frame(), 10000);
    ASSERT_NE(dialog, nullptr);
    wchar_t offered[MAX_PATH] = {};
    ASSERT_TRUE(WaitUntil([&] { return GetDlgItemTextW(dialog, kFileNameCombo, offered, MAX_PATH) > 0; }, 5000));
    EXPECT_EQ(_wcsicmp(offered, L"Untitled1.bas"), 0) << Utf8(offered);
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    HWND replace = BoxOwnedBy(GetProcessId(editor_.Process()), dialog, 10000);
    ASSERT_NE(replace, nullptr);
    ASSERT_TRUE(EditorProcess::Answer(replace, IDYES));
    ASSERT_TRUE(WaitUntil([&] { return !Modified(saved); }, 10000));
    EXPECT_EQ(_wcsicmp(GetWindowTextString(saved).c_str(), savedPath.c_str()), 0) << Utf8(GetWindowTextString(saved));

    // Exit: the compiled Untitled2 is not saved.
    PostMessageW(editor_.Frame(), WM_CLOSE, 0, 0);
    HWND box = editor_.VisibleWindow(L"#32770", 10000);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(EditorProcess::Answer(box, IDNO));
    ASSERT_EQ(editor_.ExitCode(10000), 0u);

    ASSERT_TRUE(editor_.Launch(L"", temp_));
    ASSERT_TRUE(editor_.WaitForFrame());
    EXPECT_EQ(ReadBytes(savedPath), "s");
    EXPECT_EQ(ReadBytes(copyPath), "<missing>");
    PostMessageW(editor_.Frame(), WM_CLOSE, 0, 0);
    EXPECT_EQ(editor_.ExitCode(10000), 0u);
}

}  // namespace
