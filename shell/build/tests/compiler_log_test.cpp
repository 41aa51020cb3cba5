// Log analysis: what counts as failure, and where the first error is.
#include "shell/build/compiler_log.h"

#include <gtest/gtest.h>

namespace {

// This text holds neither failure word, so a Failed verdict in the tests below comes from the line
// added after it.
const std::string kBanner = "FreeBASIC Compiler - Version 1.10.1\r\n";

}  // namespace

TEST(CompilerLog, JudgesTheBuild) {
    // A compiler that did not start outweighs any text in the log, even text that would pass as a
    // good build.
    EXPECT_EQ(JudgeBuild(false, std::string("linking")), BuildOutcome::NotStarted);
    EXPECT_EQ(JudgeBuild(true, std::nullopt), BuildOutcome::NoLog);
    EXPECT_EQ(JudgeBuild(true, std::string()), BuildOutcome::NoLog);  // redirected, but nothing ran
    EXPECT_EQ(JudgeBuild(true, kBanner + "linking:  ld -o x.exe\r\n"), BuildOutcome::Succeeded);
    EXPECT_EQ(JudgeBuild(true, kBanner + "p.bas(3) error 41: Syntax error\r\n"), BuildOutcome::Failed);
    EXPECT_EQ(JudgeBuild(true, kBanner + "linking failed: ld\r\n"), BuildOutcome::Failed);
    EXPECT_EQ(JudgeBuild(true, kBanner + "p.bas(3) Error 41\r\n"), BuildOutcome::Succeeded);  // case counts
}

TEST(CompilerLog, FirstErrorPrefersTheErrorWord) {
    // The word " failed" stands at offset 2 and " error " at 24 (14 characters, the line break,
    // then "p.bas(3)"). The expected answer is 24, so the error word wins although it comes later.
    std::string log = "ld failed here\r\np.bas(3) error 41\r\n";
    EXPECT_EQ(FirstErrorPosition(log), log.find(" error "));
    // The position is that of the blank before the word, here 9, and not of its first letter.
    EXPECT_EQ(FirstErrorPosition("x linking failed"), std::string("x linking failed").find(" failed"));
    EXPECT_EQ(FirstErrorPosition("all good"), std::string::npos);
}

TEST(CompilerLog, LineNumberOfTheFirstError) {
    struct Case { const char* log; int line; } cases[] = {
        {"C:\\work\\prog.bas(12) error 41: Syntax error, found 'x'", 12},
        {"x\r\nC:\\Program Files (x86)\\p.bas(7) error 3: x", 7},
        {"C:\\w\\copy (2).bas(5) error 3: x", 5},
        {"C:\\w\\a(1).bas(5) error 3: x", 5},   // the nearest "(" before the word
        {"p.bas( 42) error 1", 42},
        {"linking failed: ld", 0},               // no parenthesis: the design's line 0
        {"ld.exe: x.o failed (see above)", 0},   // "(" after the word: read after it, no digits
        {"e(3) error 1", 3},                     // error near the start of the log
    };
    for (const Case& c : cases) {
        // Both calls must read the same text, as the position handed to ErrorLineNumber is an
        // offset into it.
        std::string log = c.log;
        EXPECT_EQ(ErrorLineNumber(log, FirstErrorPosition(log)), c.line) << c.log;
    }
}

// The first line is skipped, and so is an error line with no number in parentheses. The name ends
// at the parenthesis of the line number, so "(x86)" in a folder stays part of it.
TEST(CompilerLog, ErrorFileOfTheFirstErrorLine) {
    struct Case { const char* log; const char* file; } cases[] = {
        {"banner\r\nC:\\work\\prog.bas(12) error 41: x\r\n", "C:\\work\\prog.bas"},
        {"banner\r\nC:\\Program Files (x86)\\w\\p.bas(3) error 1: x", "C:\\Program Files (x86)\\w\\p.bas"},
        {"banner\r\ninc.bi(3) error 1: x\r\nC:\\p.bas(4) error 2: y", "inc.bi"},
        {"banner\r\nld error without a number\r\np.bas(4) error 2: y", "p.bas"},
        {"C:\\first.bas(1) error 1: the first line is the banner", ""},
        {"banner\r\nlinking failed: ld", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorFileName(c.log), c.file) << c.log;
}

TEST(CompilerLog, TextsShownAfterTheBuild) {
    // Built by count, because a NUL inside a plain literal would end the text when it is converted
    // to a string.
    const std::string nul(1, '\0');
    struct Case { std::string bytes, text; } read[] = {
        {"banner\r\nCopy" + nul + nul + "right\r\n", "banner\r\nCopy  right\r\n"},
        {nul + "p.bas(4) error 1" + nul, " p.bas(4) error 1 "},
        {"plain\r\n", "plain\r\n"},
    };
    // Each NUL becomes one blank, so two of them give two and the text keeps its length.
    for (const Case& c : read)
        EXPECT_EQ(LogTextOf(c.bytes), c.text) << c.text;
    // The built file is added only when the log has a linking line; without one the log comes back
    // unchanged, its last line break included.
    EXPECT_EQ(SuccessLogText("compiling\r\nlinking: ld", "Built:", "C:\\w\\p.exe"),
              "compiling\r\nlinking: ld\r\n\r\nlink : Ok \r\n\r\n\r\nBuilt:\r\n            C:\\w\\p.exe");
    EXPECT_EQ(SuccessLogText("compiling only\r\n", "Built:", "C:\\w\\p.exe"), "compiling only\r\n");
    // Trailing line breaks and blanks go, and a log of nothing else gives an empty message.
    EXPECT_EQ(LogMessageText("p.bas(1) error 1\r\n \r\n"), "p.bas(1) error 1");
    EXPECT_EQ(LogMessageText(" \r\n"), "");
}
