// A compile line made by the rules runs through the command interpreter with the stand-in
// compiler, in folders whose names hold blanks, "&", "%", parentheses and a non-ASCII letter.
#include "shell/build/compile_files.h"

#include "framework/text_convert.h"
#include "shell/build/compile_batch.h"
#include "shell/build/compile_names.h"
#include "shell/build/compile_options.h"
#include "shell/build/compiler_log.h"
#include "testing/standin_paths.h"

#include <gtest/gtest.h>

namespace {

// These tests write a source into a folder with an awkward name, assemble a compile line from the
// option and name rules, and let the command interpreter run it. SetUp makes the folders and notes
// the current one. Compile then goes from the options to the log and returns a Build, whose run,
// log and output path the test judges together. Compile also moves the process into the source's
// folder, and TearDown has to undo that. The last test starts no compiler and looks at the bytes
// of the batch file itself.
struct Build {
    ProgramRun run;
    std::optional<std::string> log;
    std::string outputPath;
};

class CompileBatchRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        tools_ = MakeTestFolder(L"virn fb tools & 5% \u00e9");
        sources_ = MakeTestFolder(L"virn src & 100% \u00e9 (x86)");
        batchFolder_ = MakeTestFolder(L"virn batch");
        for (const wchar_t* name : {L"fbc_standin.exe", L"recorder_standin.exe"})
            ASSERT_TRUE(CopyFileW(StandinPath(name).c_str(), (tools_ + name).c_str(), FALSE));
        // Noted before Compile changes it, so that TearDown has a folder to go back to.
        wchar_t current[MAX_PATH];
        GetCurrentDirectoryW(MAX_PATH, current);
        previousFolder_ = current;
    }
    void TearDown() override {
        // Windows does not remove a folder that is the current one of a process, so the test steps
        // out of sources_ before the trees are deleted.
        SetCurrentDirectoryW(previousFolder_.c_str());
        for (const std::wstring& folder : {tools_, sources_, batchFolder_})
            RemoveTree(folder);
    }

    // What the pipeline does from the options to the log, with the source's folder current.
    Build Compile(const std::wstring& sourceName, const std::string& source, const std::string& userOptions,
                  const std::string& resourcePart = "", const wchar_t* compiler = L"fbc_standin.exe") {
        std::wstring sourcePath = sources_ + sourceName;
        WriteBytes(sourcePath, source);
        std::string ansiSource = WideToAnsi(sourcePath);
        // Mode 1 contributes " -s gui -v ", and clashing options of the user's are already gone
        // when the command is filled in.
        CompileOptions options = ResolveCompileOptions(userOptions, ModeOptions(1, "", ""));
        CompileCommand command;
        command.compiler = WideToAnsi(tools_ + compiler);
        command.outputPath = DefaultOutputPath(ansiSource, "exe");
        command.userOptions = options.user;
        command.sourceName = SourceFileName(ansiSource);
        command.modeOptions = options.mode;
        command.resourcePart = resourcePart;
        command.logName = CompilerLogName(ansiSource);
        // The source and the log stand in the command without a folder, so the source's folder
        // must be current before the batch runs. The log is read from that folder below.
        SetCurrentDirectoryW(sources_.c_str());
        Build build;
        build.run = RunCompileBatch(batchFolder_, CompileBatchLine(command));
        build.log = ReadWholeFile(sources_ + AnsiToWide(command.logName));
        build.outputPath = command.outputPath;
        return build;
    }

    std::wstring tools_, sources_, batchFolder_, previousFolder_;
};

TEST_F(CompileBatchRunTest, BuildsThenRunsTheProgram) {
    WriteBytes(sources_ + L"my res.rc", "1 ICON \"a.ico\"\r\n");
    // The user's "-x" is removed but the name after it stays, so "-g -x stray.exe" reaches the
    // line as " -g stray.exe". The output name then comes from the rules alone.
    Build build = Compile(L"my prog.bas", "Print \"hello\"\r\n", "-g -x stray.exe",
                          QuoteCommandName("my res.rc") + " ");
    ASSERT_TRUE(build.run.started);
    EXPECT_EQ(build.run.result, 0u);
    ASSERT_TRUE(build.log.has_value());
    EXPECT_EQ(JudgeBuild(build.run.started, build.log), BuildOutcome::Succeeded) << *build.log;
    const std::string arguments[] = {"-x", build.outputPath, "my prog.bas", "-g", "stray.exe", "my res.rc", "gui"};
    for (const std::string& argument : arguments)
        EXPECT_NE(build.log->find("argument:     " + argument + "\r\n"), std::string::npos) << argument << "\n" << *build.log;
    EXPECT_NE(build.log->find("linking:"), std::string::npos);
    // The batch file is gone once the run is over.
    EXPECT_FALSE(FileExists(CompileBatchPath(batchFolder_)));

    std::wstring program = AnsiToWide(build.outputPath);
    ASSERT_TRUE(FileExists(program));
    // The wait flag matters: the program's record is read right after this call, so the program
    // must have ended by then.
    EXPECT_EQ(RunProgram(L"\"" + program + L"\" -g \"two words\"", SW_SHOWNORMAL | kRunProgramWait), 0u);
    std::string record = ReadBytes(program + L".run.txt");
    // The record gives the folder without its closing backslash, so that is cut off before
    // comparing.
    std::wstring folder = sources_.substr(0, sources_.size() - 1);
    EXPECT_NE(record.find("folder=" + Utf8(folder) + "\r\n"), std::string::npos) << record;
    EXPECT_NE(record.find("arg=two words\r\n"), std::string::npos) << record;
}

TEST_F(CompileBatchRunTest, CompilerErrorNamesTheFileAndLine) {
    Build build = Compile(L"bad (1).bas", "Dim x\r\nx = 1\r\nSTANDIN_ERROR\r\n", "");
    ASSERT_TRUE(build.log.has_value());
    EXPECT_EQ(JudgeBuild(build.run.started, build.log), BuildOutcome::Failed);
    EXPECT_NE(build.run.result, 0u);
    EXPECT_EQ(ErrorLineNumber(*build.log, FirstErrorPosition(*build.log)), 3);
    EXPECT_EQ(ErrorFileName(*build.log), WideToAnsi(sources_ + L"bad (1).bas"));
    EXPECT_FALSE(FileExists(AnsiToWide(build.outputPath)));
}

TEST_F(CompileBatchRunTest, MissingCompilerLeavesNoLogAndFails) {
    Build build = Compile(L"prog.bas", "Print 1\r\n", "", "", L"no compiler.exe");
    // The interpreter itself starts, so the outcome is not NotStarted. JudgeBuild gives NoLog for
    // an absent log and for an empty one, so it does not matter whether the redirection created
    // the file.
    EXPECT_EQ(JudgeBuild(build.run.started, build.log), BuildOutcome::NoLog);
    EXPECT_FALSE(FileExists(AnsiToWide(build.outputPath)));
}

TEST_F(CompileBatchRunTest, BatchIsWrittenInTheOemCodePage) {
    // The byte values hold for this pair of code pages; on other systems the test is skipped
    // rather than failed.
    if (GetACP() != 1252 || GetOEMCP() != 437)
        GTEST_SKIP() << "the bytes below are those of code pages 1252 and 437";
    std::wstring path = CompileBatchPath(batchFolder_);
    // The interpreter reads a batch file in the OEM code page, so the ANSI byte E9 has to become
    // 82 for the folder name to be found.
    ASSERT_TRUE(WriteCompileBatch(path, "cd \xE9"));  // ANSI 1252 e-acute
    EXPECT_EQ(ReadBytes(path), "cd \x82\r\n");        // OEM 437 e-acute
    // A character without an OEM form makes the write fail with an error code, rather than putting
    // a different name into the batch file.
    EXPECT_FALSE(WriteCompileBatch(path, "cd \x80"));  // the euro sign has no OEM 437 form
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
}

}  // namespace
