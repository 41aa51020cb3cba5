// A real VIRN.exe opens several files through its real Open dialog, typed as a user types; the
// first is open with unsaved edits, so its reload question comes and is answered No. The last file
// opened is in front, and its tab is the selected one, however the focus came back from the box.
#include "testing/editor_process.h"
#include "testing/test_files.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using editor_process::EditorProcess;
using editor_process::PressKey;
using editor_process::PressKeys;
using editor_process::WaitUntil;

constexpr int kDocumentTabsId = 106;

// The text typed character by character, as the keyboard gives it.
void TypeText(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (wchar_t c : text)
        for (DWORD up : {0ul, static_cast<unsigned long>(KEYEVENTF_KEYUP)}) {
            INPUT input = {};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | up;
            inputs.push_back(input);
        }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

TEST(DocumentProcess, AfterAQuestionDuringAMultiFileOpenTheSelectedTabIsTheDocumentInFront) {
    EditorProcess editor(L"virn multi open");
    std::vector<std::wstring> files;
    for (const wchar_t* name : {L"a.bas", L"f61.bas", L"b.bas"}) {
        files.push_back(editor.Path(name));
        WriteBytes(files.back(), "' open\r\n");
    }
    const std::wstring loop = editor.Path(L"loop.bas");
    WriteBytes(loop, "' loop\r\n");
    ASSERT_EQ(editor.Start(files), "");
    HWND tabs = GetDlgItem(editor.Frame(), kDocumentTabsId);
    HWND f61Text = editor.BringForward(files[1]);
    ASSERT_NE(f61Text, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(tabs, TCM_GETCURSEL, 0, 0) == 1; }, 5000));
    PressKey('X');
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(f61Text, editor_process::kSciGetModify, 0, 0) != 0; }, 5000));

    PressKeys({VK_CONTROL}, 'O');
    HWND dialog = editor.OwnedWindow(10000);
    ASSERT_NE(dialog, nullptr) << "no Open dialog";
    ASSERT_TRUE(WaitUntil([&] {
        HWND focus = editor.Focus();
        return focus && GetAncestor(focus, GA_ROOT) == dialog && GetWindowClassName(focus) == L"Edit";
    }, 10000)) << "the file name field has no focus";
    TypeText(L"\"f61.bas\" \"loop.bas\"");
    PressKey(VK_RETURN);
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        HWND found = editor.VisibleWindow(L"#32770");
        return found && found != dialog && IsWindow(found) && !IsWindow(dialog) && (box = found);
    }, 10000)) << "no reload question";
    ASSERT_TRUE(EditorProcess::Answer(box, IDNO));

    ASSERT_TRUE(WaitUntil([&] { return editor.ActiveDocument() == editor.Document(loop) && editor.ActiveDocument(); }, 10000));
    Sleep(500);  // whatever the closed box posted has run
    EXPECT_EQ(editor.ActiveDocument(), editor.Document(loop));
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 3) << "the selected tab is not loop.bas's";
    EXPECT_NE(SendMessageW(f61Text, editor_process::kSciGetModify, 0, 0), 0);
    // Typing goes to the document in front.
    HWND loopText = EditorProcess::EditorOf(editor.Document(loop));
    PressKey('Z');
    EXPECT_TRUE(WaitUntil([&] { return EditorProcess::Text(loopText) == "z' loop\r\n"; }, 5000))
        << EditorProcess::Text(loopText);
    EXPECT_EQ(EditorProcess::Text(f61Text), "x' open\r\n");
}

}  // namespace
