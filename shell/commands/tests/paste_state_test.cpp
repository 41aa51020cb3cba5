// Paste follows the clipboard in the real VIRN.exe: with the clipboard empty it is disabled, and a
// copy or cut, by key, by the Edit menu, by the toolbar button or by the editor's context menu,
// enables it at once, without the caret moving.
#include "testing/editor_process.h"
#include "testing/mouse_input.h"
#include "testing/test_clipboard.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using editor_process::EditorProcess;
using editor_process::PressKey;
using editor_process::PressKeys;
using editor_process::WaitUntil;

constexpr int kMainToolbarId = 103;
constexpr WPARAM kCut = 3205, kCopy = 3206, kPaste = 3207;
constexpr UINT kSciGetSelectionStart = 2143, kSciGetSelectionEnd = 2145;
constexpr UINT kSciPointXFromPosition = 2164, kSciPointYFromPosition = 2165, kSciTextHeight = 2279;

void EmptyTheClipboard() {
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

enum class Way { ContextMenuCopy, CtrlC, CtrlX, EditMenuCopy, EditMenuCut, CopyButton, CutButton };

struct Row {
    const char* name;
    Way way;
};

// The context menu comes first: with nothing to undo and nothing to paste its first items are
// Cut and Copy.
const Row kRows[] = {
    {"context menu Copy", Way::ContextMenuCopy}, {"Ctrl+C", Way::CtrlC},
    {"Ctrl+X", Way::CtrlX},                      {"Edit > Copy", Way::EditMenuCopy},
    {"Edit > Cut", Way::EditMenuCut},            {"Copy button", Way::CopyButton},
    {"Cut button", Way::CutButton},
};

TEST(PasteState, CopyAndCutEnablePasteAtOnce) {
    EditorProcess editor(L"virn paste state");
    std::wstring file = editor.Path(L"lines.bas");
    std::string text;
    for (int i = 1; i <= 10; ++i)
        text += "Print " + std::to_string(i) + "\r\n";
    WriteBytes(file, text);
    EmptyTheClipboard();
    ASSERT_EQ(editor.Start({file}), "");
    HWND toolbar = GetDlgItem(editor.Frame(), kMainToolbarId);
    auto pasteEnabled = [&] { return SendMessageW(toolbar, TB_ISBUTTONENABLED, kPaste, 0) != 0; };

    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        EmptyTheClipboard();
        // The first line, selected by keys, each waited for: a posted command would overtake
        // them, and the line may be selected already.
        HWND text = editor.ActiveEditor();
        auto selected = [&](LRESULT end) {
            return SendMessageW(text, kSciGetSelectionStart, 0, 0) == 0 &&
                   SendMessageW(text, kSciGetSelectionEnd, 0, 0) == end;
        };
        // Once more when the first try did not take (seen once, on a loaded machine, right after
        // the start); the selection is shown when neither did.
        bool lineSelected = false;
        for (int attempt = 0; attempt < 2 && !lineSelected; ++attempt) {
            PressKeys({VK_CONTROL}, VK_HOME);
            ASSERT_TRUE(WaitUntil([&] { return selected(0); }, 10000));
            PressKeys({VK_SHIFT}, VK_DOWN);
            lineSelected = WaitUntil([&] { return selected(9); }, 5000);
        }
        ASSERT_TRUE(lineSelected) << "selection " << SendMessageW(text, kSciGetSelectionStart, 0, 0) << ".."
                                  << SendMessageW(text, kSciGetSelectionEnd, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return !pasteEnabled(); }, 5000)) << "Paste enabled with nothing to paste";
        const std::string line = EditorProcess::Text(text).substr(0, 9);

        switch (row.way) {
        case Way::ContextMenuCopy: {
            // On the selection: a right click beside it would move the caret there first.
            POINT point = {static_cast<LONG>(SendMessageW(text, kSciPointXFromPosition, 0, 2)),
                           static_cast<LONG>(SendMessageW(text, kSciPointYFromPosition, 0, 2) +
                                             SendMessageW(text, kSciTextHeight, 0, 0) / 2)};
            ClientToScreen(text, &point);
            mouse_input::Click(point, true);
            ASSERT_NE(editor.VisibleWindow(L"#32768", 5000), nullptr) << "no context menu";
            PressKey(VK_DOWN);
            PressKey(VK_DOWN);
            PressKey(VK_RETURN);
            break;
        }
        case Way::CtrlC: PressKeys({VK_CONTROL}, 'C'); break;
        case Way::CtrlX: PressKeys({VK_CONTROL}, 'X'); break;
        case Way::EditMenuCopy: PressKeys({VK_MENU}, 'E'); PressKey('C'); break;
        case Way::EditMenuCut: PressKeys({VK_MENU}, 'E'); PressKey('T'); break;
        case Way::CopyButton:
            PostMessageW(editor.Frame(), WM_COMMAND, kCopy, reinterpret_cast<LPARAM>(toolbar));
            break;
        case Way::CutButton:
            PostMessageW(editor.Frame(), WM_COMMAND, kCut, reinterpret_cast<LPARAM>(toolbar));
            break;
        }
        // The clipboard is read only afterwards: the editor's copy gives up when it stays open.
        EXPECT_TRUE(WaitUntil(pasteEnabled, 5000)) << "Paste still disabled";
        EXPECT_EQ(ClipboardText(), line) << "not copied";
    }

    // The Edit menu's Paste is enabled too: chosen by its letter, it pastes.
    const std::string before = EditorProcess::Text(editor.ActiveEditor());
    const std::string copied = *ClipboardText();
    PressKeys({VK_CONTROL}, VK_END);
    PressKeys({VK_MENU}, 'E');
    PressKey('P');
    EXPECT_TRUE(WaitUntil([&] { return EditorProcess::Text(editor.ActiveEditor()) == before + copied; }, 5000));
}

}  // namespace
