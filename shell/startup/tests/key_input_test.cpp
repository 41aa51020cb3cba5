// Keys typed into the real VIRN.exe as input, through its main loop: accelerators pressed with
// Alt leave no menu mode behind while Alt alone and Alt+letter still open the menus, and keys
// that neither the accelerators nor the editing component bind put no control character into the
// document. Each test starts its own editor, so one test's menu cannot swallow another's keys.
#include "testing/editor_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using editor_process::EditorProcess;
using editor_process::PressKey;
using editor_process::PressKeys;
using editor_process::SendKeys;
using editor_process::WaitUntil;

constexpr UINT kSciGetLineVisible = 2228;
const char kFoldedSource[] = "Sub A()\r\n    Print 1\r\nEnd Sub\r\n";

class KeyInput : public testing::Test {
protected:
    void StartOn(const std::string& source) {
        file_ = editor_.Path(L"keys.bas");
        WriteBytes(file_, source);
        ASSERT_EQ(editor_.Start({file_}), "");
        text_ = editor_.ActiveEditor();
    }

    // Types `letter` (a lower-case letter) and waits until the document holds one more of it: keys
    // are taken in order, so every key before it has been handled too.
    bool TypeMarker(char letter) {
        auto count = [&] {
            std::string text = EditorProcess::Text(text_);
            return std::count(text.begin(), text.end(), letter);
        };
        auto before = count();
        PressKey(static_cast<WORD>(letter - 'a' + 'A'));
        return WaitUntil([&] { return count() == before + 1; }, 5000);
    }

    bool LineVisible(int line) const { return SendMessageW(text_, kSciGetLineVisible, line, 0) != 0; }

    EditorProcess editor_{L"virn key input"};
    std::wstring file_;
    HWND text_ = nullptr;
};

// Alt+F8 folds all, Shift+F8 unfolds all. Alt may go up before or after the key.
TEST_F(KeyInput, AnAltAcceleratorLeavesTheKeysWithTheDocument) {
    StartOn(kFoldedSource);
    for (bool altUpFirst : {false, true}) {
        SCOPED_TRACE(altUpFirst ? "Alt released first" : "F8 released first");
        if (altUpFirst)
            SendKeys({{VK_MENU, false}, {VK_F8, false}, {VK_MENU, true}, {VK_F8, true}});
        else
            PressKeys({VK_MENU}, VK_F8);
        ASSERT_TRUE(WaitUntil([&] { return !LineVisible(1); }, 5000));
        PressKeys({VK_SHIFT}, VK_F8);
        EXPECT_TRUE(WaitUntil([&] { return LineVisible(1); }, 5000));
        ASSERT_TRUE(TypeMarker('q'));
    }
    EXPECT_EQ(EditorProcess::Text(text_), std::string("qq") + kFoldedSource);
}

TEST_F(KeyInput, AltAloneAndAltWithAMenuLetterStillOpenTheMenus) {
    StartOn("Print 1\r\n");
    struct Row {
        const char* name;
        WORD letter;  // 0: Alt alone, then Down opens the first menu
    } rows[] = {{"Alt, then Down", 0}, {"Alt+F", 'F'}, {"Alt+E", 'E'}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PressKeys({VK_MENU}, row.letter);
        if (!row.letter)
            PressKey(VK_DOWN);
        EXPECT_NE(editor_.VisibleWindow(L"#32768", 5000), nullptr);
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(WaitUntil([&] { return editor_.VisibleWindow(L"#32768") == nullptr; }, 5000));
        ASSERT_TRUE(editor_.FocusEditor());
    }
    EXPECT_TRUE(TypeMarker('q'));
    EXPECT_EQ(EditorProcess::Text(text_), "qPrint 1\r\n");
}

TEST_F(KeyInput, UnboundControlKeysPutNoControlCharacterIntoTheText) {
    StartOn("Print 1\r\n");
    enum Modifiers { Ctrl, CtrlShift, None };
    struct Row {
        const char* name;
        Modifiers modifiers;
        WORD key;
        const char* inserted;
    } rows[] = {
        {"Ctrl+H", Ctrl, 'H', ""},                     {"Ctrl+Shift+H", CtrlShift, 'H', ""},
        {"Ctrl+Shift+C", CtrlShift, 'C', ""},          {"Ctrl+Shift+V", CtrlShift, 'V', ""},
        {"Ctrl+Shift+X", CtrlShift, 'X', ""},          {"Ctrl+Shift+Y", CtrlShift, 'Y', ""},
        {"Ctrl+Shift+2", CtrlShift, '2', ""},          {"Ctrl+Shift+6", CtrlShift, '6', ""},
        {"Ctrl+Shift+-", CtrlShift, VK_OEM_MINUS, ""}, {"Ctrl+I, a tab", Ctrl, 'I', "\t"},
        // Their LF would be a lone one in a CR LF document; Enter makes the document's line end.
        {"Ctrl+J", Ctrl, 'J', ""},                     {"Ctrl+Enter", Ctrl, VK_RETURN, ""},
        {"Enter", None, VK_RETURN, "\r\n"},
    };
    std::string typed;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.modifiers == CtrlShift)
            PressKeys({VK_CONTROL, VK_SHIFT}, row.key);
        else if (row.modifiers == Ctrl)
            PressKeys({VK_CONTROL}, row.key);
        else
            PressKey(row.key);
        ASSERT_TRUE(TypeMarker('z'));
        typed += std::string(row.inserted) + "z";
        EXPECT_EQ(EditorProcess::Text(text_), typed + "Print 1\r\n");
        typed = EditorProcess::Text(text_);
        typed.resize(typed.size() - std::string("Print 1\r\n").size());
    }
}

}  // namespace
