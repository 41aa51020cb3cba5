// Procedure bounds and the four go-to commands over a real Scintilla editor.
#include "editing/procedure_navigation.h"

#include "editor_fixture.h"

namespace {

// Places the caret in a sample source, runs a command and compares the position it returns, the
// caret's line and the messages recorded in boxes_. Lines count from 0, as noted beside the text,
// and the expected values are those numbers, so adding or removing a line shifts them. The sample
// holds the awkward cases on purpose: a SUB inside a function that is no header, a procedure
// without an end, and a last line without a line end.
const char kSource[] =
    "' top\r\n"                              // 0
    "SUB Main\r\n"                           // 1
    "    PRINT 1\r\n"                        // 2
    "END SUB\r\n"                            // 3
    "\r\n"                                   // 4
    "   Function   Calc(a AS LONG) AS LONG\r\n"  // 5
    "    FUNCTION = a * 2\r\n"               // 6
    "\tSUB NotAHeader\r\n"                   // 7
    "END FUNCTION\r\n"                       // 8
    "SUB NoEnd\r\n"                          // 9
    "    PRINT 3\r\n"                        // 10
    "CALLBACK FUNCTION DlgProc(h AS HWND) AS LONG\r\n"  // 11
    "END FUNCTION";                          // 12

class ProcedureNavigation : public EditorTest {
protected:
    void Load(const char* text, int caretLine) {
        SciSetText(editor_, text);
        SciGotoLine(editor_, caretLine);
    }
};

}  // namespace

TEST_F(ProcedureNavigation, FindsBoundsAndNameAroundTheCaret) {
    struct Case { int caret, startState, endState, startLine, endLine; std::string name; } cases[] = {
        {1, 1, 2, 1, 3, "Main"},
        {2, 1, 2, 1, 3, "Main"},
        {4, 2, 1, 3, 5, ""},
        {6, 1, 2, 5, 8, "Calc"},
        {7, 1, 2, 5, 8, "Calc"},
        {10, 1, 1, 9, 11, "NoEnd"},
        {12, 1, 2, 11, 12, "DlgProc"},
    };
    for (const Case& c : cases) {
        Load(kSource, c.caret);
        ProcedureBounds b;
        b.name = "stale";
        FindEnclosingProcedure(editor_, b);
        EXPECT_EQ(b.startState, c.startState) << c.caret;
        EXPECT_EQ(b.endState, c.endState) << c.caret;
        EXPECT_EQ(b.startLine, c.startLine) << c.caret;
        EXPECT_EQ(b.endLine, c.endLine) << c.caret;
        EXPECT_EQ(b.name, c.name) << c.caret;
    }
    Load("x = 1\r\ny = 2", 0);
    ProcedureBounds none;
    FindEnclosingProcedure(editor_, none);
    EXPECT_EQ(none.endLine, 2);  // the line count
}

TEST_F(ProcedureNavigation, StartAndEndGoToTheBoundsInsideAProcedure) {
    Load(kSource, 2);
    EXPECT_EQ(GotoProcedureStart(editor_), SciPositionFromLine(editor_, 1));
    EXPECT_EQ(CaretLine(), 1);
    SciGotoLine(editor_, 2);
    EXPECT_EQ(GotoProcedureEnd(editor_), SciPositionFromLine(editor_, 3));
    EXPECT_EQ(CaretLine(), 3);
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(ProcedureNavigation, BetweenProceduresNeitherCommandMoves) {
    Load(kSource, 4);
    GotoProcedureStart(editor_);
    EXPECT_EQ(CaretLine(), 4);
    GotoProcedureEnd(editor_);
    EXPECT_EQ(CaretLine(), 4);
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(ProcedureNavigation, MissingBoundsMoveNearAndTellTheUser) {
    Load(kSource, 10);  // NoEnd runs into the next header
    GotoProcedureEnd(editor_);
    EXPECT_EQ(CaretLine(), 10);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"No procedure end.");
    EXPECT_EQ(boxes_.asked[0].owner, frame_);
    EXPECT_EQ(boxes_.asked[0].style, 0u);
    EXPECT_EQ(boxes_.asked[0].caption, L"VIRN caption");

    boxes_.asked.clear();
    Load("a = 1\r\nb = 2\r\nc = 3\r\nd = 4", 2);
    GotoProcedureStart(editor_);
    EXPECT_EQ(CaretLine(), 1);
    GotoProcedureEnd(editor_);
    // With no end line the caret goes to the last line, 3 of 0 to 3.
    EXPECT_EQ(CaretLine(), 3);
    ASSERT_EQ(boxes_.asked.size(), 2u);
    EXPECT_EQ(boxes_.asked[0].text, L"No procedure start.");
    EXPECT_EQ(boxes_.asked[1].text, L"No procedure end.");
}

TEST_F(ProcedureNavigation, PreviousHeaderAndNextEndLine) {
    struct Case { int caret, previous, next; } cases[] = {
        {2, 1, 3}, {6, 5, 8}, {8, 5, 12}, {10, 9, 12}, {0, 0, 3}, {12, 11, 12},
    };
    for (const Case& c : cases) {
        Load(kSource, c.caret);
        EXPECT_EQ(GotoPreviousProcedure(editor_), SciPositionFromLine(editor_, c.previous)) << c.caret;
        EXPECT_EQ(CaretLine(), c.previous) << c.caret;
        SciGotoLine(editor_, c.caret);
        EXPECT_EQ(GotoNextProcedure(editor_), SciPositionFromLine(editor_, c.next)) << c.caret;
        EXPECT_EQ(CaretLine(), c.next) << c.caret;
    }
    EXPECT_TRUE(boxes_.asked.empty());
}
