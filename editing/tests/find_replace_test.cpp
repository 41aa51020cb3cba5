// Find and replace on a real frame: the real Find and Replace dialogs driven through their own
// controls, the keyboard searches with their prompts answered from the queue, and real
// Scintilla documents in the ANSI code page and in UTF-8.
#include "editing/tests/find_fixture.h"

#include "framework/text_convert.h"
#include "shell/frame/frame_window.h"

#include <commdlg.h>
#include <dlgs.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Selected = std::pair<int, int>;

// Sends menu commands to a real frame and button clicks to its dialogs, then compares the
// selection, the document bytes and the boxes asked with literal values. The small functions read,
// fill and press dialog controls by their common-dialog ids, and the test class builds opening,
// asking and closing on them. Boxes collect in boxes_.asked in the order they appear, so an index
// there stands for the n-th box since the list was last cleared. Selections are byte positions,
// not characters, which matters for the UTF-8 texts. A dialog has to be closed before the next one
// opens, because a second one is refused.
std::wstring FieldText(HWND dialog, int id) { return GetWindowTextString(GetDlgItem(dialog, id)); }
void Type(HWND dialog, int id, const std::wstring& text) { SetDlgItemTextW(dialog, id, text.c_str()); }
// The click is sent, not posted, so the dialog has handled the button by the time this returns and
// the next line of a test can look at the result.
void Press(HWND dialog, int id) { SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

// The counter travels as a pointer in the LPARAM. "#32770" is the window class Windows gives its
// dialogs.
BOOL CALLBACK CountDialog(HWND window, LPARAM count) {
    if (GetWindowClassName(window) == L"#32770" && IsWindowVisible(window))
        ++*reinterpret_cast<int*>(count);
    // FALSE would end the enumeration at the first window and leave later dialogs uncounted.
    return TRUE;
}

// EnumThreadWindows visits the non-child windows of this thread, so a dialog owned by the frame is
// counted while the controls inside it are not.
int OpenDialogs() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountDialog, reinterpret_cast<LPARAM>(&count));
    return count;
}

class FindReplace : public SearchTest {
protected:
    HWND Open(int command) {
        Command(command);
        return Find().GetDialogWindow();
    }
    // Types the texts into the dialog and presses one of its buttons.
    void Ask(HWND dialog, int button, const std::wstring& find, const std::wstring& replace = L"") {
        Type(dialog, edt1, find);
        // The Find dialog has no replacement field, so the lookup yields null there and the text
        // is skipped; one helper serves both dialogs.
        if (GetDlgItem(dialog, edt2))
            Type(dialog, edt2, replace);
        Press(dialog, button);
    }
    // Messages are drained after the click so that work posted while the dialog closes is done
    // before the caller checks or opens anything.
    void Close(HWND dialog) {
        Press(dialog, IDCANCEL);
        DrainMessages();
    }
    void ExpectBox(size_t index, const std::wstring& text, const std::wstring& caption, UINT style) {
        // A fatal assertion leaves this helper before asked[index] is read out of range, but the
        // calling test goes on.
        ASSERT_LT(index, boxes_.asked.size());
        EXPECT_EQ(boxes_.asked[index].text, text);
        EXPECT_EQ(boxes_.asked[index].caption, caption);
        EXPECT_EQ(boxes_.asked[index].style, style);
    }
    // Notes the selection after each command, so a step that moves nothing shows up as the same
    // range twice.
    std::vector<Selected> Steps(int command, int times) {
        std::vector<Selected> seen;
        for (int i = 0; i < times; ++i) {
            Command(command);
            seen.push_back(Selection());
        }
        return seen;
    }
};

// MB_DEFBUTTON2 makes No the default of the three buttons, so Enter at the prompt does not wrap.
constexpr UINT kWrapPrompt = MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2;

TEST_F(FindReplace, DialogSeedsFromAOneLineSelectionAndKeepsTheTextWhenReopened) {
    NewDocument("Dim a\r\nLoop b\r\nDim c", 0, 3);
    HWND dialog = Open(IDM_SEARCH_FIND);
    ASSERT_NE(dialog, nullptr);
    // Windows returns the same number whenever the same string is registered, so registering it
    // here again gives the value the frame must be using.
    EXPECT_EQ(FindReplaceMessage, RegisterWindowMessageW(FINDMSGSTRINGW));
    EXPECT_EQ(FieldText(dialog, edt1), L"Dim");

    // A second dialog is refused, whichever kind.
    Command(IDM_SEARCH_REPLACE);
    ExpectBox(0, L"T91", L"T93", MB_ICONINFORMATION);
    EXPECT_EQ(boxes_.asked[0].owner, Frame());
    EXPECT_EQ(Find().GetDialogWindow(), dialog);
    EXPECT_EQ(OpenDialogs(), 1);

    Ask(dialog, IDOK, L"Loop");
    // "Dim a" fills bytes 0 to 4 and CR LF bytes 5 and 6, so "Loop" starts at 7 and ends at 11.
    EXPECT_EQ(Selection(), Selected(7, 11));
    Close(dialog);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(Find().GetDialogWindow(), nullptr);

    SciSetSel(Editor(), 0, 9);  // two lines: the text stays
    dialog = Open(IDM_SEARCH_REPLACE);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FieldText(dialog, edt1), L"Loop");
    Close(dialog);

    SciSetSel(Editor(), 2, 2);  // nothing selected: the text kept when the dialog closed
    dialog = Open(IDM_SEARCH_FIND);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FieldText(dialog, edt1), L"Loop");
    // The one box is still the refusal of the second dialog; reopening after a close asks nothing.
    EXPECT_EQ(boxes_.asked.size(), 1u);
}

TEST_F(FindReplace, ADialogLeftOpenStillReportsItsClosingWhenNoDocumentIsLeft) {
    Command(IDM_SEARCH_FIND);  // nothing opens without a document
    EXPECT_EQ(Find().GetDialogWindow(), nullptr);
    // Registered messages have numbers from 0xC000 up, so 0 means that none was registered for the
    // refused command.
    EXPECT_EQ(FindReplaceMessage, 0u);

    NewDocument("Dim", 0, 3);
    HWND dialog = Open(IDM_SEARCH_FIND);
    ASSERT_NE(dialog, nullptr);
    Command(IDM_WINDOW_CLOSE);
    DrainMessages();
    ASSERT_EQ(Editor(), nullptr);
    Command(IDM_SEARCH_FIND);
    // The open dialog reports its closing through this message. If the command without a document
    // had reset the number, the frame could not recognise that report and would keep the old
    // dialog window.
    EXPECT_EQ(FindReplaceMessage, RegisterWindowMessageW(FINDMSGSTRINGW));
    Close(dialog);
    EXPECT_EQ(Find().GetDialogWindow(), nullptr);
    NewDocument("Dim", 0, 3);
    // A dialog that opens here without a box shows that the earlier one has been forgotten.
    EXPECT_NE(Open(IDM_SEARCH_FIND), nullptr);
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(FindReplace, ALongSelectionSeedsAFindTextCutTo255) {
    NewDocument(std::string(300, 'x'), 0, 300);
    HWND dialog = Open(IDM_SEARCH_FIND);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FieldText(dialog, edt1), std::wstring(255, L'x'));
}

// Matches start at 0, 3 and 7. Down from 0-3 goes to 3-6, then 7-10, and the third step asks and
// wraps to 0-3. Up from there asks at once, wraps to 7-10 and walks back, so each direction uses
// up one Yes. The neighbours 0-3 and 3-6 show that a search starts right at the edge of the
// selection.
TEST_F(FindReplace, KeyboardFindsEveryMatchInTurnBothWaysAndWrapsOnYes) {
    NewDocument("DimDim Dim", 0, 3);
    boxes_.answers = {IDYES, IDYES};
    EXPECT_EQ(Steps(IDM_SEARCH_FIND_NEXT, 3),
              (std::vector<Selected>{{3, 6}, {7, 10}, {0, 3}}));
    ExpectBox(0, L"T94", L"T95", kWrapPrompt);
    EXPECT_EQ(boxes_.asked[0].owner, Frame());
    EXPECT_EQ(Steps(IDM_SEARCH_FIND_PREVIOUS, 3),
              (std::vector<Selected>{{7, 10}, {3, 6}, {0, 3}}));
    ExpectBox(1, L"T96", L"T95", kWrapPrompt);
    EXPECT_EQ(boxes_.asked.size(), 2u);
}

TEST_F(FindReplace, NoAtThePromptLeavesTheCaretAndEmptyFindTextDoesNothing) {
    NewDocument("Dim x", 0, 0);
    Command(IDM_SEARCH_FIND_NEXT);  // nothing selected, nothing to find
    EXPECT_TRUE(boxes_.asked.empty());

    SciSetSel(Editor(), 0, 3);
    Command(IDM_SEARCH_FIND_NEXT);  // the only match is selected: past it, the prompt
    ExpectBox(0, L"T94", L"T95", kWrapPrompt);
    EXPECT_EQ(Selection(), Selected(0, 3));
    SciSetSel(Editor(), 0, 0);
    // Nothing is selected now, yet the prompt comes instead of silence: the find text of the
    // search before is still in use.
    Command(IDM_SEARCH_FIND_PREVIOUS);  // up from position 0
    ExpectBox(1, L"T96", L"T95", kWrapPrompt);
    EXPECT_EQ(Selection(), Selected(0, 0));
}

TEST_F(FindReplace, DialogFindNextHonoursCaseAndWholeWordAndSaysWhenNothingIsLeft) {
    NewDocument("Dimmer dim DIM Dim", 0, 0);
    HWND dialog = Open(IDM_SEARCH_FIND);
    ASSERT_NE(dialog, nullptr);
    Ask(dialog, IDOK, L"dim");
    EXPECT_EQ(Selection(), Selected(0, 3));  // any case, part of a word

    Press(dialog, chx1);  // whole word
    Press(dialog, IDOK);
    EXPECT_EQ(Selection(), Selected(7, 10));
    Press(dialog, chx2);  // and match case
    // Starting again from 0, a case-blind search for part of a word would stop in "Dimmer"; with
    // both boxes ticked the first match is at 7.
    SciSetSel(Editor(), 0, 0);
    Press(dialog, IDOK);
    EXPECT_EQ(Selection(), Selected(7, 10));
    Press(dialog, IDOK);
    EXPECT_EQ(Selection(), Selected(7, 10));
    // The blanks at the end belong to the expected texts. The box of the Replace button is
    // expected without them, and with another caption.
    ExpectBox(0, L"T97 ", L"T92 ", MB_ICONINFORMATION);
    EXPECT_EQ(boxes_.asked[0].owner, dialog);
}

// Down past the last match ("nothing found"), then Up: the first Find Next up reaches the match
// before the last one, not the selected last one again.
TEST_F(FindReplace, DialogUpAfterAFailedSearchDownSelectsThePreviousMatch) {
    NewDocument("DimDim Dim", 0, 0);
    HWND dialog = Open(IDM_SEARCH_FIND);
    ASSERT_NE(dialog, nullptr);
    Ask(dialog, IDOK, L"Dim");
    std::vector<Selected> seen = {Selection()};
    // Two of these presses find 3-6 and 7-10; the third fails and must leave the selection alone,
    // which is why 7-10 is expected twice.
    for (int i = 0; i < 3; ++i) {
        Press(dialog, IDOK);
        seen.push_back(Selection());
    }
    ExpectBox(0, L"T97 ", L"T92 ", MB_ICONINFORMATION);
    Press(dialog, rad1);  // Up
    for (int i = 0; i < 2; ++i) {
        Press(dialog, IDOK);
        seen.push_back(Selection());
    }
    EXPECT_EQ(seen, (std::vector<Selected>{{0, 3}, {3, 6}, {7, 10}, {7, 10}, {3, 6}, {0, 3}}));
    EXPECT_EQ(boxes_.asked.size(), 1u);
}

TEST_F(FindReplace, ReplaceSelectsTheNextMatchAndIsSilentWhenNoneIsLeft) {
    NewDocument("DimDim Dim", 0, 3);
    HWND dialog = Open(IDM_SEARCH_REPLACE);
    ASSERT_NE(dialog, nullptr);
    Ask(dialog, psh1, L"Dim", L"Var");
    EXPECT_EQ(SciGetTextBytes(Editor()), "VarDim Dim");
    EXPECT_EQ(Selection(), Selected(3, 6));
    Press(dialog, psh1);
    EXPECT_EQ(SciGetTextBytes(Editor()), "VarVar Dim");
    EXPECT_EQ(Selection(), Selected(7, 10));
    // This replaces the last match. Finding no further one afterwards must not raise a box.
    Press(dialog, psh1);
    EXPECT_EQ(SciGetTextBytes(Editor()), "VarVar Var");
    EXPECT_TRUE(boxes_.asked.empty());
    Press(dialog, psh1);  // nothing to replace: said once, the Find Next after it is silent
    ExpectBox(0, L"T97", L"T93", MB_ICONINFORMATION);
    EXPECT_EQ(boxes_.asked.size(), 1u);
}

TEST_F(FindReplace, ReplaceAllStaysInsideAMultiLineSelectionAndIsOneUndoStep) {
    // In the first row each "Dim" with its CR LF takes 5 bytes, so 5 to 13 covers the second and
    // third lines and two matches change. A selection within one line sets no limit: that row
    // changes all three matches, including the one before it.
    struct Case {
        const char* what;
        std::string text;
        int anchor, caret;
        const wchar_t* find;
        std::string result;
        const wchar_t* message;
    } cases[] = {
        {"CR LF lines selected", "Dim\r\nDim\r\nDim\r\nDim", 5, 13, L"Dim",
         "Dim\r\nVar\r\nVar\r\nDim", L"2T98"},
        {"LF lines selected", "Dim\nDim\nDim\nDim", 4, 11, L"Dim", "Dim\nVar\nVar\nDim", L"2T98"},
        {"CR lines selected", "Dim\rDim\rDim", 4, 8, L"Dim", "Dim\rVar\rDim", L"1T98"},
        {"one-line selection", "Dim\r\nDim Dim", 5, 8, L"Dim", "Var\r\nVar Var", L"3T98"},
        {"no match", "Dim\r\nDim", 0, 0, L"Loop", "Dim\r\nDim", L"0T98"},
    };
    for (const Case& c : cases) {
        // Emptied for each row so that index 0 is the box of this row.
        boxes_.asked.clear();
        NewDocument(c.text, c.anchor, c.caret);
        HWND dialog = Open(IDM_SEARCH_REPLACE);
        ASSERT_NE(dialog, nullptr) << c.what;
        Ask(dialog, psh2, c.find, L"Var");
        EXPECT_EQ(SciGetTextBytes(Editor()), c.result) << c.what;
        ExpectBox(0, c.message, L"T99", MB_ICONINFORMATION);
        Close(dialog);
        // NewDocument emptied the undo history, so a single undo restores the text just when all
        // replacements form one step.
        SciUndo(Editor());
        EXPECT_EQ(SciGetTextBytes(Editor()), c.text) << c.what;
    }
}

TEST_F(FindReplace, Utf8DocumentsAreSeededSearchedAndReplacedInTheirOwnBytes) {
    Application->SetUnicodeEnabled(1);
    // The literal is split before the "e" because it is a hex digit and would be read as part of
    // the escape.
    const std::string word = "Gr\xC3\xBC\xC3\x9F" "e";  // 5 characters, 7 bytes
    NewDocument(word + " und " + word, 0, 7);
    Command(IDM_SEARCH_FIND_NEXT);
    // 7 bytes of the word and 5 of " und " put the second match at 12.
    EXPECT_EQ(Selection(), Selected(12, 19));

    SciSetSel(Editor(), 0, 7);
    HWND dialog = Open(IDM_SEARCH_REPLACE);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FieldText(dialog, edt1), L"Gr\u00FC\u00DFe");
    Type(dialog, edt2, L"\u00C4rger");
    Press(dialog, psh1);
    EXPECT_EQ(SciGetTextBytes(Editor()), "\xC3\x84rger und " + word);
    // The new word has 6 bytes, one less than the old, so the next match moves from 12 to 11.
    EXPECT_EQ(Selection(), Selected(11, 18));
    SciSetSel(Editor(), 0, 0);
    Press(dialog, psh2);
    EXPECT_EQ(SciGetTextBytes(Editor()), "\xC3\x84rger und \xC3\x84rger");
    ExpectBox(0, L"1T98", L"T99", MB_ICONINFORMATION);
}

// A document keeps the code page it was set up with until it is set up again.
TEST_F(FindReplace, SearchesUseTheFormTheDocumentHoldsNotTheSettingOfNow) {
    const std::string ansi = "Gr\xFC\xDF" "e";
    NewDocument(ansi + " " + ansi, 0, 5);
    // Switched after the document was made. Text converted by the new setting would have 7 bytes
    // and match nothing; in the document's own form the word has 5, so the second one is at 6 to
    // 11.
    Application->SetUnicodeEnabled(1);
    Command(IDM_SEARCH_FIND_NEXT);
    EXPECT_EQ(Selection(), Selected(6, 11));
}

}  // namespace
