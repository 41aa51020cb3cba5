// The exact compile line, from the options and names as the pipeline resolves them.
#include "shell/build/compile_batch.h"

#include "shell/build/compile_names.h"
#include "shell/build/compile_options.h"

#include <gtest/gtest.h>

namespace {

// The compile line is compared here character by character, with nothing run. ProgramCommand
// passes the user's options through the same resolving step as a real build and derives the
// output, source and log names from one path. A test then changes single fields, such as the
// library flag or the resource part, before CompileBatchLine joins them.
CompileCommand ProgramCommand(const std::string& source, const std::string& userOptions, int mode) {
    CompileOptions o = ResolveCompileOptions(userOptions, ModeOptions(mode, "", ""));
    CompileCommand c;
    c.compiler = "C:\\FreeBASIC\\fbc.exe";
    c.outputPath = DefaultOutputPath(source, "exe");
    c.userOptions = o.user;
    c.sourceName = SourceFileName(source);
    c.modeOptions = o.mode;
    c.logName = CompilerLogName(source);
    c.decorated = o.decorated;
    return c;
}

}  // namespace

TEST(CompileBatchLine, ProgramInModeOneWithUserOptions) {
    // Mode 1 brings "-s gui" and mode 2 "-s console". Empty user options leave no second blank
    // between the output path and the source name.
    EXPECT_EQ(CompileBatchLine(ProgramCommand("C:\\work\\prog.bas", "-g", 1)),
              "\"C:\\FreeBASIC\\fbc.exe\" -x \"C:\\work\\prog.exe\" -g prog.bas -s gui -v > prog.log");
    EXPECT_EQ(CompileBatchLine(ProgramCommand("C:\\work\\prog.bas", "", 2)),
              "\"C:\\FreeBASIC\\fbc.exe\" -x \"C:\\work\\prog.exe\" prog.bas -s console -v > prog.log");
}

TEST(CompileBatchLine, LibraryForms) {
    CompileCommand c = ProgramCommand("C:\\work\\lib.bas", "-g", 1);
    c.outputPath = DefaultOutputPath("C:\\work\\lib.bas", "dll");
    c.library = true;
    EXPECT_EQ(CompileBatchLine(c), "\"C:\\FreeBASIC\\fbc.exe\" -x \"C:\\work\\lib.dll\" -g -dll -export -Wl "
                                   "\"--kill-at\" lib.bas -s gui -v > lib.log");
    // The "@decor@" pseudo-option sets the decorated flag and vanishes from the line. With the
    // flag set, a library is linked without the "--kill-at" part seen above.
    CompileCommand d = ProgramCommand("C:\\work\\lib.bas", "@decor@", 1);
    d.outputPath = DefaultOutputPath("C:\\work\\lib.bas", "dll");
    d.library = true;
    // This name carries no blank at its end, so ">" follows it directly. The line adds no
    // separator of its own.
    d.resourcePart = "XXX_TEMP.RC";
    EXPECT_EQ(CompileBatchLine(d), "\"C:\\FreeBASIC\\fbc.exe\" -x \"C:\\work\\lib.dll\" -dll -export "
                                   "lib.bas -s gui -v XXX_TEMP.RC> lib.log");
}

// Any legal name stays one argument, and "%" survives the batch file's variable expansion.
TEST(CompileBatchLine, NamesSurviveTheCommandInterpreter) {
    // Quotes take care of "&", "^", blanks and parentheses but not of "%", which a batch file
    // expands even inside quotes. So "100%" becomes "100%%" in the output, source and log names
    // alike. In the log name the blanks turn into underscores, and the "^" still calls for quotes.
    CompileCommand c = ProgramCommand("C:\\a & b (x86)\\100% ^my prog.bas", "-g", 1);
    c.compiler = "C:\\Program Files (x86)\\FB 5%\\fbc.exe";
    c.resourcePart = QuoteCommandName("my res.rc") + " ";
    EXPECT_EQ(CompileBatchLine(c),
              "\"C:\\Program Files (x86)\\FB 5%%\\fbc.exe\" -x \"C:\\a & b (x86)\\100%% ^my prog.exe\" -g "
              "\"100%% ^my prog.bas\" -s gui -v \"my res.rc\" > \"100%%_^my_prog.log\"");
    EXPECT_EQ(CompileBatchText("x"), "x\r\n");
}

TEST(QuoteCommandName, QuotesOnlyWhatTheInterpreterWouldSplit) {
    // A "%" alone brings no quotes, as quoting would not protect it; it is doubled later, when the
    // line is built. Letters outside ASCII need no quotes either.
    struct Case { const char* name; const char* expected; } cases[] = {
        {"prog.bas", "prog.bas"},          {"my prog.bas", "\"my prog.bas\""}, {"a&b.bas", "\"a&b.bas\""},
        {"a(1).bas", "\"a(1).bas\""},      {"a^b.bas", "\"a^b.bas\""},         {"a,b;c=d.bas", "\"a,b;c=d.bas\""},
        {"100%.bas", "100%.bas"},          {"\xE9t\xE9.bas", "\xE9t\xE9.bas"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteCommandName(c.name), c.expected) << c.name;
}
