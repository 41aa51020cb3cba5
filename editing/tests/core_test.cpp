// Portable editing rules: keyword files, indentation, auto-indent, construct completion and
// procedure bounds, over in-memory lines.
#include "editing/auto_indent.h"
#include "editing/construct_completion.h"
#include "editing/indentation.h"
#include "editing/keyword_text.h"
#include "editing/procedure_bounds.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

namespace {

// Lines as a document holds them: every line but the last ends with CR LF.
class TextLines : public LineSource {
public:
    // Braces build a document straight from string literals, so a test reads as its text. The
    // strings must come without line ends, because LineText adds them; a single string, as in
    // TextLines{c.line}, makes a one-line document.
    TextLines(std::initializer_list<std::string> lines) : lines_(lines) {}
    int LineCount() const override { return static_cast<int>(lines_.size()); }
    std::string LineText(int line) const override {
        // A search that steps to -1 or to LineCount() reads an empty line here instead of indexing
        // the vector out of range.
        if (line < 0 || line >= LineCount())
            return {};
        return lines_[line] + (line + 1 < LineCount() ? "\r\n" : "");
    }

private:
    std::vector<std::string> lines_;
};

// The blank just typed at the end of the caret's line.
std::optional<ConstructInsertion> CompleteAtLineEnd(const TextLines& lines, int line,
                                                    const IndentSettings& settings) {
    std::string text = lines.LineText(line);
    // The last line has no CR or LF, so find_first_of gives npos and min falls back to the length.
    // "   FUNCTION \r\n" gives 12, the offset of the CR, and a lone "    IF " gives 7, its size.
    size_t end = std::min(text.find_first_of("\r\n"), text.size());
    // The column is the offset just behind the typed blank, which is where the caret stands after
    // typing.
    return CompleteConstruct(lines, line, static_cast<int>(end), settings);
}

}  // namespace

TEST(KeywordFile, KeepsLinesAsWrittenAndSkipsEmptyAndCommentLines) {
    // Each kept line is followed by one blank in place of its line end, so "  pad \r\n" ends in
    // two blanks, its own and the separator. A line holding a comment mark is dropped whole, not
    // cut: "dim" is gone from the second result. A lone CR ends a line, unlike a lone LF. The
    // split literal stops "c" from being read as a further hex digit of \x1A.
    struct Case { std::string data, words; } cases[] = {
        {"Dim\r\nAs\r\n", "Dim As "},
        {"dim ' the declaration\r\nas\r\n", "as "},
        {"  pad \r\n", "  pad  "},
        {"\r\n\r\nlast", "last "},
        {"", ""},
        {"a\nb\r\n", "a\nb "},             // a lone LF stays in the line
        {"a\rb\r\n", "a b "},
        {"a\r\nb\x1A" "c\r\n", "a b "},    // 0x1A ends the data
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeywordFileWords(c.data), c.words) << c.data;
}

TEST(Indentation, WidthCountsBlanksAndTabsUpToTheFirstOtherCharacter) {
    // A tab adds the full tab width and does not advance to the next tab stop: " \t x" at width 8
    // gives 1 + 8 + 1 = 10, where tab stops would give 9. The count also stops at CR, so "  \r\n"
    // is 2.
    struct Case { std::string line; int tabWidth, width; } cases[] = {
        {"    x", 4, 4}, {"\tx", 4, 4}, {" \t x", 8, 10}, {"x    ", 4, 0}, {"", 4, 0}, {"   ", 4, 3},
        {"  \r\n", 4, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndentationWidth(c.line, c.tabWidth), c.width) << c.line;
}

TEST(Indentation, BlanksToTabsConvertsWholeGroupsOfTheLeadingRun) {
    // In "      x  y" the six leading blanks become one tab and two blanks, while the blanks
    // between x and y stay. " \t    x" holds one tab and five blanks: the tab goes first, the five
    // give another tab and one blank. Text that starts with CR LF has an empty leading run, so the
    // blanks of its second line are left. A tab width of 0 offers no group size and changes
    // nothing.
    struct Case { std::string text; int tabWidth; std::string out; } cases[] = {
        {"        x", 4, "\t\tx"},
        {"      x  y", 4, "\t  x  y"},
        {"   x", 4, "   x"},             // fewer blanks than a tab
        {" \t    x", 4, "\t\t x"},        // the run's tabs first, then the converted blanks
        {"    ", 4, "\t"},
        {"\r\n    END IF", 4, "\r\n    END IF"},
        {"", 4, ""},
        {"    x", 0, "    x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndentBlanksToTabs(c.text, c.tabWidth), c.out) << c.text;
}

TEST(AutoIndent, OpenersIndentOneStepMoreAndOtherLinesKeepTheWidth) {
    // The tab width (4) and the indentation step (3) differ on purpose for the checks: an IF at
    // column 4 must lead to 4 + 3 = 7 blanks, and a mix-up of the two would give 8.
    const IndentSettings blanks{4, 3, false};
    // The next line's indentation depends on the previous line alone. An IF with a statement
    // behind THEN is complete and keeps its width, closers such as LOOP and WEND keep their own,
    // and DOIT shows that DO must be a whole word. A line of blanks passes its width on, so
    // indentation survives an empty row.
    struct Case { std::string previous; std::string indent; } cases[] = {
        {"    IF a THEN\r\n", std::string(7, ' ')},
        {"    if a then\r\n", std::string(7, ' ')},
        {"    IF a THEN PRINT 1\r\n", std::string(4, ' ')},  // single-line IF
        {"  ElseIf b Then\r\n", std::string(5, ' ')},
        {"ELSE\r\n", "   "},
        {"DO\r\n", "   "},
        {"DO WHILE x < 3\r\n", "   "},
        {"  WHILE\t\r\n", std::string(5, ' ')},
        {"WHILE x\r\n", "   "},
        {"FOR i = 1 TO 3\r\n", "   "},
        {"SELECT CASE k\r\n", "   "},
        {"   CASE 1\r\n", std::string(6, ' ')},
        {"  LOOP\r\n", "  "},
        {"WEND\r\n", ""},
        {"END IF\r\n", ""},
        {"DOIT\r\n", ""},
        {"    \r\n", std::string(4, ' ')},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoIndentText(c.previous, blanks), c.indent) << c.previous;
}

TEST(AutoIndent, UsesTabsForWholeTabWidths) {
    // The width is worked out first and then written with tabs. "\tFOR" is 4 wide plus a step of
    // 4, so 8 becomes two tabs; 6 becomes one tab and two blanks; 2 is less than a tab and stays
    // blanks.
    const IndentSettings tabs{4, 4, true};
    EXPECT_EQ(AutoIndentText("\tFOR i = 1 TO 3\r\n", tabs), "\t\t");
    EXPECT_EQ(AutoIndentText("      x = 1\r\n", tabs), "\t  ");
    EXPECT_EQ(AutoIndentText("  x = 1\r\n", tabs), "  ");
}

TEST(ConstructCompletion, EveryKeywordInsertsItsConstructAndSelectsThePlaceholder) {
    const IndentSettings blanks{4, 3, false};
    // The body stands one step deeper than the keyword: 4 leading blanks plus the step of 3.
    const std::string body(7, ' ');
    // The inserted text follows the keyword already typed, so it does not repeat it. Caret and
    // anchor are offsets into that text and enclose the placeholder: FunName covers 0 to 7, while
    // SELECT has "CASE " first, so its x covers 5 to 6. In the last row a tab and two blanks make
    // a width of 6, giving 9 blanks for the body and 6 for END SUB; the blank typed behind the
    // keyword may be a tab.
    struct Case { std::string line, text; int caret, anchor; } cases[] = {
        {"    FUNCTION ", "FunName()\r\n" + body + "\r\n    END FUNCTION", 0, 7},
        {"    SUB ", "SubName()\r\n" + body + "\r\n    END SUB", 0, 7},
        {"    INTERFACE ", "InterfaceName\r\n" + body + "\r\n    END INTERFACE", 0, 13},
        {"    METHOD ", "MethodName()\r\n" + body + "\r\n    END METHOD", 0, 10},
        {"    CLASS METHOD ", "MethodName()\r\n" + body + "\r\n    END METHOD", 0, 10},
        {"    PROPERTY ", "PropertyName()\r\n" + body + "\r\n    END PROPERTY", 0, 12},
        {"    IF ", "x THEN\r\n" + body + "\r\n    END IF", 0, 1},
        {"    WHILE ", "x\r\n" + body + "\r\n    WEND", 0, 1},
        {"    FOR ", "x\r\n" + body + "\r\n    NEXT", 0, 1},
        {"    SELECT ", "CASE x\r\n" + body + "CASE ELSE\r\n    END SELECT", 5, 6},
        {"    TYPE ", "TypeName\r\n" + body + "\r\n    END TYPE", 0, 8},
        {"    UNION ", "UnionName\r\n" + body + "\r\n    END UNION", 0, 9},
        {"    if ", "x THEN\r\n" + body + "\r\n    END IF", 0, 1},    // typed in lower case
        {"\t  Sub \t", "SubName()\r\n" + std::string(9, ' ') + "\r\n      END SUB", 0, 7},
    };
    for (const Case& c : cases) {
        std::optional<ConstructInsertion> got = CompleteAtLineEnd(TextLines{c.line}, 0, blanks);
        // The assertion ends the test here, because the checks below dereference the optional.
        ASSERT_TRUE(got) << c.line;
        EXPECT_EQ(got->text, c.text) << c.line;
        EXPECT_EQ(got->caretOffset, c.caret) << c.line;
        EXPECT_EQ(got->anchorOffset, c.anchor) << c.line;
    }
}

TEST(ConstructCompletion, OnlyAWholeKeywordLineCompletes) {
    const IndentSettings blanks{4, 3, false};
    // DO and ELSE indent the line after them in the auto-indent rules, yet have no construct to
    // insert. SELECT CASE is refused since the insertion for SELECT brings its own CASE, and a
    // prefix such as PRIVATE or a statement before the keyword also rules completion out.
    for (std::string line : {"END FUNCTION ", "x = 1: IF ", "DO ", "LOOP ", "ELSE ", "IFX ", "", "   ",
                             "SELECT CASE ", "PRIVATE SUB "})
        EXPECT_FALSE(CompleteAtLineEnd(TextLines{line}, 0, blanks)) << line;
}

// The caret must stand right behind the keyword and the blank typed after it.
TEST(ConstructCompletion, OnlyABlankRightBehindTheKeywordCompletes) {
    const IndentSettings blanks{4, 3, false};
    // For "  WHILE " the accepted column is 2 + 5 + 1 = 8. At column 6 of "CLASS METHOD" the blank
    // was typed between the two words, so the line is a keyword but the caret is not behind it.
    // "WHILE " has six characters, so columns -1 and 7 lie outside it and must be refused without
    // reading there.
    struct Case { std::string line; int column; bool completes; } cases[] = {
        {"  WHILE ", 8, true},
        {"  WHILE   ", 8, true},     // blanks after the caret
        {"CLASS METHOD ", 13, true},
        {" WHILE", 1, false},        // a blank typed before the keyword
        {"   WHILE", 3, false},
        {"CLASS METHOD", 6, false},  // a blank that makes the line a keyword
        {"WHILE ", 0, false},
        {"WHILE ", -1, false},
        {"WHILE ", 7, false},        // beyond the line
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompleteConstruct(TextLines{c.line}, 0, c.column, blanks).has_value(), c.completes)
            << c.line << " at " << c.column;
}

TEST(ConstructCompletion, BodyLineTakesTabsAndTheClosingLineKeepsBlanks) {
    // With tabs on, the body width of 4 + 4 = 8 is written as two tabs, while the closing line
    // gets its width of 4 as blanks.
    const IndentSettings tabs{4, 4, true};
    auto got = CompleteAtLineEnd(TextLines{"\tIF "}, 0, tabs);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->text, "x THEN\r\n\t\t\r\n    END IF");
    got = CompleteAtLineEnd(TextLines{"\tSELECT "}, 0, tabs);
    ASSERT_TRUE(got);
    // SELECT has no empty body line: the body indentation stands in front of CASE ELSE.
    EXPECT_EQ(got->text, "CASE x\r\n\t\tCASE ELSE\r\n    END SELECT");
}

TEST(ConstructCompletion, FunctionWithItsEndBelowIsNotCompletedTwice) {
    const IndentSettings blanks{4, 3, false};
    // The next procedure line below the FUNCTION is an end and not a header. That is enough to
    // hold the completion back, even though it reads END SUB and not END FUNCTION.
    TextLines insideProcedure{"SUB Main", "   FUNCTION ", "   PRINT 1", "END SUB"};
    EXPECT_FALSE(CompleteAtLineEnd(insideProcedure, 1, blanks));
    TextLines endBelow{"FUNCTION ", "   RETURN 1", "END FUNCTION"};
    EXPECT_FALSE(CompleteAtLineEnd(endBelow, 0, blanks));
    // The same layout with SUB in place of FUNCTION does complete, so the look at the lines below
    // must not be applied to SUB.
    TextLines subInside{"SUB Main", "   SUB ", "END SUB"};
    EXPECT_TRUE(CompleteAtLineEnd(subInside, 1, blanks));
    // An end line above the caret does not count; below the FUNCTION there is none, so it gets its
    // own.
    TextLines afterLast{"SUB Main", "END SUB", "FUNCTION "};
    EXPECT_TRUE(CompleteAtLineEnd(afterLast, 2, blanks));
    // The header SUB Other comes before the END SUB, so that end belongs to Other and the FUNCTION
    // still lacks one.
    TextLines beforeNext{"FUNCTION ", "", "SUB Other", "END SUB"};
    EXPECT_TRUE(CompleteAtLineEnd(beforeNext, 0, blanks));
}

TEST(ProcedureLines, HeadersEndLinesAndNames) {
    // A name is given just for headers. Leading blanks are accepted but a leading tab is not, for
    // headers and ends alike. An "=" behind the keyword makes the line an assignment of a result.
    // CALLBACK is accepted before FUNCTION but not before SUB, and FASTPROC alone opens nothing
    // although END FASTPROC is an end. Names stop at a blank, bracket or line end, keep a dot as
    // in Box.Width, and are cut to 64 characters: 70 n's give 64.
    struct Case { std::string line; bool header, end; std::string name; } cases[] = {
        {"SUB Main", true, false, "Main"},
        {"   Function   Calc(a)", true, false, "Calc"},
        {"FUNCTION Calc (x AS LONG) AS LONG\r\n", true, false, "Calc"},
        {"STATIC SUB Tidy()", true, false, "Tidy"},
        {"static function Tidy\r\n", true, false, "Tidy"},
        {"CALLBACK FUNCTION DlgProc(BYVAL h AS HWND) AS LONG", true, false, "DlgProc"},
        {"FASTPROC FUNCTION Quick()", true, false, "Quick"},
        {"PROPERTY Box.Width () AS LONG", true, false, "Box.Width"},
        {"Method Draw()", true, false, "Draw"},
        {"SUB Init CONSTRUCTOR", true, false, "Init"},
        {"FUNCTION Calc AS LONG", true, false, "Calc"},
        {"SUB Main ' entry", true, false, "Main"},
        {"SUB Entry CDECL ALIAS \"entry\" ()", true, false, "Entry"},
        {"SUB " + std::string(70, 'n'), true, false, std::string(64, 'n')},
        {"FUNCTION = 5", false, false, ""},
        {"   function   = a * 2", false, false, ""},
        {"PROPERTY = v", false, false, ""},
        {"FUNCTION= 5", false, false, ""},
        {"\tSUB Indented", false, false, ""},
        {"CALLBACK SUB X", false, false, ""},
        {"FASTPROC X", false, false, ""},
        {"DECLARE SUB X", false, false, ""},
        {"STATIC Subtotal AS LONG", false, false, ""},
        {"SUBMARINE = 1", false, false, ""},
        {"END SUB", false, true, ""},
        {"  end   function\r\n", false, true, ""},
        {"END FASTPROC", false, true, ""},
        {"END METHOD", false, true, ""},
        {"End Property", false, true, ""},
        {"END IF", false, false, ""},
        {"\tEND SUB", false, false, ""},
        {"ENDSUB", false, false, ""},
        {"", false, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsProcedureHeader(c.line), c.header) << c.line;
        EXPECT_EQ(IsProcedureEnd(c.line), c.end) << c.line;
        EXPECT_EQ(ProcedureName(c.line), c.name) << c.line;
    }
}

namespace {

// The document is built on the first call and then shared by reference, so the tests must not
// depend on changing it. Its line numbers are the expected values in the tables below: inserting a
// line means renumbering those tables.
const TextLines& Fixture() {
    static const TextLines lines{
        "' top",                                            // 0
        "SUB Main",                                         // 1
        "    PRINT 1",                                      // 2
        "    PRINT 2",                                      // 3
        "END SUB",                                          // 4
        "",                                                 // 5
        "FUNCTION Calc(a AS LONG) AS LONG",                 // 6
        "    FUNCTION = a * 2",                             // 7
        "END FUNCTION",                                     // 8
        "SUB NoEnd",                                        // 9
        "    PRINT 3",                                      // 10
        "CALLBACK FUNCTION DlgProc(h AS HWND) AS LONG",     // 11
        "    RETURN 0",                                     // 12
        "END FUNCTION",                                     // 13
        "' bottom",                                         // 14
    };
    return lines;
}

}  // namespace

TEST(ProcedureBoundsSearch, StatesLinesAndNamesAroundTheCaret) {
    // State 1 means a header was found in that direction, 2 an end line, 0 neither. Without a find
    // the lines are 0 upwards and the line count, here 15, downwards. A caret on a header or end
    // line belongs to that procedure (1 and 4 both give Main). At caret 5 the search finds the end
    // at 4 above and the header at 6 below, so it is between procedures and has no name.
    struct Case { int caret, startState, endState, startLine, endLine; std::string name; } cases[] = {
        {0, 0, 1, 0, 1, ""},
        {1, 1, 2, 1, 4, "Main"},
        {3, 1, 2, 1, 4, "Main"},
        {4, 1, 2, 1, 4, "Main"},
        {5, 2, 1, 4, 6, ""},
        {7, 1, 2, 6, 8, "Calc"},
        {10, 1, 1, 9, 11, "NoEnd"},
        {12, 1, 2, 11, 13, "DlgProc"},
        {14, 2, 0, 13, 15, ""},
    };
    for (const Case& c : cases) {
        ProcedureBounds b = FindProcedureBounds(Fixture(), c.caret);
        EXPECT_EQ(b.startState, c.startState) << c.caret;
        EXPECT_EQ(b.endState, c.endState) << c.caret;
        EXPECT_EQ(b.startLine, c.startLine) << c.caret;
        EXPECT_EQ(b.endLine, c.endLine) << c.caret;
        EXPECT_EQ(b.name, c.name) << c.caret;
    }
}

TEST(ProcedureBoundsSearch, DocumentsWithoutHeadersOrWithALastLineHeader) {
    ProcedureBounds none = FindProcedureBounds(TextLines{"a = 1", "b = 2", "PRINT a"}, 1);
    EXPECT_EQ(std::make_pair(none.startState, none.endState), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(none.startLine, none.endLine), std::make_pair(0, 3));
    ProcedureBounds orphanEnd = FindProcedureBounds(TextLines{"x = 1", "END SUB", "y = 2"}, 0);
    EXPECT_EQ(std::make_pair(orphanEnd.startState, orphanEnd.endState), std::make_pair(0, 2));
    EXPECT_EQ(orphanEnd.endLine, 1);
    // A header on the last line has no CR LF and must still be recognised, with the caret on it.
    ProcedureBounds last = FindProcedureBounds(TextLines{"x = 1", "sub Main"}, 1);
    EXPECT_EQ(std::make_pair(last.startState, last.endState), std::make_pair(1, 0));
    EXPECT_EQ(last.name, "Main");
}

TEST(ProcedureJumps, StartAndEndTargetsWithTheirMessages) {
    // A jump holds a target line and a message number, where line -1 means no jump and number 0 no
    // message. If the start is missing, the target is startLine + 1 with 293, so 4 gives 5; if the
    // end is missing, it is endLine - 1 with 294, so 11 gives 10. When no header lies above and
    // the next procedure line is a header, the caret is outside a procedure and both jumps stay
    // silent.
    struct Case { ProcedureBounds bounds; ProcedureJump start, end; } cases[] = {
        {{1, 2, 1, 4, "Main"}, {1, 0}, {4, 0}},
        {{2, 1, 4, 6, ""}, {-1, 0}, {-1, 0}},
        {{0, 1, 0, 1, ""}, {-1, 0}, {-1, 0}},
        {{1, 1, 9, 11, "NoEnd"}, {9, 0}, {10, 294}},
        {{1, 0, 9, 15, "NoEnd"}, {9, 0}, {14, 294}},
        {{0, 0, 0, 3, ""}, {1, 293}, {2, 294}},
        {{2, 2, 4, 8, ""}, {5, 293}, {8, 0}},
        {{0, 2, 0, 1, ""}, {1, 293}, {1, 0}},
        {{2, 0, 13, 15, ""}, {14, 293}, {14, 294}},
    };
    for (const Case& c : cases) {
        ProcedureJump start = ProcedureStartJump(c.bounds), end = ProcedureEndJump(c.bounds);
        EXPECT_EQ(std::make_pair(start.line, start.textNumber), std::make_pair(c.start.line, c.start.textNumber))
            << c.bounds.startState << "," << c.bounds.endState;
        EXPECT_EQ(std::make_pair(end.line, end.textNumber), std::make_pair(c.end.line, c.end.textNumber))
            << c.bounds.startState << "," << c.bounds.endState;
    }
}

TEST(ProcedureJumps, PreviousHeaderAndNextEndLine) {
    // Both searches leave out the caret's own line: from header 1 there is no previous one, and
    // from the end at 8 the next is 13. The search for an end also passes over headers, so caret
    // 10 in NoEnd reaches 13, the end of DlgProc.
    struct Case { int caret, previous, next; } cases[] = {
        {0, -1, 4}, {1, -1, 4}, {2, 1, 4}, {7, 6, 8}, {8, 6, 13}, {10, 9, 13}, {13, 11, -1}, {14, 11, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PreviousProcedureHeader(Fixture(), c.caret), c.previous) << c.caret;
        EXPECT_EQ(NextProcedureEnd(Fixture(), c.caret), c.next) << c.caret;
    }
}
