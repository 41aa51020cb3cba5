// Pipeline decisions: compiler fallback, the run step, the error file's path, batch-file lines.
#include "shell/build/compile_plan.h"

#include "app/command_ids.h"

#include <gtest/gtest.h>

namespace {

// The decisions of the build pipeline are checked here as plain functions of their arguments, with
// no compiler or program started. They follow the course of a build: which compiler to use,
// whether to run the result and with what command line, where to look for the file named in an
// error, and how to read single lines back from a batch file. Most tests are tables with one row
// for each situation.
TEST(ChooseCompiler, TakesTheSelectedOneOrFallsBackToTheOther) {
    struct Case { int selected; const char* first; const char* second; int chosen; const char* path; bool switched; };
    // An empty path means that compiler is not set. The other one then takes over and switched is
    // true; with both empty the choice is 0 and nothing was switched.
    const Case cases[] = {
        {1, "C:\\fb1\\fbc.exe", "C:\\fb2\\fbc.exe", 1, "C:\\fb1\\fbc.exe", false},
        {2, "C:\\fb1\\fbc.exe", "C:\\fb2\\fbc.exe", 2, "C:\\fb2\\fbc.exe", false},
        {1, "", "C:\\fb2\\fbc.exe", 2, "C:\\fb2\\fbc.exe", true},
        {2, "C:\\fb1\\fbc.exe", "", 1, "C:\\fb1\\fbc.exe", true},
        {1, "", "", 0, "", false},
        {2, "", "", 0, "", false},
    };
    for (const Case& c : cases) {
        CompilerChoice choice = ChooseCompiler(c.selected, c.first, c.second);
        EXPECT_EQ(choice.selected, c.chosen) << c.selected << c.first << c.second;
        EXPECT_EQ(choice.path, c.path) << c.selected << c.first << c.second;
        EXPECT_EQ(choice.switched, c.switched) << c.selected << c.first << c.second;
    }
}

TEST(RunsAfterBuild, OnlyRunAndExecuteStartAProgramAndNeverALibrary) {
    struct Case { int command; bool library; bool failed; bool runs; };
    // A failed build stops the run step, and a library is not started even when the command is one
    // that runs.
    const Case cases[] = {
        {IDM_RUN_COMPILE_AND_RUN, false, false, true},
        {IDM_RUN_COMPILE_AND_RUN, false, true, false},
        {IDM_RUN_EXECUTE, false, false, true},
        {IDM_RUN_EXECUTE, true, false, false},
        {IDM_RUN_COMPILE, false, false, false},
        {IDM_RUN_COMPILE_DLL, true, false, false},
        {IDM_RUN_COMPILE_AND_RUN, true, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunsAfterBuild(c.command, c.library, c.failed), c.runs) << c.command << c.library << c.failed;
}

TEST(RunTarget, ProgramsEndInExeAndStartWithTheirArguments) {
    EXPECT_TRUE(IsRunnableProgram("C:\\src\\prog.EXE"));
    EXPECT_FALSE(IsRunnableProgram("C:\\src\\prog.dll"));
    EXPECT_FALSE(IsRunnableProgram("exe"));
    // The last four characters go between the two texts, so "lib.dll" shows ".dll". A name shorter
    // than that is shown whole.
    EXPECT_EQ(NotRunnableText("C:\\src\\lib.dll", "T177", "T178"), "T177.dllT178");
    EXPECT_EQ(NotRunnableText("ab", "<", ">"), "<ab>");
    // The program is quoted even without blanks in its path, and empty arguments add no blank at
    // the end.
    EXPECT_EQ(ProgramCommandLine("C:\\my src\\p.exe", ""), "\"C:\\my src\\p.exe\"");
    EXPECT_EQ(ProgramCommandLine("C:\\src\\p.exe", "-g \"two words\""), "\"C:\\src\\p.exe\" -g \"two words\"");
}

TEST(ErrorFile, SoughtForSavedSourcesAndPlacedInTheCurrentFolder) {
    // A folder separator of either kind marks a source as saved; the word "Untitled" plays no
    // part.
    EXPECT_TRUE(LooksForErrorFile("C:\\src\\prog.bas"));
    EXPECT_TRUE(LooksForErrorFile("/src/prog.bas"));
    EXPECT_FALSE(LooksForErrorFile("Untitled1.bas"));
    EXPECT_TRUE(LooksForErrorFile("C:\\work\\UntitledNotes.bas"));  // saved, whatever its name
    EXPECT_FALSE(LooksForErrorFile("prog.bas"));

    EXPECT_EQ(ErrorFilePath("util.bi", "C:\\src"), "C:\\src\\util.bi");
    // A drive root already ends in a backslash, so no second one is added. A name with a folder of
    // its own, even a relative one with "/", is returned as it is.
    EXPECT_EQ(ErrorFilePath("util.bi", "C:\\"), "C:\\util.bi");
    EXPECT_EQ(ErrorFilePath("C:\\inc\\util.bi", "C:\\src"), "C:\\inc\\util.bi");
    EXPECT_EQ(ErrorFilePath("inc/util.bi", "C:\\src"), "inc/util.bi");
    EXPECT_EQ(ErrorFilePath("", "C:\\src"), "");
}

TEST(BatchFileLine, ReadsTheLinesOfALineFile) {
    const std::string bytes = "C:\r\nCD x\rfbc\n-x y\r\n\x1A" "after";
    EXPECT_EQ(BatchFileLine(bytes, 0), "C:");
    EXPECT_EQ(BatchFileLine(bytes, 1), "CD x");
    EXPECT_EQ(BatchFileLine(bytes, 2), "fbc\n-x y");
    EXPECT_EQ(BatchFileLine(bytes, 3), "");
    EXPECT_EQ(BatchFileLine("", 0), "");
}

}  // namespace
