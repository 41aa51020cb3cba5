// Every way of closing one modified document in the real VIRN.exe asks the one question: Ctrl+F4
// typed as input (the MDI system key takes it before the accelerators), the window's system
// command Close (its close box and system menu, and a maximised one's close box in the frame's
// menu bar) and a WM_CLOSE. Cancel keeps the document and its text, No closes it and leaves the
// file as it was, Yes writes the file first. Closing the frame then asks once for each modified
// document still open.
#include "testing/editor_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using editor_process::EditorProcess;
using editor_process::PressKeys;
using editor_process::WaitUntil;

enum class Way { CtrlF4, SystemClose, WmClose, CloseBoxInMenuBar };

struct CloseRow {
    const char* name;
    Way way;
    int answer;
};

const CloseRow kRows[] = {
    {"Ctrl+F4, Cancel", Way::CtrlF4, IDCANCEL},
    {"Ctrl+F4, No", Way::CtrlF4, IDNO},
    {"Ctrl+F4, Yes", Way::CtrlF4, IDYES},
    {"SC_CLOSE, Cancel", Way::SystemClose, IDCANCEL},
    {"SC_CLOSE, No", Way::SystemClose, IDNO},
    {"SC_CLOSE, Yes", Way::SystemClose, IDYES},
    {"WM_CLOSE, Cancel", Way::WmClose, IDCANCEL},
    {"WM_CLOSE, No", Way::WmClose, IDNO},
    {"WM_CLOSE, Yes", Way::WmClose, IDYES},
    // A maximised document's close box sits at the right end of the frame's menu bar.
    {"maximised close box, Cancel", Way::CloseBoxInMenuBar, IDCANCEL},
    {"maximised close box, No", Way::CloseBoxInMenuBar, IDNO},
};

std::string Original(size_t row) { return "Print " + std::to_string(row) + "\r\n"; }

TEST(DocumentClose, EveryWayOfClosingAModifiedDocumentAsksOnce) {
    EditorProcess editor(L"virn document close");
    std::vector<std::wstring> files;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        files.push_back(editor.Path(L"doc" + std::to_wstring(i) + L".bas"));
        WriteBytes(files.back(), Original(i));
    }
    ASSERT_EQ(editor.Start(files), "");

    int keptOpen = 0;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const CloseRow& row = kRows[i];
        SCOPED_TRACE(row.name);
        HWND text = editor.BringForward(files[i]);
        ASSERT_NE(text, nullptr);
        HWND document = GetParent(text);
        PressKeys({}, 'X');
        ASSERT_TRUE(WaitUntil([&] { return SendMessageW(text, editor_process::kSciGetModify, 0, 0) != 0; }, 5000));
        const std::string changed = EditorProcess::Text(text);
        ASSERT_EQ(changed, "x" + Original(i));

        switch (row.way) {
        case Way::CtrlF4: PressKeys({VK_CONTROL}, VK_F4); break;
        case Way::SystemClose: PostMessageW(document, WM_SYSCOMMAND, SC_CLOSE, 0); break;
        case Way::WmClose: PostMessageW(document, WM_CLOSE, 0, 0); break;
        case Way::CloseBoxInMenuBar:
            SendMessageW(editor.Client(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(document), 0);
            PostMessageW(editor.Frame(), WM_COMMAND, SC_CLOSE, 0);
            break;
        }
        HWND box = nullptr;
        WaitUntil([&] { return (box = editor.VisibleWindow(L"#32770")) != nullptr || !IsWindow(document); }, 10000);
        if (!box) {
            ADD_FAILURE() << (IsWindow(document) ? "nothing happened" : "closed without a question");
            continue;
        }
        ASSERT_TRUE(EditorProcess::Answer(box, row.answer));
        if (row.answer == IDCANCEL) {
            Sleep(200);
            ASSERT_TRUE(IsWindow(document));
            EXPECT_EQ(EditorProcess::Text(text), changed);
            EXPECT_EQ(editor.VisibleWindow(L"#32770"), nullptr) << "a second question";
            ++keptOpen;
            continue;
        }
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(document); }, 5000));
        EXPECT_EQ(ReadBytes(files[i]), row.answer == IDYES ? changed : Original(i));
    }

    // The frame's close asks for each document that Cancel kept, once, and the editor ends.
    PostMessageW(editor.Frame(), WM_CLOSE, 0, 0);
    int asked = 0;
    for (;;) {
        HWND box = nullptr;
        WaitUntil([&] {
            return (box = editor.VisibleWindow(L"#32770")) != nullptr || editor.ExitCode(0) != STILL_ACTIVE;
        }, 10000);
        if (!box)
            break;
        ++asked;
        ASSERT_TRUE(EditorProcess::Answer(box, IDNO));
        ASSERT_LE(asked, keptOpen) << "asked again";
    }
    EXPECT_EQ(asked, keptOpen);
    EXPECT_EQ(editor.ExitCode(10000), 0u);
}

}  // namespace
