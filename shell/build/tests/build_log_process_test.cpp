// The real VIRN.exe builds with F5 a source whose compiler output holds NUL bytes on its second
// line and the error on its fourth: the error box and the compiler output window show the whole
// log, each NUL as a blank, and the caret goes to the error line.
#include "app/command_ids.h"
#include "testing/editor_process.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using editor_process::BoxText;
using editor_process::EditorProcess;
using editor_process::PressKey;
using editor_process::WaitUntil;

constexpr UINT kSciGetCurrentPos = 2008;
constexpr UINT kSciLineFromPosition = 2166;
constexpr int kOutputEditId = 101;
constexpr size_t npos = std::wstring::npos;

// The stand-in's second line with its three NUL bytes shown as blanks.
const wchar_t kBlankedLine[] = L"Copyright (C) 2004-2023    The FreeBASIC development team.";

std::wstring WindowText(HWND window) {
    LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    LRESULT copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

TEST(BuildLogProcess, NulBytesInTheCompilerOutputHideNothing) {
    EditorProcess editor(L"virn nul log");
    const std::wstring source = editor.Path(L"prog.bas");
    WriteBytes(source, "' STANDIN_NUL\r\nPrint 1\r\nx = 1 ' STANDIN_ERROR\r\nPrint 2\r\n");
    editor.Setting(L"Compiler options", L"QorWINPath", StandinPath(L"fbc_standin.exe").c_str());
    ASSERT_EQ(editor.Start({source}), "");

    PressKey(VK_F5);
    HWND box = editor.VisibleWindow(L"#32770", 30000);
    ASSERT_NE(box, nullptr) << "the build reported nothing";
    const std::wstring error = L"prog.bas(3) error 41";
    std::wstring shown = BoxText(box);
    EXPECT_NE(shown.find(kBlankedLine), npos) << shown;
    EXPECT_NE(shown.find(error), npos) << shown;
    HWND text = editor.ActiveEditor();
    LRESULT caret = SendMessageW(text, kSciGetCurrentPos, 0, 0);
    EXPECT_EQ(SendMessageW(text, kSciLineFromPosition, static_cast<WPARAM>(caret), 0), 2);
    ASSERT_TRUE(EditorProcess::Answer(box, IDOK));

    PostMessageW(editor.Frame(), WM_COMMAND, IDM_TOOLS_COMPILER_OUTPUT, 0);
    HWND output = editor.OwnedWindow(15000);
    ASSERT_NE(output, nullptr) << "the output window did not open";
    // The window shows before its text is in.
    std::wstring logged;
    WaitUntil([&] { return (logged = WindowText(GetDlgItem(output, kOutputEditId))).find(error) != npos; }, 10000);
    EXPECT_NE(logged.find(kBlankedLine), npos) << logged;
    EXPECT_NE(logged.find(error), npos) << logged;
    PostMessageW(output, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(output); }, 10000));
}

}  // namespace
