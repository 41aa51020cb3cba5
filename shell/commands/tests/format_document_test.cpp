// Command 3026 on real documents: formatted in one undo step with the caret on its line and the
// clipboard untouched; refusals before the question; Cancel; the engine's errors; the progress
// pop-up around the run; FormatSourceFile on missing and unformattable files.
#include "shell/commands/format_document.h"

#include "shell/commands/progress_popup.h"
#include "shell/documents/open_document.h"
#include "testing/document_fixture.h"
#include "testing/test_clipboard.h"

#include <string>
#include <vector>

namespace {

// One call of the pop-up watcher, kept as plain values because the window no longer exists when a
// test looks at the list.
struct PopupEvent {
    bool created;
    bool visible;
    std::wstring className;
};
// Lives at namespace scope because WatchPopup is a free function and cannot reach the fixture.
// SetUp empties it, so events of one test do not count in the next.
std::vector<PopupEvent> popupEvents;

// Reads visibility and class name during the call, while the handle still names a window.
void WatchPopup(HWND popup, bool created) {
    wchar_t name[64] = {};
    GetClassNameW(popup, name, 64);
    popupEvents.push_back({created, IsWindowVisible(popup) != FALSE, name});
}

const std::string kSource = "Sub f\r\nx=1\r\nEnd Sub\r\n";
const std::string kFormatted = "Sub f\r\n   x = 1\r\nEnd Sub\r\n";

class FormatDocumentTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        popupEvents.clear();
        SetProgressPopupWatcher(WatchPopup);
        // A known text on the clipboard makes it visible if a run overwrites it.
        PutOnClipboard("the user's clipboard");
    }
    void TearDown() override {
        // Unhooked before the base class tears down, so that no later pop-up reaches the list.
        SetProgressPopupWatcher(nullptr);
        DocumentTest::TearDown();
    }

    // Goes through a real file, so the document has a path and a name for the refusal rules to
    // judge. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    HWND Open(const std::wstring& name, const std::string& text) {
        WriteBytes(Path(name), text);
        HWND document = OpenDocumentFile(Path(name));
        EXPECT_NE(document, nullptr);
        return document;
    }
    // Lines count from zero here and in CaretLine, whereas the error boxes count from one.
    void CaretToLine(HWND document, int line) { SciGotoLine(EditorOf(document), line); }
    int CaretLine(HWND document) {
        HWND editor = EditorOf(document);
        return SciLineFromPosition(editor, SciGetCurrentPos(editor));
    }
};

TEST_F(FormatDocumentTest, FormatsInOneUndoStepKeepingCaretLineAndClipboard) {
    HWND document = Open(L"demo.bas", kSource);
    CaretToLine(document, 1);
    // One answer is enough, since a successful run asks its question and shows no further box.
    boxes_.answers = {IDOK};
    ReformatActiveDocument(frameWindow_);

    EXPECT_EQ(TextOf(document), kFormatted);
    EXPECT_EQ(CaretLine(document), 1);
    EXPECT_EQ(ClipboardText(), "the user's clipboard");
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].caption, L"T17");
    EXPECT_EQ(boxes_.asked[0].style, UINT(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(boxes_.asked[0].text, L"T13\r\n\r\nT16");
    EXPECT_FALSE(FileThere(ReformatTempFile()));

    // Exactly two events: the bar appears, already visible, and goes away again before the command
    // returns.
    ASSERT_EQ(popupEvents.size(), 2u);
    EXPECT_TRUE(popupEvents[0].created);
    EXPECT_TRUE(popupEvents[0].visible);
    EXPECT_EQ(popupEvents[0].className, L"msctls_progress32");
    EXPECT_FALSE(popupEvents[1].created);

    // A second run gains no line; one undo gives the old text back.
    boxes_.answers = {IDOK};
    // Two runs followed by a single undo must reach kSource, so a run that finds nothing to change
    // may not leave an undo step of its own.
    ReformatActiveDocument(frameWindow_);
    EXPECT_EQ(TextOf(document), kFormatted);
    SciUndo(EditorOf(document));
    EXPECT_EQ(TextOf(document), kSource);
}

TEST_F(FormatDocumentTest, KeepsNulBytesAndADocumentWithoutFinalLineEnd) {
    HWND document = Open(L"nul.bas", "");
    // The length is passed because the text holds a NUL, at which a C string would end. It is 11
    // bytes for the Print line, 2 for the line end and 3 for x=1, together 16. Formatting adds two
    // blanks, which gives the 18 below, and no final line end.
    SciAddText(EditorOf(document), std::string("Print \"a\0b\"\r\nx=1", 16));
    ASSERT_EQ(SciGetTextLength(EditorOf(document)), 16);
    boxes_.answers = {IDOK};
    ReformatActiveDocument(frameWindow_);
    EXPECT_EQ(TextOf(document), std::string("Print \"a\0b\"\r\nx = 1", 18));
}

// No answer is prepared for the refused names: each must show a single message box and never reach
// the OK/Cancel question.
TEST_F(FormatDocumentTest, RefusesByNameBeforeTheQuestion) {
    struct Refusal {
        const wchar_t* name;
        const wchar_t* caption;
        UINT style;
        const wchar_t* textStart;
    };
    const Refusal refusals[] = {
        {L"Test.txt", L"T2", MB_ICONEXCLAMATION, L"Test.txt\r\n\r\nT10\r\n\r\nT11"},
        {L"VIRN_main.bas", L"T9", MB_ICONINFORMATION, L"T3VIRN_main.bas\r\n\r\nT7\r\nT8"},
        {L"virn.bas", L"T9", MB_ICONINFORMATION, L"T3virn.bas"},
    };
    for (const Refusal& r : refusals) {
        HWND document = Open(r.name, kSource);
        // Cleared for each name, so that the count of one and index 0 refer to this document's
        // run.
        boxes_.asked.clear();
        ReformatActiveDocument(frameWindow_);
        ASSERT_EQ(boxes_.asked.size(), 1u) << r.name;
        EXPECT_EQ(boxes_.asked[0].caption, r.caption) << r.name;
        EXPECT_EQ(boxes_.asked[0].style, r.style) << r.name;
        // rfind with position 0 can match at the start only, so this compares a prefix and lets a
        // row give just the beginning of a long message.
        EXPECT_EQ(boxes_.asked[0].text.rfind(r.textStart, 0), 0u) << r.name;
        EXPECT_EQ(TextOf(document), kSource) << r.name;
    }
    // Headers are sources too: they reach the question.
    for (const wchar_t* name : {L"Test.bi", L"TEST.INC"}) {
        HWND document = Open(name, kSource);
        boxes_.asked.clear();
        boxes_.answers = {IDOK};
        ReformatActiveDocument(frameWindow_);
        ASSERT_EQ(boxes_.asked.size(), 1u) << name;
        EXPECT_EQ(boxes_.asked[0].caption, L"T17") << name;
        EXPECT_EQ(TextOf(document), kFormatted) << name;
    }
}

TEST_F(FormatDocumentTest, CancelChangesNothing) {
    HWND document = Open(L"demo.bas", kSource);
    CaretToLine(document, 2);
    boxes_.answers = {IDCANCEL};
    ReformatActiveDocument(frameWindow_);
    EXPECT_EQ(TextOf(document), kSource);
    EXPECT_EQ(CaretLine(document), 2);
    EXPECT_EQ(ClipboardText(), "the user's clipboard");
    EXPECT_FALSE(FileThere(ReformatTempFile()));
    EXPECT_TRUE(popupEvents.empty());
}

TEST_F(FormatDocumentTest, EngineErrorsLeaveTheDocumentAndMoveTheCaret) {
    struct ErrorCase {
        std::string text;
        const wchar_t* caption;
        std::wstring message;
        int caretLine;
    };
    const ErrorCase cases[] = {
        {"x = 1\r\n/' open\r\ny = 2\r\n", L"T285",
         L"T279\r\n\r\n\r\n\r\nT280\r\nT281\r\nT282\r\nT283\r\n\r\n\r\nT284", 0},
        {"x = 1\r\ny = 2\r\nDim z\r\n", L"T286", L"T287 3\r\nT284", 2},
        {"Dim a As Long, b\r\n", L"T288", L"T287 1\r\nT284", 0},
    };
    int n = 0;
    for (const ErrorCase& c : cases) {
        // The counter gives each case its own file, so no case meets a document that is already
        // open.
        HWND document = Open(L"broken" + std::to_wstring(++n) + L".bas", c.text);
        CaretToLine(document, 1);
        boxes_.asked.clear();
        boxes_.answers = {IDOK};
        ReformatActiveDocument(frameWindow_);
        // The first box is the question and the second the engine's error.
        ASSERT_EQ(boxes_.asked.size(), 2u) << c.text;
        EXPECT_EQ(boxes_.asked[1].caption, c.caption);
        EXPECT_EQ(boxes_.asked[1].text, c.message);
        EXPECT_EQ(boxes_.asked[1].style, UINT(MB_ICONEXCLAMATION));
        EXPECT_EQ(TextOf(document), c.text);
        EXPECT_EQ(CaretLine(document), c.caretLine) << c.text;
        EXPECT_FALSE(FileThere(ReformatTempFile()));
    }
}

TEST_F(FormatDocumentTest, FormatSourceFileOnFiles) {
    // An empty path fails silently, while a path to a missing file fails with the same -1 and a
    // message box.
    EXPECT_EQ(FormatSourceFile(L""), -1);
    EXPECT_TRUE(boxes_.asked.empty());
    EXPECT_EQ(FormatSourceFile(Path(L"missing.bas")), -1);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"T276\r" + Path(L"missing.bas"));
    EXPECT_EQ(boxes_.asked[0].caption, L"T277");

    WriteBytes(Path(L"ok.bas"), kSource);
    EXPECT_EQ(FormatSourceFile(Path(L"ok.bas")), 0);
    EXPECT_EQ(ReadBytes(Path(L"ok.bas")), kFormatted);
    EXPECT_FALSE(FileThere(Path(L"ok.bas.bak")));
    // A run that stops on an error leaves the file as it was.
    WriteBytes(Path(L"bad.bas"), "x=1\r\nDim y\r\n");
    // The line x=1 would have become x = 1 if the part before the error had been written, so the
    // unchanged bytes below prove that nothing was stored.
    EXPECT_EQ(FormatSourceFile(Path(L"bad.bas")), 2);
    EXPECT_EQ(boxes_.asked.back().caption, L"T286");
    EXPECT_EQ(ReadBytes(Path(L"bad.bas")), "x=1\r\nDim y\r\n");
    EXPECT_FALSE(FileThere(Path(L"bad.bas.bak")));
}

}  // namespace
