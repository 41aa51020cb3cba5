// The system menu of a maximised document, which the frame's menu bar shows as the document's icon
// at its left end, clicked with the mouse in the real VIRN.exe: every item acts on the document as
// the same item of a restored document's own menu does, while the frame's own system menu still
// closes the editor.
#include "testing/editor_process.h"
#include "testing/mouse_input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using editor_process::EditorProcess;
using editor_process::PressKey;
using editor_process::PressKeys;
using editor_process::WaitUntil;

// The document's system menu: Restore, Move, Size, Minimize, Maximize, a separator, Close, a
// separator, Next.
enum class Item { Restore, Minimize, Close, Next };

class MaximisedDocumentMenu : public testing::Test {
protected:
    void SetUp() override {
        editor_.Setting(L"Editor options", L"AskBeforeExit", L"1");
        files_ = {editor_.Path(L"one.bas"), editor_.Path(L"two.bas")};
        for (const std::wstring& file : files_)
            WriteBytes(file, "Print 1\r\n");
        ASSERT_EQ(editor_.Start(files_), "");
        ASSERT_TRUE(IsZoomed(editor_.ActiveDocument())) << "documents open maximised";
    }

    // Clicks the icon at the left end of the menu bar: the menu bar lies just above the client
    // area. A second click when no menu came: after a document closed, the menu bar may not show
    // the next document's icon yet.
    HWND OpenDocumentMenu() {
        WINDOWINFO info = {sizeof(info)};
        GetWindowInfo(editor_.Frame(), &info);
        HWND popup = nullptr;
        for (int attempt = 0; attempt < 2 && !popup; ++attempt) {
            mouse_input::Click({info.rcClient.left + GetSystemMetrics(SM_CXSMICON) / 2 + 2,
                                info.rcClient.top - GetSystemMetrics(SM_CYMENU) / 2});
            popup = editor_.VisibleWindow(L"#32768", 4000);
        }
        return popup;
    }

    // Clicks the item in the open menu: "" when it was chosen, else what went wrong. A menu of
    // another process cannot be asked where its items are, so they are found from its height as
    // Wine lays it out: the rows start 3 pixels inside, a separator is half a menu button high,
    // the other rows are one height, Close (the default item, in bold) a few pixels more.
    std::string Choose(HWND popup, Item item) {
        if (!popup)
            return "no menu";
        RECT r = {};
        GetWindowRect(popup, &r);
        const int separator = GetSystemMetrics(SM_CYMENUSIZE) / 2, top = r.top + 3;
        const int rows = r.bottom - r.top - 6 - 2 * separator;  // six rows and Close
        const int row = rows / 7, bold = rows - 6 * row;
        if (std::abs(row - GetSystemMetrics(SM_CYMENU)) > 4)
            return "not the document's menu: " + std::to_string(r.bottom - r.top) + " pixels high";
        const int close = top + 5 * row + separator;
        int y = 0;
        switch (item) {
        case Item::Restore: y = top + row / 2; break;
        case Item::Minimize: y = top + 3 * row + row / 2; break;
        case Item::Close: y = close + bold / 2; break;
        case Item::Next: y = close + bold + separator + row / 2; break;
        }
        mouse_input::Click({(r.left + r.right) / 2, y});
        return WaitUntil([&] { return !IsWindowVisible(popup); }, 10000) ? "" : "the menu stayed";
    }

    bool Running() const { return editor_.ExitCode(0) == STILL_ACTIVE; }

    EditorProcess editor_{L"virn system menu"};
    std::vector<std::wstring> files_;
};

TEST_F(MaximisedDocumentMenu, RestoreNextAndMinimizeActOnTheDocument) {
    HWND second = editor_.ActiveDocument();
    HWND first = editor_.Document(files_[0]);

    ASSERT_EQ(Choose(OpenDocumentMenu(), Item::Restore), "");
    EXPECT_TRUE(WaitUntil([&] { return !IsZoomed(second); }, 5000)) << "Restore did nothing";
    ASSERT_TRUE(Running());
    SendMessageW(editor_.Client(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(second), 0);
    ASSERT_TRUE(IsZoomed(second));

    ASSERT_EQ(Choose(OpenDocumentMenu(), Item::Next), "");
    EXPECT_TRUE(WaitUntil([&] { return editor_.ActiveDocument() == first; }, 5000))
        << "Next did not bring the other document in front";
    EXPECT_TRUE(IsZoomed(editor_.ActiveDocument()));

    HWND front = editor_.ActiveDocument();
    ASSERT_EQ(Choose(OpenDocumentMenu(), Item::Minimize), "");
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(front) != 0; }, 5000)) << "Minimize did nothing";
    EXPECT_EQ(editor_.VisibleWindow(L"#32770"), nullptr) << "a question";
    EXPECT_TRUE(Running());
}

// Close asks for the modified document as Ctrl+F4 does and leaves the editor running; a menu
// opened and left changes nothing for the frame's own system menu (Alt+Space), whose Close still
// ends the editor after its question.
TEST_F(MaximisedDocumentMenu, CloseClosesTheDocumentAndTheFrameMenuClosesTheEditor) {
    HWND document = editor_.ActiveDocument();
    PressKeys({VK_CONTROL}, VK_END);  // a new line at the end, where no tip shows
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] {
        return SendMessageW(EditorProcess::EditorOf(document), editor_process::kSciGetModify, 0, 0) != 0;
    }, 5000));

    ASSERT_EQ(Choose(OpenDocumentMenu(), Item::Close), "");
    HWND box = editor_.VisibleWindow(L"#32770", 10000);
    ASSERT_NE(box, nullptr) << "no question";
    const std::wstring question = editor_process::BoxText(box);
    EXPECT_NE(question.find(L"two.bas"), std::wstring::npos) << "not the document's save question: "
                                                             << Utf8(question);
    ASSERT_TRUE(EditorProcess::Answer(box, IDNO));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(document); }, 5000));
    ASSERT_TRUE(Running());
    ASSERT_EQ(editor_.Documents().size(), 1u);
    ASSERT_TRUE(editor_.FocusEditor());

    ASSERT_NE(OpenDocumentMenu(), nullptr);
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);  // the first leaves the pop-up, the second the menu bar
    ASSERT_TRUE(WaitUntil([&] { return editor_.VisibleWindow(L"#32768") == nullptr; }, 5000));
    PressKeys({VK_MENU}, VK_SPACE);
    ASSERT_NE(editor_.VisibleWindow(L"#32768", 5000), nullptr) << "no system menu";
    PressKey('C');
    box = editor_.VisibleWindow(L"#32770", 10000);
    ASSERT_NE(box, nullptr) << "the editor did not ask";
    EXPECT_NE(editor_process::BoxText(box).find(L"close the editor"), std::wstring::npos);
    ASSERT_TRUE(EditorProcess::Answer(box, IDYES));
    EXPECT_EQ(editor_.ExitCode(10000), 0u);
}

}  // namespace
