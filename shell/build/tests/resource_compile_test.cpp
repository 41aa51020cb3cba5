// The resource compiler's output is read while it runs; a compiler past the limit is stopped.
#include "shell/build/resource_compile.h"

#include "framework/text_convert.h"
#include "shell/build/resource_compile_command.h"
#include "testing/standin_paths.h"

#include <gtest/gtest.h>

namespace {

class ResourceCompileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Blanks, an ampersand and parentheses in the path put the quoting of the command line to
        // the test.
        folder_ = MakeTestFolder(L"virn rc & tools (x86)");
        compiler_ = folder_ + L"rc standin.exe";
        ASSERT_TRUE(CopyFileW(StandinPath(L"rc_standin.exe").c_str(), compiler_.c_str(), FALSE));
    }
    void TearDown() override { RemoveTree(folder_); }

    // Runs the stand-in on a script holding the scenario word, and times it.
    ResourceCompileRun Run(const std::string& scenario, DWORD limitMs, ULONGLONG* elapsedMs = nullptr) {
        std::wstring script = folder_ + L"my app.rc";
        WriteBytes(script, "// " + scenario + "\r\n1 ICON \"a.ico\"\r\n");
        ResourceCommand command = BuildResourceCommand(WideToAnsi(compiler_), 1, "C:\\inc one;C:\\inc2",
                                                       ResourceFileForCompiler(WideToAnsi(script)));
        // Not an ASSERT: the fatal macros need a function returning void, and this one returns the
        // run.
        EXPECT_EQ(command.status, ResourceCommandStatus::Ready);
        ULONGLONG start = GetTickCount64();
        ResourceCompileRun run = RunResourceCompiler(AnsiToWide(command.line), limitMs);
        if (elapsedMs)
            *elapsedMs = GetTickCount64() - start;
        return run;
    }

    std::wstring folder_;
    std::wstring compiler_;
};

TEST_F(ResourceCompileTest, VerboseOutputOfBothStreamsWithoutTheMarker) {
    ResourceCompileRun run = Run("verbose", 10000);
    ASSERT_TRUE(run.started);
    EXPECT_FALSE(run.stopped);
    std::string file = WideToAnsi(folder_) + "my app.rc";
    // The include list holds a blank, yet it must arrive as one argument, so it has to be quoted
    // on the way.
    for (const std::string& line : {std::string("argument: /R"), std::string("argument: /I"),
                                    std::string("argument: C:\\inc one;C:\\inc2"), "argument: " + file,
                                    std::string("warning: no version resource")})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_EQ(run.output.find(kResourcePipeEnd), std::string::npos);
    EXPECT_EQ(ResourceCompileMessage(run.output).substr(0, 26), "Resource compiler stand-in");
}

TEST_F(ResourceCompileTest, SilentCompilerGivesTheBuiltInMessage) {
    ResourceCompileRun run = Run("STANDIN_SILENT", 10000);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(ResourceCompileMessage(run.output), kResourceCompiledMessage);
}

// The expected minimum is 16384 * 64 = 1048576 bytes. A child blocks when its pipe is full, so a
// reader that waited for the exit first would hit the limit and set stopped.
TEST_F(ResourceCompileTest, HugeOutputNeverBlocksTheCompiler) {
    ULONGLONG elapsed = 0;
    ResourceCompileRun run = Run("STANDIN_HUGE", 10000, &elapsed);
    ASSERT_TRUE(run.started);
    EXPECT_FALSE(run.stopped);
    EXPECT_LT(elapsed, 10000u);
    EXPECT_GE(run.output.size(), 16384u * 64u);
    EXPECT_EQ(ResourceCompileMessage(run.output).substr(ResourceCompileMessage(run.output).size() - 4), "done");
}

TEST_F(ResourceCompileTest, CompilerPastTheLimitIsStoppedAndItsOutputKept) {
    ULONGLONG elapsed = 0;
    ResourceCompileRun run = Run("STANDIN_SLOW", 1000, &elapsed);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stopped);
    // The lower bound leaves 100 ms of slack below the 1000 ms limit, as GetTickCount64 advances
    // in coarse steps.
    EXPECT_GE(elapsed, 900u);
    EXPECT_LT(elapsed, 8000u);
    EXPECT_EQ(ResourceCompileMessage(run.output), "started");
}

TEST_F(ResourceCompileTest, CompilerThatCannotStartEndsSilently) {
    ResourceCompileRun run = RunResourceCompiler(L"\"" + folder_ + L"none.exe\" /R \"x.rc\"");
    EXPECT_FALSE(run.started);
    EXPECT_EQ(run.output, "");
}

}  // namespace
