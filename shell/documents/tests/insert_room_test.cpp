// Insertions that find no room, on a real frame with real documents: the insertion room seam
// refuses the nth insertion from the moment a way of inserting starts, as a full address space
// would. Whatever the command had changed before is taken back, the view stays, and the user is
// told once, after the command.
#include "editing/tests/find_fixture.h"

#include "framework/room_seam.h"
#include "testing/test_clipboard.h"
#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <commdlg.h>
#include <dlgs.h>

#include <functional>
#include <string>
#include <tuple>

namespace {

struct DocumentState {
    std::string text;
    LRESULT modified, anchor, caret, firstLine, status, readOnly;
    bool operator==(const DocumentState& o) const {
        return std::tie(text, modified, anchor, caret, firstLine, status, readOnly) ==
               std::tie(o.text, o.modified, o.anchor, o.caret, o.firstLine, o.status, o.readOnly);
    }
};

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Dim a" + std::to_string(i) + "\r\n";
    return text;
}

class InsertRoom : public SearchTest {
protected:
    void TearDown() override {
        RefuseInsertionRoomAt(0);
        SearchTest::TearDown();
    }
    static DocumentState Now() {
        HWND e = Editor();
        return {SciGetTextBytes(e),
                SendMessageW(e, SCI_GETMODIFY, 0, 0),
                SendMessageW(e, SCI_GETANCHOR, 0, 0),
                SendMessageW(e, SCI_GETCURRENTPOS, 0, 0),
                SendMessageW(e, SCI_GETFIRSTVISIBLELINE, 0, 0),
                SendMessageW(e, SCI_GETSTATUS, 0, 0),
                SendMessageW(e, SCI_GETREADONLY, 0, 0)};
    }
    void ReplaceAll(const std::wstring& find, const std::wstring& replacement) {
        Command(IDM_SEARCH_REPLACE);
        HWND dialog = Find().GetDialogWindow();
        ASSERT_NE(dialog, nullptr);
        SetDlgItemTextW(dialog, edt1, find.c_str());
        SetDlgItemTextW(dialog, edt2, replacement.c_str());
        SendMessageW(GetDlgItem(dialog, psh2), BM_CLICK, 0, 0);
        SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    }
};

TEST_F(InsertRoom, ARefusedInsertionLeavesTheTextItsUndoAndTheViewAsTheyWereAndIsToldOnce) {
    const std::string text = Lines(300);
    struct Case {
        const char* what;
        int anchor, caret;
        int refusedInsertion;
        std::function<void()> insert;
    } cases[] = {
        {"a typed key", 14, 14, 1, [] { SendMessageW(Editor(), WM_CHAR, 'x', 0); }},
        {"a key typed over a selection", 10, 16, 1, [] { SendMessageW(Editor(), WM_CHAR, 'x', 0); }},
        {"a paste over a selection", 16, 10, 1, [this] {
             PutOnClipboard("a longer pasted text");
             Command(IDM_EDIT_PASTE);
         }},
        {"Replace All at its third replacement", 0, 0, 3, [this] { ReplaceAll(L"Dim", L"Variable"); }},
        {"a block comment at its second line", 10, 40, 2, [this] { Command(IDM_EDIT_BLOCK_COMMENT); }},
    };
    for (const Case& c : cases) {
        boxes_.asked.clear();
        NewDocument(text);
        SendMessageW(Editor(), WM_CHAR, 'y', 0);  // an edit to undo, saved
        SciSetSavePoint(Editor());
        SciSetSel(Editor(), c.anchor, c.caret);
        SendMessageW(Editor(), SCI_SETFIRSTVISIBLELINE, 150, 0);  // the selection out of view
        DrainMessages();
        const DocumentState before = Now();

        RefuseInsertionRoomAt(c.refusedInsertion);
        c.insert();
        DrainMessages();
        const DocumentState after = Now();
        EXPECT_TRUE(after == before) << c.what << ": " << after.text.substr(0, 24) << " modified " << after.modified
                                     << " selection " << after.anchor << "-" << after.caret << " line "
                                     << after.firstLine << " status " << after.status << " read-only "
                                     << after.readOnly;
        ASSERT_EQ(boxes_.asked.size(), 1u) << c.what;
        EXPECT_EQ(boxes_.asked[0].text.rfind(L"T2 8T511\r\n", 0), 0u) << c.what;
        EXPECT_EQ(boxes_.asked[0].style, static_cast<UINT>(MB_ICONERROR)) << c.what;

        SciUndo(Editor());  // the saved edit, and only it
        EXPECT_EQ(SciGetTextBytes(Editor()), text) << c.what;
        EXPECT_FALSE(SciCanUndo(Editor())) << c.what;
        SendMessageW(Editor(), WM_CHAR, 'z', 0);  // the next insertion finds room
        EXPECT_EQ(SciGetTextLength(Editor()), static_cast<int>(text.size()) + 1) << c.what;
        DrainMessages();
    }
}

// Deleting needs no room: it goes on after a refusal, and so does typing once there is room.
TEST_F(InsertRoom, DeletingAndTypingGoOnAfterARefusal) {
    NewDocument("Dim a\r\n", 3, 3);
    RefuseInsertionRoomAt(1);
    SendMessageW(Editor(), WM_CHAR, 'x', 0);
    SendMessageW(Editor(), WM_KEYDOWN, VK_DELETE, 0);
    DrainMessages();
    EXPECT_EQ(SciGetTextBytes(Editor()), "Dima\r\n");
    EXPECT_EQ(boxes_.asked.size(), 1u);
    SendMessageW(Editor(), WM_CHAR, 'x', 0);
    EXPECT_EQ(SciGetTextBytes(Editor()), "Dimxa\r\n");
    EXPECT_EQ(SendMessageW(Editor(), SCI_GETSTATUS, 0, 0), 0);
}

}  // namespace
