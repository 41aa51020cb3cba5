// The DIM rules with their errors, the block-comment error, and the cases where the formatter
// must keep the program's text: strings, numbers, compound assignments, names, macros, DATA,
// REM, the type after "DIM AS", byte 0xBF, line ends and an indentation step of 0.
#include "editing/tests/formatter_test_support.h"

#include <gtest/gtest.h>

namespace {

// Fills text with blanks up to width but never cuts it, which resize alone would do to a longer
// text. Pad("DIM a", 24) is 5 characters and 19 blanks, so the " AS" joined to it starts at offset
// 24. The tables use 24 for that place and 49 for a comment after code.
std::string Pad(std::string text, std::size_t width) {
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

// The initializer_list does not own its array: the array lives as long as the table in which the
// case is initialised. Keep the cases in static tables; a copy that outlives its table would read
// freed memory.
struct RuleCase {
    const char* name;
    // One view for each source line, without its line end, which JoinLines adds. A line that holds
    // a NUL needs a view with an explicit length.
    std::initializer_list<std::string_view> input;
    // The output with each CR LF shown as "\n". It is a std::string because many rows compute it
    // with Pad and some contain NUL bytes.
    std::string expected;
};

// A plain list that is split gets its keyword rewritten as DIM or Dim Shared, while a single
// variable keeps its own spelling, as "dim x" does. In the aligned forms AS becomes upper case and
// the type keeps its case; a split typed list gets "Dim As" with the type recased, UINTEGER to
// Uinteger. A list is split only when every part of it is understood: a type such as MyType, Ptr,
// a string length, a continuation or a second statement keeps it on one line.
const RuleCase kDimForms[] = {
    {"plain list split and aligned", {"DIM a AS LONG, b AS STRING"},
     Pad("DIM a", 24) + " AS LONG\n" + Pad("DIM b", 24) + " AS STRING\n"},
    {"plain single aligned", {"dim   x\tas long"}, Pad("dim x", 24) + " AS long\n"},
    {"shared list", {"Dim Shared a As Long, b(1 To 2) As Byte"},
     Pad("Dim Shared a", 24) + " AS Long\n" + Pad("Dim Shared b(1 To 2)", 24) + " AS Byte\n"},
    // one blank more, as the line of one variable gets, so that formatting again keeps it
    {"name too long to align", {"Dim abcdefghijklmnopqrstu As Long, b As Long"},
     "DIM abcdefghijklmnopqrstu  AS Long\n" + Pad("DIM b", 24) + " AS Long\n"},
    {"typed list one line per variable", {"dim as long a, b = 2"},
     "Dim As Long a\nDim As Long b = 2\n"},
    {"shared typed list", {"DIM SHARED AS INTEGER a, b"},
     "Dim Shared As Integer a\nDim Shared As Integer b\n"},
    {"unknown type stays one line", {"Dim As MyType a, b"}, "Dim As MyType a, b\n"},
    {"shared unknown type stays one line", {"Dim Shared As MyType a, b"},
     "Dim Shared As MyType a, b\n"},
    {"pointer types stay one line", {"Dim As Integer Ptr p, q"}, "Dim As Integer Ptr p, q\n"},
    {"fixed strings are code", {"Dim As String * 10 s, t"}, "Dim As String * 10 s, t\n"},
    {"typed single stays as written", {"Dim As Long  n"}, "Dim As Long n\n"},
    {"comment goes to the last line", {"Dim a As Long, b As Long ' both"},
     Pad("DIM a", 24) + " AS Long\n" + Pad(Pad("DIM b", 24) + " AS Long", 49) + "' both\n"},
    {"indented with the block", {"Sub f", "Dim x As Long", "End Sub"},
     "Sub f\n   " + Pad("Dim x", 24) + " AS Long\nEnd Sub\n"},
    {"commas inside parentheses", {"DIM x(1, 2, 3) AS LONG"}, Pad("DIM x(1, 2, 3)", 24) + " AS LONG\n"},
    {"initialiser braces", {"Dim As Integer a(1) = {1, 2}"}, "Dim As Integer a(1) = {1, 2}\n"},
    {"call arguments", {"Dim x As Long = f(1, 2, 3)"}, Pad("Dim x", 24) + " AS Long = f(1, 2, 3)\n"},
    {"the type right after DIM AS", {"Dim As UINTEGER u, w"}, "Dim As Uinteger u\nDim As Uinteger w\n"},
    {"short", {"Dim As Short a, b"}, "Dim As Short a\nDim As Short b\n"},
    {"with a statement after it", {"Dim a As Long, b As Long : Print a, b"},
     "Dim a As Long, b As Long: Print a, b\n"},
    {"continued", {"Dim a As Long, _", "b As Long"}, "Dim a As Long, _\n      b As Long\n"},
    {"continued before unread text", {"Dim a As Long, _ b", "REM c"},
     "Dim a As Long, _ b\n      REM c\n"},
    // Split off, such an item would begin a DIM line that takes AS or SHARED for its prefix.
    {"an item named AS or SHARED is code", {"DIM a AS R, AS As M", "Dim b As R, shared AS M"},
     "DIM a AS R, AS As M\nDim b As R, shared AS M\n"},
    {"strings keep their blanks and as", {"Dim s As String = \"'a  as\" ' x"},
     Pad(Pad("Dim s", 24) + " AS String = \"'a  as\"", 49) + "' x\n"},
};

// EXPECT lets the loop go on after a failing row, and the row's name is printed because the texts
// alone do not tell which rule broke.
TEST(FormatterDim, OutputForms) {
    for (const RuleCase& c : kDimForms)
        EXPECT_EQ(Formatted(c.input), c.expected) << c.name;
}

// errorLine counts from 1. After an error the text must be empty, even though "x = 1" above the
// bad line could have been formatted, so a caller never gets half a document.
TEST(FormatterDim, ErrorsStopTheRunAtTheirLine) {
    FormatterResult withoutAs = FormatText(JoinLines({"x = 1", "Dim x"}));
    EXPECT_EQ(withoutAs.error, FormatterError::DimWithoutAs);
    EXPECT_EQ(withoutAs.errorLine, 2);
    EXPECT_TRUE(withoutAs.text.empty());
    // The first item has its type and only the second lacks one, which is a different error from a
    // DIM with no AS at all.
    FormatterResult item = FormatText(JoinLines({"Dim a As Long, b"}));
    EXPECT_EQ(item.error, FormatterError::DimItemWithoutAs);
    EXPECT_EQ(item.errorLine, 1);
}

TEST(FormatterBlockComments, CopiedUnchangedAndBalanced) {
    // The lines around the comment show that formatting stops and resumes: x=1 and z=3 gain
    // blanks, while the same kind of code inside keeps its text and its leading blanks.
    EXPECT_EQ(Formatted({"x=1", "/'  x=1", "  y=2 '/", "z=3"}), "x = 1\n/'  x=1\n  y=2 '/\nz = 3\n");
    FormatterResult open = FormatText(JoinLines({"x = 1", "/' never closed", "Dim x"}));
    EXPECT_EQ(open.error, FormatterError::UnbalancedBlockComments);
    EXPECT_EQ(open.errorLine, 1);
    EXPECT_TRUE(open.text.empty());
    // Read as FreeBASIC reads them: these open and close no block comment.
    EXPECT_EQ(Formatted({"'/* note */", "x=1 '// c", "s=\"/'\"", "y=2"}),
              "'/* note */\n" + Pad("x = 1", 49) + "'// c\ns = \"/'\"\ny = 2\n");
    // Comments nest: the depth goes 1, 2, 1, 0, so the first closer does not end the comment. The
    // code after the last closer on that line is copied too, and x=1 gets no blanks.
    EXPECT_EQ(Formatted({"/' a /' nested '/ still '/ x=1", "y=2"}),
              "/' a /' nested '/ still '/ x=1\ny = 2\n");
    // Two openers and one closer leave a depth of 1 at the end of the text.
    FormatterResult nested = FormatText(JoinLines({"/' a /' b '/", "x=1"}));
    EXPECT_EQ(nested.error, FormatterError::UnbalancedBlockComments);
    // Nor do these: a REM after code, the text after a continuing "_".
    FormatterResult remark = FormatText(JoinLines({"y = 2 REM ratio 1/'2", "z=3"}));
    // If the 1/'2 after REM were taken for an opener, the depth would never return to 0 and this
    // would be UnbalancedBlockComments.
    EXPECT_EQ(remark.error, FormatterError::None);
    EXPECT_EQ(ShownLines(remark.text), "y = 2 REM ratio 1/'2\nz = 3\n");
    // Nor a REM with a type suffix.
    FormatterResult suffixed = FormatText(JoinLines({"REM! see /' here", "Rem% /' x", "z=3"}));
    EXPECT_EQ(suffixed.error, FormatterError::None);
    // The blanks gained by z=3 prove that the formatter is not still inside a comment after the
    // REM lines.
    EXPECT_EQ(ShownLines(suffixed.text), "REM! see /' here\nRem% /' x\nz = 3\n");
    FormatterResult continued = FormatText(JoinLines({"x = a + _ /' note", "b", "c"}));
    EXPECT_EQ(continued.error, FormatterError::None);
    // The "_" still continues the statement in spite of the text after it: b is indented by two
    // steps of 3, and c is back at the margin.
    EXPECT_EQ(ShownLines(continued.text), "x = a + _ /' note\n      b\nc\n");
    // A DATA line's items end where a block comment opens.
    EXPECT_EQ(Formatted({"DATA 1,2 /' table", "  x=1", "'/", "y=2"}),
              "DATA 1,2 /' table\n  x=1\n'/\ny = 2\n");
}

// A REM that begins a line and is followed by a blank turns into an apostrophe; after code, after
// a line number or glued to other text it stays. DATA items keep their tabs and blanks, but the
// blanks at the ends of the line go. The rows with NUL give lengths, since a plain literal would
// end at the first NUL: "REM \0" is 5 bytes and its result 3.
const RuleCase kKeptText[] = {
    {"apostrophe in a string", {"Print \"it's\" ' it's"}, Pad("Print \"it's\"", 49) + "' it's\n"},
    {"tabs and blanks in a string", {"Print \"a\t  b\";\t\"c\""}, "Print \"a\t  b\"; \"c\"\n"},
    {"doubled quotes", {"s = \"a\"\"b\""}, "s = \"a\"\"b\"\n"},
    {"escaped string", {"Print !\"a\\\"b\", !\"\\\\\""}, "Print !\"a\\\"b\", !\"\\\\\"\n"},
    {"explicit plain string", {"s = $\"c:\\\" + x"}, "s = $\"c:\\\" + x\n"},
    {"exponents", {"x = 1e-5 + 2.5E+3 - .5D-2 * 25.E+300"}, "x = 1e-5 + 2.5E+3 - .5D-2 * 25.E+300\n"},
    {"compound assignments", {"x /= 2: x\\=2: x ^= 2: x &= \"a\": x*=2"},
     "x /= 2: x \\= 2: x ^= 2: x &= \"a\": x*= 2\n"},
    {"keyword compound assignments", {"x Mod= 2: x Shl= 1: x And= 1: x Or= 1"},
     "x Mod= 2: x Shl= 1: x And= 1: x Or= 1\n"},
    {"name ending in _", {"x = foo_"}, "x = foo_\n"},
    {"macro without parameters", {"#define X (a)", "#define Y(a) a"}, "#define X (a)\n#define Y(a) a\n"},
    {"member after a blank", {"With p", "Print .x; -.y", "End With"}, "With p\n   Print .x; -.y\nEnd With\n"},
    {"a word that begins with data", {"Database.Open()"}, "Database.Open()\n"},
    {"data lines as written", {"  DATA a\tb,  \"c\t\" "}, "DATA a\tb,  \"c\t\"\n"},
    {"rem with words", {"REM = text"}, "'= text\n"},
    {"rem after code", {"x=1 REM set x=y+1"}, "x=1 REM set x=y+1\n"},
    {"rem after a line number", {"10 REM a=b"}, "10 REM a=b\n"},
    {"rem ending a statement", {"x = 1 REM c _", "y=2"}, "x = 1 REM c _\ny = 2\n"},
    {"data after a line number", {"20 DATA Jones-Smith,x=1"}, "20 DATA Jones-Smith,x=1\n"},
    {"arrow after a compound operator", {"i +=> 1", "j And=> 2"}, "i +=> 1\nj And=> 2\n"},
    {"rem glued to what follows", {"Rem=1", "REM'x", "rem:x=1"}, "Rem=1\nREM'x\nrem:x=1\n"},
    {"rem with a type suffix", {"Rem% note: a=b+c", "x = 1 Rem! a=b+c", "REM#x=1+2", "y = 2 REM## a=b+c", "Rem%=3"},
     "Rem% note: a=b+c\nx = 1 Rem! a=b+c\nREM#x=1+2\ny = 2 REM## a=b+c\nRem%=3\n"},
    {"data continued on the next line", {"DATA Jones-Smith, _", "   x=1,y-2", "z=3"},
     "DATA Jones-Smith, _\n      x=1,y-2\nz = 3\n"},
    {"nul after rem", {std::string_view("REM \0", 5)}, std::string("'\0\n", 3)},
    {"byte BF", {"Print \"\xBF,\" ' \xBF", "Dim a(1, 2) As Long ' \xBF"},
     Pad("Print \"\xBF,\"", 49) + "' \xBF\n" + Pad(Pad("Dim a(1, 2)", 24) + " AS Long", 49) + "' \xBF\n"},
    {"nul bytes survive", {std::string_view("Print \"a\0b\"", 11)}, std::string("Print \"a\0b\"\n", 12)},
};

TEST(FormatterKeepsText, Cases) {
    for (const RuleCase& c : kKeptText)
        EXPECT_EQ(Formatted(c.input), c.expected) << c.name;
}

// LF, CR and CR LF each end a line, and a last line without an end gets one.
TEST(FormatterKeepsText, LineEndsOfEveryKind) {
    EXPECT_EQ(ShownLines(FormatText("If a Then\nx\rEnd If").text), "If a Then\n   x\nEnd If\n");
    // Compared without ShownLines, which would hide whether the bytes written are really CR LF.
    // The empty line must survive as well.
    EXPECT_EQ(FormatText("a\n\nb\r\n").text, "a\r\n\r\nb\r\n");
    // A name of 5000 characters and, below, a sum with 300 plus signs guard against a fixed limit
    // on line length or on tokens. Both are already in formatted form, so only the line end is
    // added.
    std::string longLine = "x = " + std::string(5000, 'a') + " + b";
    EXPECT_EQ(Formatted({longLine}), longLine + "\n");
    std::string manyTokens = "x = 0";
    for (int i = 0; i < 300; ++i)
        manyTokens += " + " + std::to_string(i);
    EXPECT_EQ(Formatted({manyTokens}), manyTokens + "\n");
}

TEST(FormatterKeepsText, IndentStepZero) {
    // With a step of 0 the tab before x must still go; the old indentation is not kept as a
    // substitute.
    EXPECT_EQ(Formatted({"If a Then", "\tx = 1", "End If"}, 0), "If a Then\nx = 1\nEnd If\n");
    // A continued line is normally indented by two steps, which is also 0 here.
    EXPECT_EQ(Formatted({"x = _", "1"}, 0), "x = _\n1\n");
}

// Malformed code whose formatted form would read otherwise stays as written (but for blanks at
// its ends), at the line's indentation, and a second run leaves it so.
const RuleCase kKeptAsWritten[] = {
    {"a number with two points", {"If a Then", "x=2.5.E+300 \t ", "End If"},
     "If a Then\n   x=2.5.E+300\nEnd If\n"},
    {"a digit after a member dot", {"x = s[1].5", "y = f(1).5"}, "x = s[1].5\ny = f(1).5\n"},
    {"a DIM type that is a sign", {"Dim a AS= AS S"}, "Dim a AS= AS S\n"},
    {"a DIM value holding a lone closer", {"Dim As Long s=],d"}, "Dim As Long s=],d\n"},
    {"a continuation after a block comment", {"If a Then", "/' c '/ x = _", "REM y", "End If"},
     "If a Then\n/' c '/ x = _\n         REM y\nEnd If\n"},
    {"a DIM continued after a control byte", {"Dim a As Long \x01_", "REM y"},
     "Dim a As Long \x01_\n      REM y\n"},
};

TEST(FormatterKeepsText, MalformedCodeStaysAsWritten) {
    // Staying as written does not cover indentation: in the row with the block comment, REM y gets
    // 9 blanks, 3 for the If block and 6 for the continuation.
    for (const RuleCase& c : kKeptAsWritten) {
        std::string once = Formatted(c.input);
        EXPECT_EQ(once, c.expected) << c.name;
        // The second run gets the raw text of the first, with its CR LF, rather than once, from
        // which ShownLines has removed the CR. Only the comparison uses the shown form.
        EXPECT_EQ(ShownLines(FormatText(JoinLines(c.input)).text),
                  ShownLines(FormatText(FormatText(JoinLines(c.input)).text).text))
            << c.name;
    }
}

}  // namespace
