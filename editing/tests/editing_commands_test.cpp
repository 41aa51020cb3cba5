// The editing commands through the frame's dispatch on real documents with the vb lexer: folds,
// bookmarks, block comments, tabs and case, operator spacing and alignment, the word at the caret
// with the context menu's Open and Alt+F7, and the whole-word replace.
#include "editing/tests/editing_fixture.h"

#include "app/command_ids.h"
#include "editing/editing_commands.h"
#include "shell/bars/context_menu.h"

#include <string>

namespace {

constexpr UINT kSciGetFoldExpanded = 2230;
constexpr UINT kSciCanUndo = 2174;

// Procedures indented as the vb lexer folds them, with a top-level line between two of them.
const std::string kFoldSource =
    "SUB First()\r\n"          // 0
    "    a = 1\r\n"            // 1
    "END SUB\r\n"              // 2
    "DIM x AS LONG\r\n"        // 3
    "FUNCTION Second()\r\n"    // 4
    "    RETURN 1\r\n"         // 5
    "END FUNCTION\r\n"         // 6
    "SUB Third()\r\n"          // 7
    "    b = 2\r\n"            // 8
    "END SUB\r\n";             // 9

class EditingCommands : public EditingTest {
protected:
    // Expanded states of the three headers, "1" open and "0" folded.
    std::string Folds() {
        std::string states;
        for (int line : {0, 4, 7})
            states += SendMessageW(Editor(), kSciGetFoldExpanded, line, 0) ? '1' : '0';
        return states;
    }
    void OnLine(int line) { SciGotoLine(Editor(), line); }
};

TEST_F(EditingCommands, FoldTogglesCollapseAndExpand) {
    ASSERT_NE(Open(L"folds.bas", kFoldSource), nullptr);
    SciColourise(Editor(), 0, -1);
    EXPECT_EQ(Folds(), "111");

    OnLine(1);
    Command(IDM_VIEW_TOGGLE_FOLD);  // inside First: its header folds
    EXPECT_EQ(Folds(), "011");
    EXPECT_EQ(CaretLine(), 0);
    EXPECT_EQ(ToggleFoldAtLine(Editor(), 3), -1);  // a top-level line is in no fold

    OnLine(4);
    Command(IDM_VIEW_TOGGLE_FOLD_AND_BELOW);  // Second folds, and Third with it
    EXPECT_EQ(Folds(), "000");
    Command(IDM_VIEW_TOGGLE_FOLD);
    EXPECT_EQ(Folds(), "010");
    OnLine(3);
    Command(IDM_VIEW_TOGGLE_FOLD_AND_BELOW);  // between END SUB and the next header: nothing
    EXPECT_EQ(Folds(), "010");

    Command(IDM_VIEW_EXPAND_ALL);
    EXPECT_EQ(Folds(), "111");
    Command(IDM_VIEW_COLLAPSE_ALL);
    EXPECT_EQ(Folds(), "000");
}

TEST_F(EditingCommands, BookmarksToggleWrapBothWaysAndClear) {
    ASSERT_NE(Open(L"marks.bas", "a\r\nb\r\nc\r\nd\r\ne\r\n"), nullptr);
    Command(IDM_SEARCH_NEXT_BOOKMARK);  // none: the caret stays
    EXPECT_EQ(CaretLine(), 0);
    for (int line : {1, 3}) {
        OnLine(line);
        ToggleBookmark(Editor());
    }
    Command(IDM_SEARCH_NEXT_BOOKMARK);
    EXPECT_EQ(CaretLine(), 1);  // from the last bookmark to the first
    Command(IDM_SEARCH_PREVIOUS_BOOKMARK);
    EXPECT_EQ(CaretLine(), 3);  // from the first to the last
    Command(IDM_SEARCH_TOGGLE_BOOKMARK);  // off again, the text as it was
    EXPECT_EQ(SciMarkerGet(Editor(), 3) & 1, 0);
    EXPECT_EQ(Text(), "a\r\nb\r\nc\r\nd\r\ne\r\n");
    Command(IDM_SEARCH_CLEAR_BOOKMARKS);
    EXPECT_EQ(SciMarkerNext(Editor(), 0, 1), -1);
}

// Ctrl+F2 (and the menus' item) marks the line and nothing else: no undo step, no modification.
TEST_F(EditingCommands, TogglingABookmarkLeavesTheTextAndItsHistoryAlone) {
    const std::string text = "a\r\n  b = 1\r\n'c\r\n";
    ASSERT_NE(Open(L"mark.bas", text), nullptr);
    for (int line : {1, 2}) {
        SCOPED_TRACE(line);
        int start = SciPositionFromLine(Editor(), line);
        Select(start + 1, start + 3);
        Command(IDM_SEARCH_TOGGLE_BOOKMARK);
        EXPECT_EQ(SciMarkerGet(Editor(), line) & 1, 1);
        EXPECT_EQ(Text(), text);
        EXPECT_FALSE(SciGetModify(Editor()));
        EXPECT_FALSE(SciCanUndo(Editor()));
        EXPECT_EQ(SciGetSelectionStart(Editor()), start + 1);
        EXPECT_EQ(SciGetSelectionEnd(Editor()), start + 3);
    }
}

TEST_F(EditingCommands, CommentAndUncommentRestoreTheBlockExactly) {
    const std::string block = "x = 1\r\n    y = 2\r\n\r\n\tz = 3\r\nw = 4\r\n";
    ASSERT_NE(Open(L"comment.bas", block), nullptr);
    SelectLines(0, 4);  // ends at the start of line 4: four lines, the blank one skipped
    Command(IDM_EDIT_BLOCK_COMMENT);
    EXPECT_EQ(Text(), "'x = 1\r\n'    y = 2\r\n\r\n'\tz = 3\r\nw = 4\r\n");
    EXPECT_EQ(SciGetSelectionEnd(Editor()), SciPositionFromLine(Editor(), 4));
    Command(IDM_EDIT_BLOCK_UNCOMMENT);
    EXPECT_EQ(Text(), block);
    SciUndo(Editor());
    EXPECT_EQ(Text(), "'x = 1\r\n'    y = 2\r\n\r\n'\tz = 3\r\nw = 4\r\n");  // one step each

    SciSetText(Editor(), "    'kept\r\n");
    SciGotoPos(Editor(), 2);
    Command(IDM_EDIT_BLOCK_UNCOMMENT_KEY);
    EXPECT_EQ(Text(), "    kept\r\n");
}

TEST_F(EditingCommands, TabsToSpacesKeepsTheCaretLineAndEveryByte) {
    ASSERT_NE(Open(L"tabs.bas", "one\r\na\tb\r\n\tc\r\n"), nullptr);
    OnLine(2);
    ToggleBookmark(Editor());
    Command(IDM_EDIT_TABS_TO_SPACES);
    EXPECT_EQ(Text(), "one\r\na   b\r\n    c\r\n");
    EXPECT_EQ(CaretLine(), 2);
    EXPECT_EQ(SciMarkerNext(Editor(), 0, 1), 2);  // the bookmark stays on its line
    SciUndo(Editor());
    EXPECT_EQ(Text(), "one\r\na\tb\r\n\tc\r\n");

    Application->SetUnicodeEnabled(1);
    const std::string utf8 = std::string("Gr\xC3\xBC\xC3\x9F" "e\t\x00|\tend\r\n", 16);
    ASSERT_NE(Open(L"utf8.bas", utf8), nullptr);
    ASSERT_EQ(Text(), utf8);
    Command(IDM_EDIT_TABS_TO_SPACES);
    EXPECT_EQ(Text(), std::string("Gr\xC3\xBC\xC3\x9F" "e   \x00|  end\r\n", 19));
}

TEST_F(EditingCommands, CaseCommandsChangeTheSelectionInOneStep) {
    struct Case { int command; const char* out; };
    const Case cases[] = {
        {IDM_EDIT_CASE_UPPER, "HELLO WORLD-X!"},
        {IDM_EDIT_CASE_LOWER, "hello world-x!"},
        {IDM_EDIT_CASE_MIXED, "Hello World-X!"},
    };
    ASSERT_NE(Open(L"case.bas", "hello wORLD-x!"), nullptr);
    for (const Case& c : cases) {
        Select(0, 14);
        Command(c.command);
        EXPECT_EQ(Text(), c.out) << c.command;
        SciUndo(Editor());
        EXPECT_EQ(Text(), "hello wORLD-x!") << c.command;
    }
    Select(3, 3);
    Command(IDM_EDIT_CASE_UPPER);  // no selection: nothing
    EXPECT_EQ(Text(), "hello wORLD-x!");

    Application->SetUnicodeEnabled(1);
    const std::string utf8 = std::string("gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xD0\xB4\x00x", 16);
    ASSERT_NE(Open(L"case8.bas", utf8), nullptr);
    Select(0, 16);
    Command(IDM_EDIT_CASE_UPPER);
    EXPECT_EQ(Text(), std::string("GR\xC3\x9C\xC3\x9F" "E \xE2\x82\xAC \xD0\x94\x00X", 16));
}

// A command that rewrites the text in several edits is still one step to the user: one undo
// gives back the text before it byte for byte, and nothing is left to undo; one redo, its result.
TEST_F(EditingCommands, EachCommandIsOneUndoStep) {
    MakeDatabase(L"VIRN_KBDMACROS", L"VIRN_KBDMACROS.TRM", 15,
                 {Pad("Alt1", 15) + std::string(60, '-') + "Print 1\\r\\nPrint 2"});
    struct Case {
        const char* what;
        std::string text;
        int anchor, caret;
        int command;
    } cases[] = {
        {"indent in one line", "a\r\n  bc\r\nd", 6, 6, IDM_EDIT_BLOCK_INDENT},
        {"indent across lines", "a\r\nb\r\nc", 0, 7, IDM_EDIT_BLOCK_INDENT},
        {"outdent in one line", "a\r\n    bc\r\nd", 8, 8, IDM_EDIT_BLOCK_OUTDENT},
        {"outdent across lines", "    a\r\n    b", 0, 12, IDM_EDIT_BLOCK_OUTDENT},
        {"comment", "x = 1\r\n  y = 2\r\nz", 0, 15, IDM_EDIT_BLOCK_COMMENT},
        {"uncomment", "'x = 1\r\n'  y = 2\r\nz", 0, 17, IDM_EDIT_BLOCK_UNCOMMENT},
        {"upper case", "hello wORLD", 0, 11, IDM_EDIT_CASE_UPPER},
        {"lower case", "hello wORLD", 0, 11, IDM_EDIT_CASE_LOWER},
        {"mixed case", "hello wORLD", 0, 11, IDM_EDIT_CASE_MIXED},
        {"operator spacing", "a=b+1\r\nf(a,b)\r\n", 0, 15, IDM_EDIT_BLOCK_OPERATOR_SPACING},
        {"alignment", "a=1\r\nbbb=22\r\nx", 0, 13, IDM_EDIT_BLOCK_ALIGN_COLUMNS},
        {"tabs to spaces", "a\tb\r\n\tc", 0, 0, IDM_EDIT_TABS_TO_SPACES},
        {"formatter", "sub x\r\nprint 1\r\nend sub", 9, 9, IDM_EDIT_FORMAT_DOCUMENT},
        {"macro", "[]", 1, 1, IDM_MACRO_ALT_FIRST + 1},
    };
    ASSERT_NE(Open(L"undo.bas", ""), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SciSetText(Editor(), c.text);
        SciEmptyUndoBuffer(Editor());
        Select(c.anchor, c.caret);
        Command(c.command);
        const std::string after = Text();
        ASSERT_NE(after, c.text);
        Command(IDM_EDIT_UNDO);
        EXPECT_EQ(Text(), c.text);
        EXPECT_FALSE(SciCanUndo(Editor()));
        Command(IDM_EDIT_REDO);
        EXPECT_EQ(Text(), after);
    }
    ASSERT_EQ(boxes_.asked.size(), 1u);  // the formatter's question
    EXPECT_EQ(boxes_.asked[0].caption, L"T17");
}

TEST_F(EditingCommands, OperatorSpacingAndAlignmentRewriteTheSelectedLines) {
    const std::string source =
        "a<>b\r\n"
        "x=-1 ' x=-1\r\n"
        "f(a,b)\r\n"
        "s=\"a=b,c\"\r\n"
        "i+=1:p->x=1e-5:x/=2\r\n";
    ASSERT_NE(Open(L"spacing.bas", source), nullptr);
    SelectLines(0, 4);  // operator spacing takes the line the selection ends on too
    Command(IDM_EDIT_BLOCK_OPERATOR_SPACING);
    EXPECT_EQ(Text(),
              "a <> b\r\n"
              "x = -1 ' x=-1\r\n"
              "f(a, b)\r\n"
              "s = \"a=b,c\"\r\n"
              "i += 1:p->x = 1e-5:x /= 2\r\n");
    SciUndo(Editor());
    EXPECT_EQ(Text(), source);

    ASSERT_NE(Open(L"align.bas", "    a=1 ' one\r\n  bbb=22\r\n\r\n      cc=3 'three\r\nnext\r\n"), nullptr);
    SelectLines(0, 4);
    Command(IDM_EDIT_BLOCK_ALIGN_COLUMNS);
    EXPECT_EQ(Text(), "  a   = 1   ' one\r\n  bbb = 22\r\n\r\n  cc  = 3   'three\r\nnext\r\n");

    // Selected lines inside a block comment opened above them stay comment text.
    SciSetText(Editor(), "a=1 /' note\r\nx=1\r\n'/ y=2\r\nz=3\r\n");
    SelectLines(1, 3);
    Command(IDM_EDIT_BLOCK_OPERATOR_SPACING);
    EXPECT_EQ(Text(), "a=1 /' note\r\nx=1\r\n'/ y = 2\r\nz = 3\r\n");
    SciSetText(Editor(), "a=1 /' note\r\nx=1\r\n'/\r\nz=3\r\n");
    SelectLines(1, 4);
    Command(IDM_EDIT_BLOCK_ALIGN_COLUMNS);
    EXPECT_EQ(Text(), "a=1 /' note\r\nx=1\r\n'/\r\nz = 3\r\n");

    Application->SetUseTabs(1);
    SciSetUseTabs(Editor(), 1);
    SciSetText(Editor(), "        a=1\r\n        bbb=22\r\n");
    SelectLines(0, 2);
    Command(IDM_EDIT_BLOCK_ALIGN_COLUMNS);
    EXPECT_EQ(Text(), "\t\ta   = 1\r\n\t\tbbb = 22\r\n");
}

TEST_F(EditingCommands, WordAtTheCaretOpensTheIncludeFile) {
    ASSERT_NE(Open(L"main.bas", "#include \"Header.bi\"\r\nx = MyFunc(a, b)\r\n"), nullptr);
    WriteBytes(Path(L"Header.bi"), "' header\r\n");
    int myFunc = static_cast<int>(Text().find("MyFunc"));
    EXPECT_EQ(WordAtPosition(Editor(), myFunc + 3), "MyFunc");
    EXPECT_EQ(WordAtPosition(Editor(), myFunc + 6), "MyFunc");  // on the "(" that a code tip follows
    EXPECT_EQ(WordAtPosition(Editor(), myFunc + 10), "b");  // after the blank, not " b"

    SciGotoPos(Editor(), 12);
    ASSERT_EQ(WordAtPosition(Editor(), 0), "Header.bi");
    HMENU menu = BuildEditorContextMenu(WordAtPosition(Editor(), 0));
    wchar_t text[64] = {};
    GetMenuStringW(menu, IDM_CONTEXT_OPEN_FILE_AT_CARET, text, 64, MF_BYCOMMAND);
    EXPECT_STREQ(text, L"Open Header.bi");
    DestroyMenu(menu);

    Command(IDM_CONTEXT_OPEN_FILE_AT_CARET);  // Alt+F7: the frame hands it to the document
    DrainMessages();
    EXPECT_EQ(frame_->DocumentWindows(), 2);
    EXPECT_EQ(Text(), "' header\r\n");
    EXPECT_TRUE(boxes_.asked.empty());
}

// In a UTF-8 document the word is UTF-8: the Open item names the file with its own characters,
// and Alt+F7 finds the file under that name.
TEST_F(EditingCommands, AUtf8WordAtTheCaretNamesAndOpensItsFile) {
    Application->SetUnicodeEnabled(1);
    WriteBytes(Path(L"Gr\u00F6\u00DFe.bi"), "' header\r\n");
    ASSERT_NE(Open(L"main.bas", "#include \"Gr\xC3\xB6\xC3\x9F" "e.bi\"\r\n"), nullptr);
    SciGotoPos(Editor(), 12);
    ASSERT_EQ(WordAtPosition(Editor(), 0), "Gr\xC3\xB6\xC3\x9F" "e.bi");
    HMENU menu = BuildEditorContextMenu(WordAtPosition(Editor(), 0));
    wchar_t text[64] = {};
    GetMenuStringW(menu, IDM_CONTEXT_OPEN_FILE_AT_CARET, text, 64, MF_BYCOMMAND);
    EXPECT_STREQ(text, L"Open Gr\u00F6\u00DFe.bi");
    DestroyMenu(menu);

    Command(IDM_CONTEXT_OPEN_FILE_AT_CARET);
    DrainMessages();
    EXPECT_EQ(frame_->DocumentWindows(), 2);
    EXPECT_EQ(Text(), "' header\r\n");
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(EditingCommands, ReplaceNextWholeWordTakesTheNextWholeOne) {
    ASSERT_NE(Open(L"template.bas", "a || b | c |"), nullptr);
    intptr_t direct = SciGetDirectPointer(Editor());
    SciGotoPos(Editor(), 1);
    EXPECT_EQ(ReplaceNextWholeWord(direct, "|", ""), 7);
    EXPECT_EQ(Text(), "a || b  c |");
    EXPECT_EQ(SciGetCurrentPos(Editor()), 7);
    SciGotoPos(Editor(), 11);
    EXPECT_EQ(ReplaceNextWholeWord(direct, "b", "x"), -1);  // only before the caret
    EXPECT_EQ(Text(), "a || b  c |");
}

}  // namespace
