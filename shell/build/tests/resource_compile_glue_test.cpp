// The resource compile command with the stand-in resource compiler: its output or the built-in
// texts shown, the time limit, the settings it needs, and a Save As that is cancelled.
#include "shell/build/resource_compile_glue.h"

#include "app/program_folder.h"
#include "shell/build/resource_compile.h"
#include "shell/build/resource_compile_command.h"
#include "testing/build_fixture.h"

namespace {

class ResourceGlueTest : public BuildTest {
protected:
    void SetUp() override {
        BuildTest::SetUp();
        Application->SetRCPath(WideToAnsi(StandinPath(L"rc_standin.exe")));
        Application->SetZELIncPath1("C:\\inc one");
    }
    void Compile(HWND document, DWORD limitMs = 10000) {
        CompileResourceFileWithin(frameWindow_, EditorOf(document), GetWindowTextString(document), limitMs);
    }
};

TEST_F(ResourceGlueTest, ShowsTheCompilersOutputOrWhatItsSilenceMeans) {
    struct Case { const wchar_t* file; const char* scenario; DWORD limitMs; std::vector<std::string> shown; };
    const std::string compiled(kResourceCompiledMessage);
    // The first script is named MY APP.RC but must arrive as "MY APP.rc", and "C:\inc one" as a
    // single argument. The slow one gets a limit of 1000 ms, which the message gives as 1 s, after
    // the output written so far.
    const Case cases[] = {
        {L"MY APP.RC", "verbose", 10000,
         {"Resource compiler stand-in", "argument: /R", "argument: /I", "argument: C:\\inc one",
          "argument: " + AnsiPath(L"MY APP.rc"), "warning: no version resource"}},
        {L"silent.rc", "STANDIN_SILENT", 10000, {compiled}},
        {L"slow.rc", "STANDIN_SLOW", 1000,
         {"started\r\n\r\nThe resource compiler ran past its limit of 1 s and was stopped."}},
    };
    for (const Case& c : cases) {
        HWND doc = OpenSource(c.file, "// " + std::string(c.scenario) + "\r\n1 ICON \"a.ico\"\r\n");
        ASSERT_NE(doc, nullptr);
        // Leaves the script's folder, so that the check at the end proves the command made it
        // current again.
        SetCurrentDirectoryW(previousFolder_.c_str());
        boxes_.asked.clear();
        ULONGLONG start = GetTickCount64();
        Compile(doc, c.limitMs);
        // Stays below the default limit of 10 s, so a run that ended only through that limit would
        // fail here.
        EXPECT_LT(GetTickCount64() - start, 8000u) << c.scenario;
        ASSERT_EQ(boxes_.asked.size(), 1u) << c.scenario;
        std::string shown = WideToAnsi(boxes_.asked[0].text);
        // A single expected text must match the whole message; several are parts to be found in
        // it.
        if (c.shown.size() == 1) {
            EXPECT_EQ(shown, c.shown[0]);
        }
        for (const std::string& part : c.shown)
            EXPECT_NE(shown.find(part), std::string::npos) << part << "\n" << shown;
        EXPECT_EQ(boxes_.asked[0].style, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_EQ(CurrentFolder() + L"\\", folder_) << c.scenario;
    }
}

TEST_F(ResourceGlueTest, MissingCompilerOrIncludeSettingStopsWithItsMessage) {
    struct Case { const char* rcPath; const char* include; std::string_view message; };
    const std::string rc = WideToAnsi(StandinPath(L"rc_standin.exe"));
    // Each row leaves one setting empty and keeps the other filled, so the message can come only
    // from the empty one.
    const Case cases[] = {
        {"", "C:\\inc", kNoResourceCompilerMessage},
        {rc.c_str(), "", kNoIncludeMessage},
    };
    HWND doc = OpenSource(L"app.rc", "1 ICON \"a.ico\"\r\n");
    for (const Case& c : cases) {
        Application->SetRCPath(c.rcPath);
        Application->SetZELIncPath1(c.include);
        boxes_.asked.clear();
        Compile(doc);
        ASSERT_EQ(boxes_.asked.size(), 1u);
        EXPECT_EQ(boxes_.asked[0].text, AnsiToWide(c.message));
        EXPECT_EQ(boxes_.asked[0].style, static_cast<UINT>(MB_ICONINFORMATION));
    }
}

TEST_F(ResourceGlueTest, ModifiedScriptWhoseSaveAsIsCancelledIsNotCompiled) {
    HWND doc = CreateEditorChild("Untitled3.rc");
    ASSERT_NE(doc, nullptr);
    // Adding text marks the new document as modified, which makes the command ask for a file name
    // before compiling.
    SciAddText(EditorOf(doc), "1 ICON \"a.ico\"\r\n");
    boxes_.asked.clear();  // what the editor's set-up had to say about the new document
    Compile(doc);
    // One dialog was shown and no message followed, so the cancel ended the command quietly. The
    // text still counts as modified.
    EXPECT_EQ(dialogs_.size(), 1u);
    EXPECT_TRUE(boxes_.asked.empty());
    EXPECT_TRUE(SciGetModify(EditorOf(doc)));
}

TEST(ResourceCompilerRun, KeepsTheExitCodeOfACompilerThatEndedByItself) {
    std::wstring compiler = MakeTestFolder(L"virn rc exit") + L"quiet.exe";
    ASSERT_TRUE(CopyFileW(StandinPath(L"recorder_standin.exe").c_str(), compiler.c_str(), FALSE));
    ResourceCompileRun run = RunResourceCompiler(L"\"" + compiler + L"\" exit=3", 10000);
    EXPECT_TRUE(run.started);
    EXPECT_FALSE(run.stopped);
    EXPECT_EQ(run.exitCode, 3u);
    EXPECT_EQ(run.output, "");
    // "quiet.exe" has 9 characters; cutting them off leaves the test folder.
    RemoveTree(compiler.substr(0, compiler.size() - 9));
}

}  // namespace
