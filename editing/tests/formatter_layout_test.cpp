// The formatter's layout: every row of the indentation table, continuation lines, the "#" rule,
// spacing, equates, REM rule lines, the comment column and the pre-line.
#include "editing/tests/formatter_test_support.h"

#include <gtest/gtest.h>

namespace {

// Hands short lists of source lines to Formatted and compares the result, in which each line ends
// with "\n", with a literal text. Tables of cases go through a loop that names the failing row,
// and single calls cover what needs computed padding. The widths follow from a few numbers: a step
// is 3 blanks, continuation lines and asm bodies stand 6 in, equate names are filled up to 33
// characters, and a comment behind code starts after 49.
struct LayoutCase {
    const char* name;
    std::initializer_list<std::string_view> input;
    const char* expected;
};

// Indentation step 3 throughout.
const LayoutCase kIndentation[] = {
    {"then at the end opens", {"If a Then", "x = 1", "End If"}, "If a Then\n   x = 1\nEnd If\n"},
    {"then with a statement does not", {"If a Then b = 1", "x = 2"}, "If a Then b = 1\nx = 2\n"},
    {"asm block", {"Asm", "mov eax, 1", "End Asm", "x"}, "Asm\n      mov eax, 1\nEnd Asm\nx\n"},
    {"one-line asm", {"Asm mov eax, 1", "x"}, "Asm mov eax, 1\nx\n"},
    {"sub starts at the margin", {"If a Then", "Sub f()", "x", "End Sub"},
     "If a Then\nSub f()\n   x\nEnd Sub\n"},
    {"function result assignment", {"Function = 5", "x"}, "Function = 5\nx\n"},
    {"class and method", {"Class C", "Method m", "y", "End Method", "End Class", "z"},
     "Class C\n   Method m\n      y\n   End Method\nEnd Class\nz\n"},
    {"method outside a class", {"Method m", "y"}, "Method m\ny\n"},
    {"for block", {"For i = 1 To 3", "x", "Next"}, "For i = 1 To 3\n   x\nNext\n"},
    {"for on one line", {"For i = 1 To 3: Next", "x"}, "For i = 1 To 3: Next\nx\n"},
    {"while block", {"While a", "x", "Wend"}, "While a\n   x\nWend\n"},
    {"while on one line", {"While a: x: Wend", "y"}, "While a: x: Wend\ny\n"},
    {"do block", {"Do", "x", "Loop"}, "Do\n   x\nLoop\n"},
    {"do on one line", {"Do: x: Loop Until a", "y"}, "Do: x: Loop Until a\ny\n"},
    {"macro", {"Macro m", "x", "End Macro"}, "Macro m\n   x\nEnd Macro\n"},
    {"macro with equals", {"Macro m = 5", "x"}, "Macro m = 5\nx\n"},
    {"macro function", {"Macro Function f = 1", "x", "End Macro"},
     "Macro Function f = 1\n   x\nEnd Macro\n"},
    {"callback function", {"If a Then", "Callback Function f", "x", "End Function"},
     "If a Then\nCallback Function f\n   x\nEnd Function\n"},
    {"select body two steps in", {"Select Case x", "Case 1", "y", "Case Else", "z", "End Select"},
     "Select Case x\n   Case 1\n      y\n   Case Else\n      z\nEnd Select\n"},
    {"preprocessor blocks", {"Sub f", "#If X", "y", "#Else", "z", "#EndIf", "End Sub"},
     "Sub f\n#If X\n   y\n#Else\n   z\n#EndIf\nEnd Sub\n"},
    {"elseif and endif", {"If a Then", "x", "ElseIf b Then", "y", "Else", "z", "EndIf"},
     "If a Then\n   x\nElseIf b Then\n   y\nElse\n   z\nEndIf\n"},
    {"label in column 1", {"Sub f", "here:", "x", "End Sub"}, "Sub f\nhere:\n   x\nEnd Sub\n"},
    {"empty line holds the indentation", {"Sub f", "", "End Sub"}, "Sub f\n   \nEnd Sub\n"},
};

// The input lines carry no indentation, so the leading blanks in the expected text come from the
// formatter. In the select row "Case 1" stands 3 in and its body 6, and "End Select" takes back
// both steps at once.
TEST(FormatterLayout, IndentationTable) {
    for (const LayoutCase& c : kIndentation)
        EXPECT_EQ(Formatted(c.input), c.expected) << c.name;
}

TEST(FormatterLayout, BlockKeywordsOpenAtTheMargin) {
    for (std::string kw : {"Sub", "Type", "Union", "Try", "Function", "Interface", "Property",
                           "Scope", "Enum", "With", "Namespace"}) {
        std::string open = kw + " x";
        std::string close = "End " + kw;
        EXPECT_EQ(Formatted({"If a Then", open, "y", close}),
                  "If a Then\n" + open + "\n   y\n" + close + "\n") << kw;
    }
    // After the closing line nothing of the block may remain, so "z" is back at the margin.
    EXPECT_EQ(Formatted({"Namespace n", "y", "End Namespace", "z"}), "Namespace n\n   y\nEnd Namespace\nz\n");
}

TEST(FormatterLayout, ContinuationLinesStandTwoStepsIn) {
    // The 6 blanks do not add up: the second and third lines stand equally deep. "c" has no "_",
    // so "y" starts a new statement at the margin.
    EXPECT_EQ(Formatted({"x = a + _", "b + _", "c", "y"}), "x = a + _\n      b + _\n      c\ny\n");
    // A comment after the "_" still continues; a word ending in "_" does not.
    EXPECT_EQ(Formatted({"x = a + _ ' why", "b", "y = foo_"}),
              "x = a + _" + std::string(40, ' ') + "' why\n      b\ny = foo_\n");
    // A number ends before a "_" written right after it, which continues the line as " _" does.
    for (const char* number : {"4", "4 ", "&hFFul", "1.5e3#"})
        EXPECT_EQ(Formatted({std::string("y = ") + number + "_", "+ 5", "z"}),
                  std::string("y = ") + number + "_\n      + 5\nz\n") << number;
}

TEST(FormatterLayout, PreprocessorLinesStartInColumnOne) {
    // Ordinary code inside the Sub would stand 3 in; the "#" line loses its blanks instead.
    EXPECT_EQ(Formatted({"Sub f", "   #define X 1", "End Sub"}), "Sub f\n#define X 1\nEnd Sub\n");
}

// Not all operators are treated alike: "+" and "=" get blanks while "*" stays tight, and "->" is
// spaced while "." is not. A "(" closes up to a name, as in "f(a, b)", but keeps its blank after
// "If" and after an operator.
const LayoutCase kSpacing[] = {
    {"operators", {"x=a+b*c"}, "x = a + b*c\n"},
    {"calls and lists", {"f ( a , b ) ; c"}, "f(a, b); c\n"},
    {"if keeps a blank before (", {"If(a)Then"}, "If (a) Then\n"},
    {"operator before (", {"y = 2 * (a)"}, "y = 2 * (a)\n"},
    {"two-character comparisons", {"If a<>b Or c<=d Or e>=f Then x"},
     "If a <> b Or c <= d Or e >= f Then x\n"},
    {"members", {"x ( 1 ).y.z = p->q"}, "x(1).y.z = p -> q\n"},
    {"statements", {"a = 1 : b = 2"}, "a = 1: b = 2\n"},
    {"asm keeps blanks", {"Asm", "mov eax, [ ebx ]", "End Asm"}, "Asm\n      mov eax, [ebx]\nEnd Asm\n"},
    {"equate names upper-cased in code", {"x = %foo"}, "x = %FOO\n"},
};

TEST(FormatterLayout, Spacing) {
    for (const LayoutCase& c : kSpacing)
        EXPECT_EQ(Formatted(c.input), c.expected) << c.name;
}

TEST(FormatterLayout, EquatesAreAligned) {
    // 8 characters of name and 25 blanks make 33, and " = " follows.
    EXPECT_EQ(Formatted({"%WM_USER=&H400"}), "%WM_USER" + std::string(25, ' ') + " = &H400\n");
    // The 33 characters and the 9 of " = a Or b" make 42, so 7 blanks reach the comment place at
    // 49.
    EXPECT_EQ(Formatted({"%x = a Or b ' c"}),
              "%X" + std::string(31, ' ') + " = a Or b" + std::string(7, ' ') + "' c\n");
    // Blanks around the "+" go, those inside the quotes stay. Between words such as "a Or b" they
    // have to stay too.
    EXPECT_EQ(Formatted({"$s = \"a b\" + \"c\""}), "$S" + std::string(31, ' ') + " = \"a b\"+\"c\"\n");
    std::string longValue(40, '1');
    // 33 + 3 + 40 is 76, far beyond 49, so the comment moves to a line of its own above the
    // equate.
    EXPECT_EQ(Formatted({"%y = " + longValue + " ' c"}),
              "' c\n%Y" + std::string(31, ' ') + " = " + longValue + "\n");
    // Equates keep the indentation of the lines around them.
    EXPECT_EQ(Formatted({"Sub f", "%z = 1", "x", "End Sub"}),
              "Sub f\n%Z" + std::string(31, ' ') + " = 1\n   x\nEnd Sub\n");
}

TEST(FormatterLayout, RemLines) {
    // Three equal characters from this set make a rule line, drawn out to 79 behind the
    // apostrophe, 80 in all.
    for (char rule : std::string("\xA7@~#=-.")) {
        std::string line = std::string("REM ") + rule + rule + rule;
        EXPECT_EQ(Formatted({line}), "'" + std::string(79, rule) + "\n") << line;
    }
    // A rule character followed by words is ordinary text; only REM and the blank after it are
    // exchanged.
    EXPECT_EQ(Formatted({"REM = is the assignment"}), "'= is the assignment\n");
    EXPECT_EQ(Formatted({"Sub f", "rem   hello  world", "End Sub"}), "Sub f\n   'hello  world\nEnd Sub\n");
    // After code the REM stays as it is, and so do the blanks in "a , b ( c )", which code would
    // lose.
    EXPECT_EQ(Formatted({"x = 1 : REM a , b ( c )"}), "x = 1: REM a , b ( c )\n");
}

TEST(FormatterLayout, CommentColumnAndPreLine) {
    // 5 characters of code and 44 blanks give 49.
    EXPECT_EQ(Formatted({"x = 1 ' c"}), "x = 1" + std::string(44, ' ') + "' c\n");
    // An apostrophe with no text behind it is dropped, along with the blank before it.
    EXPECT_EQ(Formatted({"x = 1 '"}), "x = 1\n");
    // 55 characters already pass the comment place, so the comment goes on the line above, with
    // the same indentation as the call.
    std::string longCall = "Call " + std::string(50, 'f');
    EXPECT_EQ(Formatted({"Sub s", longCall + " ' note", "End Sub"}),
              "Sub s\n   ' note\n   " + longCall + "\nEnd Sub\n");
    // On a continued statement a comment line would end it: the comment stays behind the code.
    EXPECT_EQ(Formatted({"x = 1 + _", longCall + " ' note"}),
              "x = 1 + _\n      " + longCall + " ' note\n");
    // A line that is all comment goes to the margin, but the blanks after the apostrophe belong to
    // its text and stay.
    EXPECT_EQ(Formatted({"' whole line", "   '  indented"}), "' whole line\n'  indented\n");
    // Above a line that closes a block, the comment keeps the body's indentation, where it
    // stays when the result is formatted again.
    EXPECT_EQ(Formatted({"If a Then", "x", "End If: " + longCall + " ' note"}),
              "If a Then\n   x\n   ' note\nEnd If: " + longCall + "\n");
    // An "=" in a comment that moves above a MACRO line does not stop the block opening.
    std::string longMacro = "Macro " + std::string(50, 'm') + "(x)";
    // In the code of a Macro line an "=" marks the one-line form, which opens nothing, so the test
    // for it has to leave the comment out. "x" at 3 shows that the block did open.
    EXPECT_EQ(Formatted({longMacro + " ' a=b", "x", "End Macro"}),
              "' a=b\n" + longMacro + "\n   x\nEnd Macro\n");
}

TEST(FormatterLayout, AnOpenStringKeepsItsTrailingBlanks) {
    // Without a closing quote the string runs to the end of the line, so the last two blanks are
    // part of its value; trimming them would change the program.
    EXPECT_EQ(Formatted({"x = \"open  "}), "x = \"open  \n");
    // Here the string is closed and the blanks end a comment, so they are trimmed.
    EXPECT_EQ(Formatted({"Print \"a\"   ' c  "}), "Print \"a\"" + std::string(40, ' ') + "' c\n");
    // Equates are laid out by rules of their own, and the open string must come through those
    // unchanged as well.
    EXPECT_EQ(Formatted({"%A = \"v  "}), "%A" + std::string(31, ' ') + " = \"v  \n");
}

}  // namespace
