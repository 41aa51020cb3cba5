// RunProgram starts a program, waits for it when asked, and tells a failed start apart.
#include "framework/run_program.h"

#include "testing/standin_paths.h"

#include <gtest/gtest.h>

namespace {

// Starts a recorder program through RunProgram and StartProgram and checks the exit code, process
// id or error that comes back. The recorder is copied into a folder of its own and leaves a text
// file beside itself, which Record reads to see the show state and arguments that arrived. Record
// is therefore read only after the process has ended.
class RunProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTestFolder(L"virn run & go");
        program_ = folder_ + L"rec prog.exe";
        ASSERT_TRUE(CopyFileW(StandinPath(L"recorder_standin.exe").c_str(), program_.c_str(), FALSE));
    }
    void TearDown() override { RemoveTree(folder_); }
    std::string Record() { return ReadBytes(program_ + L".run.txt"); }

    std::wstring folder_;
    std::wstring program_;
};

TEST_F(RunProgramTest, WaitsAndReturnsTheExitCode) {
    DWORD code = RunProgram(L"\"" + program_ + L"\" exit=7 \"two words\"", SW_SHOWMINNOACTIVE | kRunProgramWait);
    EXPECT_EQ(code, 7u);
    std::string record = Record();
    EXPECT_NE(record.find("show=7\r\n"), std::string::npos) << record;  // the wait flag is not passed on
    EXPECT_NE(record.find("arg=two words\r\n"), std::string::npos) << record;

    // An exit code of 0 looks like RunProgram's failure value, so this uses StartProgram, whose
    // started field tells the two apart.
    ProgramRun zero = StartProgram(L"\"" + program_ + L"\"", SW_HIDE | kRunProgramWait);
    EXPECT_TRUE(zero.started);
    EXPECT_EQ(zero.result, 0u);
    EXPECT_NE(Record().find("show=0\r\n"), std::string::npos);
}

TEST_F(RunProgramTest, WithoutWaitingReturnsTheProcessId) {
    DWORD id = RunProgram(L"\"" + program_ + L"\" sleep=300 exit=3", SW_SHOWNORMAL);
    ASSERT_NE(id, 0u);
    // SYNCHRONIZE is needed for the wait, PROCESS_QUERY_INFORMATION for the exit code. The sleep
    // argument leaves time to open the process by its id.
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, id);
    ASSERT_NE(process, nullptr);
    // Asking for the exit code before the end would give STILL_ACTIVE (259) instead of 3.
    EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    EXPECT_EQ(code, 3u);
    EXPECT_NE(Record().find("show=1\r\n"), std::string::npos);
}

TEST_F(RunProgramTest, AProgramThatCannotStartGivesZeroAndTheErrorNumber) {
    std::wstring missing = L"\"" + folder_ + L"no such program.exe\"";
    // Clears any earlier error, so the number checked below must come from this call.
    SetLastError(0);
    EXPECT_EQ(RunProgram(missing, SW_SHOWNORMAL | kRunProgramWait), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    ProgramRun run = StartProgram(missing, SW_SHOWNORMAL);
    EXPECT_FALSE(run.started);
    EXPECT_EQ(run.error, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

}  // namespace
