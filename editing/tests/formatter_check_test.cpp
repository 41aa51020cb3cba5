// The check of the formatter's promise: it reads code the way FreeBASIC does and finds the
// breaks that matter; the formatter passes it on the fixtures and the generated corpus, and
// formatting twice gives what formatting once gave.
#include "editing/formatter_check.h"
#include "editing/formatter_corpus.h"
#include "editing/tests/formatter_test_support.h"

#include <gtest/gtest.h>

namespace {

using Tokens = std::vector<std::string>;

// Tests the checker from the bottom up: how a line is split into tokens, when a line continues on
// the next, which pairs of texts count as broken or as equal, and last the formatter itself, run
// through that checker. Tokens come out in upper case without blanks or comments, while strings
// and DATA items keep their spelling. Several inputs differ by a single blank or character,
// because that is what decides between two readings in the language.
TEST(FormatterCheck, ReadsCodeAsFreeBasicDoes) {
    EXPECT_EQ(ReadCodeTokens("x /= 1e-5"), (Tokens{"X", "/=", "1E-5"}));
    EXPECT_EQ(ReadCodeTokens("x Mod= a.b->c"), (Tokens{"X", "MOD=", "A", ".", "B", "->", "C"}));
    EXPECT_EQ(ReadCodeTokens("s = !\"a\\\"b\" + $\"c\""), (Tokens{"S", "=", "!\"a\\\"b\"", "+", "$\"c\""}));
    EXPECT_EQ(ReadCodeTokens("#define X(a) a"), (Tokens{"#DEFINE", "X(", "A", ")", "A"}));
    EXPECT_EQ(ReadCodeTokens("#define X (a)"), (Tokens{"#DEFINE", "X", "(", "A", ")"}));
    EXPECT_EQ(ReadCodeTokens("Print .5; x.y ' c"), (Tokens{"PRINT", ".5", ";", "X", ".", "Y"}));
    EXPECT_EQ(ReadCodeTokens("x = 1 REM c _"), (Tokens{"X", "=", "1"}));
    EXPECT_EQ(ReadCodeTokens("If a Then REM c"), (Tokens{"IF", "A", "THEN"}));
    EXPECT_EQ(ReadCodeTokens("20 DATA a-b, \"c:'\": x=1 ' d"),
              (Tokens{"20", "DATA a-b, \"c:'\"", ":", "X", "=", "1"}));
    EXPECT_EQ(ReadCodeTokens("DATA 1 REM c"), (Tokens{"DATA 1"}));
    EXPECT_EQ(ReadCodeTokens("x = 1:rem:y = 2"), (Tokens{"X", "=", "1", ":"}));
    EXPECT_EQ(ReadCodeTokens("Remark = rem1"), (Tokens{"REMARK", "=", "REM1"}));
    // REM with a type suffix is a comment; only the QB dialect makes "Rem%" a variable.
    EXPECT_EQ(ReadCodeTokens("Rem%=3"), Tokens{});
    EXPECT_EQ(ReadCodeTokens("x = 1 Rem! a=b+c"), (Tokens{"X", "=", "1"}));
    EXPECT_EQ(ReadCodeTokens("REM#x=1+2"), Tokens{});
    EXPECT_EQ(ReadCodeTokens("y = 2 REM## a=b+c"), (Tokens{"Y", "=", "2"}));
    // A number ends with its suffix.
    EXPECT_EQ(ReadCodeTokens("x = &hFFull + 2.5e-3d - 7%"),
              (Tokens{"X", "=", "&HFFULL", "+", "2.5E-3D", "-", "7%"}));
    EXPECT_EQ(ReadCodeTokens("x = a + _ /' n"), (Tokens{"X", "=", "A", "+", "_"}));
    EXPECT_EQ(ReadCodeTokens("f(1, _# x"), (Tokens{"F", "(", "1", ",", "_"}));
    EXPECT_EQ(ReadCodeTokens("i +=> 1: j Or=> 2: k <=> 3"),
              (Tokens{"I", "+", "=>", "1", ":", "J", "OR", "=>", "2", ":", "K", "<=", ">", "3"}));
}

// A "_" continues the line when it stands alone or directly after a complete number, since a
// number cannot contain it. After a name it would be one more letter of that name.
TEST(FormatterCheck, ContinuesAtALoneUnderscore) {
    for (const char* line :
         {"x = a _", "x = a _ ' c", "x = a _ /' c", "x = a _ first", "x = a _#", "x = a _%",
          "x = 4_", "x = 4_ ' c", "x = 1.5e-3_", "x = .5#_", "x = 7ull_", "x = 2f_", "x = &hFFul_",
          "x = &b101_", "DATA a-b, _", "DATA \"c\"_ d"}) {
        // A fresh state for each line, so that an open DATA or block comment cannot carry over
        // into the next one.
        LineReadState state;
        EXPECT_TRUE(ReadLineContinues(line, state)) << line;
        // Holds for "x = a _ /' c" too: what follows the "_" is ignored, so the "/'" opens no
        // block comment that would swallow the next line.
        EXPECT_EQ(state.blockDepth, 0) << line;
        // The lines beginning with "D" are the DATA lines; for them the state has to say that the
        // next line goes on with items, whose spelling counts.
        EXPECT_EQ(state.dataItems, line[0] == 'D') << line;
    }
    // Here the "_" belongs to a name, as in "a_", "_b" and "__", or stands inside a comment, so
    // the statement ends with the line.
    for (const char* line :
         {"x = a_", "x = a _b", "x = a _1", "x = a __", "x = a _##b", "x = 1 REM _", "x = 4_b",
          "x = 4x_", "x = 1e_", "Rem% _", "x = 1 REM! _",
          "DATA a_", "DATA a, _b", "DATA a ' _"}) {
        LineReadState state;
        EXPECT_FALSE(ReadLineContinues(line, state)) << line;
    }
}

// One kind of damage: the text before and after, and a name that is printed when the checker
// misses it.
struct BreakCase {
    const char* name;
    const char* before;
    const char* after;
};

// In the row with "foo_", the first text has two statements. The blank in "foo _" turns the "_"
// into a continuation, and "y = 1" becomes part of the first statement. Other rows leave the code
// alone and damage a comment, a string or DATA items, where blanks count.
const BreakCase kBreaks[] = {
    {"split compound assignment", "x /= 2\r\n", "x / = 2\r\n"},
    {"split exponent", "x = 1e-5\r\n", "x = 1e - 5\r\n"},
    {"name made a continuation", "x = foo_\r\ny = 1\r\n", "x = foo _\r\ny = 1\r\n"},
    {"macro given parameters", "#define X (a)\r\n", "#define X(a)\r\n"},
    {"string blanks", "Print \"a  b\"\r\n", "Print \"a b\"\r\n"},
    {"comment text", "x = 1 ' a  b\r\n", "x = 1 ' a b\r\n"},
    {"comment line in a continued statement", "x = 1 + _\r\n2 ' c\r\n", "x = 1 + _\r\n' c\r\n2\r\n"},
    {"pointer type lost in a split", "Dim As Integer Ptr p, q\r\n",
     "Dim As Integer Ptr p\r\nDim As Integer q\r\n"},
    {"lost statement", "Database.Open()\r\n", "Database\r\n"},
    {"remark after code respaced", "x = 1 REM a=b\r\n", "x = 1 REM a = b\r\n"},
    {"data after a line number respaced", "20 DATA a-b\r\n", "20 DATA a - b\r\n"},
    {"arrow split", "i +=> 1\r\n", "i += > 1\r\n"},
    {"rem glued to an operator respaced", "Rem=1\r\n", "Rem = 1\r\n"},
    {"rem with a type suffix respaced", "Rem%=3\r\n", "Rem% = 3\r\n"},
    {"continued data respaced", "DATA a, _\r\nx=1\r\n", "DATA a, _\r\nx = 1\r\n"},
};

TEST(FormatterCheck, FindsBreaks) {
    for (const BreakCase& c : kBreaks)
        EXPECT_TRUE(FindFormattingBreak(c.before, c.after).has_value()) << c.name;
    // A NUL after REM is the comment's text, no rule character.
    EXPECT_TRUE(FindFormattingBreak(std::string("REM \0\r\n", 7),
                                    "'" + std::string(79, '\0') + "\r\n"));
    // The lengths are given because a string built from the bare literal would end at its NUL.
    // Turning REM into an apostrophe while keeping the one NUL is no break; stretching it to 79
    // like a rule line is.
    EXPECT_FALSE(FindFormattingBreak(std::string("REM \0\r\n", 7), std::string("'\0\r\n", 4)));
}

TEST(FormatterCheck, AllowsWhatTheFormatterMayChange) {
    // One Dim may become two, with other letter case and more blanks, as long as each variable
    // keeps its type.
    EXPECT_FALSE(FindFormattingBreak("dim a as long, b as string\r\n",
                                     "DIM a  AS long\r\nDIM b  AS string\r\n"));
    // With the type in front, each new Dim has to repeat it; the start value and the comment stay
    // with b.
    EXPECT_FALSE(FindFormattingBreak("Dim As Long a, b = 2 ' c\r\n",
                                     "Dim As Long a\r\nDim As Long b = 2   ' c\r\n"));
    // Three permitted changes at once: a rule line is drawn out to 79 characters, REM becomes an
    // apostrophe and loses the blanks around its text, and an empty comment disappears.
    EXPECT_FALSE(FindFormattingBreak("REM ====\r\nREM  note \r\nx = 1 '\r\n",
                                     "'" + std::string(79, '=') + "\r\n'note\r\nx = 1\r\n"));
    // A comment may move above its own statement. Moving it between the lines of a continued
    // statement is among the breaks.
    EXPECT_FALSE(FindFormattingBreak("x = a + b ' long\r\n", "' long\r\nX=A+B\r\n"));
    // DATA items go on after a "_" right after them, not after a block comment that ends them.
    EXPECT_FALSE(FindFormattingBreak("DATA 1 /' c\r\n'/ _\r\ni+=>1\r\n",
                                     "DATA 1 /' c\r\n'/ _\r\n      i +=> 1\r\n"));
}

TEST(FormatterCheck, FixturesKeepTheirMeaning) {
    int files = ForEachFixture([](const std::string& name, const std::string& text) {
        FileCheck check = CheckFormatting(text, 3);
        EXPECT_EQ(check.error, FormatterError::None) << name;
        EXPECT_FALSE(check.brokenAt) << name << ": " << check.brokenAt.value_or("");
    });
    // Without this the test would pass when no fixture is found and the callback never runs.
    EXPECT_GT(files, 0);
}

TEST(FormatterCheck, CorpusKeepsItsMeaningAndFormatsOnce) {
    const std::string corpus = GenerateFormatterCorpus(60000);
    // Step 0 takes part as well, where blocks get no indentation width at all.
    for (int step : {0, 3, 4}) {
        FileCheck check = CheckFormatting(corpus, step);
        // Fatal, because comparing the output of a run that reported an error would say nothing
        // about the layout.
        ASSERT_EQ(check.error, FormatterError::None) << step;
        EXPECT_FALSE(check.brokenAt) << step << ": " << check.brokenAt.value_or("");
        std::string once = FormatText(corpus, step).text;
        // A second pass must return the same bytes; otherwise a file would change again each time
        // it is formatted.
        EXPECT_EQ(FormatText(once, step).text, once) << step;
    }
}

}  // namespace
