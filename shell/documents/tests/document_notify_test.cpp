// A real document window of a real frame, set up for a BASIC file: what its editor's
// notifications cost and what they leave in the status bar. The handler is reached through the
// document windows' seam, so the calls can be counted and the notifications seen.
#include "shell/documents/document_window.h"

#include "app/virn.h"
#include "editing/editor_notify.h"
#include "framework/control_wrappers.h"
#include "framework/sci_interface.h"
#include "shell/bars/status_bar.h"
#include "testing/editor_frame.h"
#include "testing/numbered_texts.h"

#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::wstring kUntouched = L"untouched";

struct Seen {
    unsigned code;
    int modificationType;
    int updated;
};
std::vector<Seen> seen;

int CountingHandler(HWND document, WPARAM wParam, LPARAM lParam) {
    const auto* n = reinterpret_cast<const SCNotification*>(lParam);
    seen.push_back({n->nmhdr.code, n->modificationType, n->updated});
    return OnEditorNotify(document, wParam, lParam);
}

// SUBs with nested blocks, so that the lexer folds them; about 40 bytes a line.
std::string BasicSource(int procedures) {
    std::string text;
    for (int i = 0; i < procedures; ++i) {
        const std::string n = std::to_string(i);
        text += "Sub Work" + n + "(ByVal k As Long)\r\n";
        text += "    ' comment " + n + "\r\n    If k > " + n + " Then\r\n";
        text += "        Print \"text " + n + "\"\r\n    End If\r\nEnd Sub\r\n";
    }
    return text;
}

// Unindented lines, so that Enter indents nothing.
std::string PlainLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "x = " + std::to_string(i) + "\r\n";
    return text;
}

class DocumentNotify : public ::testing::Test {
protected:
    void SetUp() override {
        UseNumberedTexts();
        ASSERT_NE(frame_.window, nullptr);
        DeleteFileW(Application->GetSettingsFilePath().c_str());  // every setting at its default
        ASSERT_NE(CreateStatusBar(frame_.narvo), nullptr);
        ASSERT_NE(CreateEditorChild("Untitled1.bas"), nullptr);
        editor_ = Application->GetActiveEditor();
        ASSERT_NE(editor_, nullptr);
        SetFocus(editor_);
        SetEditorNotifyHandler(CountingHandler);
    }
    void TearDown() override {
        SetEditorNotifyHandler(nullptr);
        seen.clear();
        UiText.clear();
    }

    void Load(const std::string& text) {
        SciSetText(editor_, text);
        SciGotoPos(editor_, 0);
        DrainMessages();
        seen.clear();
    }
    std::wstring StatusText(int part) const {
        return StatusGetText(Application->GetStatusBar(), part);
    }
    void MarkStatusParts() {
        for (int part : {2, 3})
            StatusSetText(Application->GetStatusBar(), part, kUntouched);
    }
    void TypeAndSettle(const std::string& keys) {
        for (char c : keys) {
            if (c == '\r')
                SendMessageW(editor_, WM_KEYDOWN, VK_RETURN, 0);
            else
                SendMessageW(editor_, WM_CHAR, static_cast<unsigned char>(c), 0);
        }
        DrainMessages();
    }
    bool SawScrolledUpdate() const {
        for (const Seen& s : seen)
            if (s.code == SCN_UPDATEUI && (s.updated & SC_UPDATE_V_SCROLL))
                return true;
        return false;
    }

    EditorFrame frame_{L"VIRN_FB document notify"};
    HWND editor_ = nullptr;
};

// The lexer styles and folds every line; the handler hears of none of it.
TEST_F(DocumentNotify, StylingALargeDocumentDoesNotNotifyPerLine) {
    Load(BasicSource(20000));  // 120,000 lines, about 3 MB
    const int lines = SciGetLineCount(editor_);
    ASSERT_GT(SciGetTextLength(editor_), 2 << 20);
    SciColourise(editor_, 0, -1);
    DrainMessages();
    EXPECT_EQ(SendMessageW(editor_, SCI_GETENDSTYLED, 0, 0), SciGetTextLength(editor_));
    EXPECT_TRUE(SciGetFoldLevel(editor_, lines - 7) & SC_FOLDLEVELHEADERFLAG);
    EXPECT_LT(seen.size(), 100u) << "for " << lines << " lines";

    // The same styling with every modification event asked for reaches the handler per line.
    SciSetModEventMask(editor_, SC_MODEVENTMASKALL);
    Load(BasicSource(300));
    SciColourise(editor_, 0, -1);
    EXPECT_GT(seen.size(), static_cast<size_t>(SciGetLineCount(editor_) / 2));
}

TEST_F(DocumentNotify, StatusBarFollowsTypingSelectingAndInsertsThatScroll) {
    Load(PlainLines(299));  // and the empty line after the last line end
    TypeAndSettle("' x");
    EXPECT_EQ(StatusText(2), L" 1:4");
    const std::wstring counts = L"   300T312" + std::to_wstring(SciGetTextLength(editor_)) + L"T313";
    EXPECT_EQ(StatusText(3), counts);

    SciSetSel(editor_, 3, 0);  // the typed text, selected backwards
    DrainMessages();
    EXPECT_EQ(StatusText(2), L" 1:1");
    EXPECT_EQ(StatusText(3), counts + L"T3143T315");

    // Enter on the last line in view inserts a line and scrolls the view by it.
    const int last = static_cast<int>(SendMessageW(editor_, SCI_GETFIRSTVISIBLELINE, 0, 0)) +
                     SciLinesOnScreen(editor_) - 1;
    SciGotoPos(editor_, SciGetLineEndPosition(editor_, last));
    DrainMessages();
    seen.clear();
    TypeAndSettle("\r");
    ASSERT_TRUE(SawScrolledUpdate());
    EXPECT_EQ(StatusText(2), L" " + std::to_wstring(last + 2) + L":1");
    EXPECT_EQ(StatusText(3), L"   301T312" + std::to_wstring(SciGetTextLength(editor_)) + L"T313");
}

// The text is styled first: styling the lines that come into view is a change of content, which
// Scintilla reports in an update of its own, and that one refreshes.
TEST_F(DocumentNotify, ACaretMoveThatScrollsIsShownAndAScrollAloneLeavesTheStatusBar) {
    Load(PlainLines(299));
    SciColourise(editor_, 0, -1);
    DrainMessages();
    MarkStatusParts();
    SciGotoLine(editor_, 250);
    DrainMessages();
    ASSERT_TRUE(SawScrolledUpdate());
    EXPECT_EQ(StatusText(2), L" 251:1");
    EXPECT_NE(StatusText(3), kUntouched);

    MarkStatusParts();
    seen.clear();
    SendMessageW(editor_, SCI_LINESCROLL, 0, -40);  // the caret stays where it is
    DrainMessages();
    ASSERT_TRUE(SawScrolledUpdate());
    EXPECT_EQ(StatusText(2), kUntouched);
    EXPECT_EQ(StatusText(3), kUntouched);
}

}  // namespace
