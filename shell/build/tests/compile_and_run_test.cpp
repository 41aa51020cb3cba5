// The compile pipeline end to end with the stand-in compiler: the batch line, the run with the
// command line, errors in include files, a missing compiler, the save guard, directives in the
// source, the compiler fallback, Execute, generated sources and untitled documents.
#include "shell/build/compile_and_run.h"

#include "app/command_ids.h"
#include "testing/build_fixture.h"

namespace {

constexpr size_t npos = std::string::npos;

// The path ends with a backslash, so callers append a file name directly. GetTempPathW returns the
// length without the terminating null, which is the length the string needs; a failed call returns
// 0 and gives an empty string.
std::wstring TempFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    DWORD n = GetTempPathW(MAX_PATH + 1, buffer);
    return std::wstring(buffer, n);
}

// For "ok\r\n" the last kept character is at index 1, so two characters stay. When the text is
// empty or all breaks the search gives npos, and npos + 1 wraps to 0, which yields an empty
// string.
std::string WithoutTrailingBreaks(const std::string& text) {
    return text.substr(0, text.find_last_not_of("\r\n ") + 1);
}

class CompileAndRunTest : public BuildTest {
protected:
    // Callers hold the document window, while CompileAndRun works on the editor inside it.
    void Build(HWND document, int command) { CompileAndRun(frameWindow_, EditorOf(document), command); }
};

TEST_F(CompileAndRunTest, ModeOneWritesTheBatchLineWithTheUsersOptions) {
    std::string echo = WideToAnsi(StandinPath(L"batch_echo_standin.exe"));
    Application->SetQorWINPath(echo);
    Application->SetCommandLineSetting("-g");
    HWND doc = OpenSource(L"prog.bas", "Print 1\r\n");
    ASSERT_NE(doc, nullptr);
    Build(doc, IDM_RUN_COMPILE);
    // The program is named by its full quoted path but the source and log by bare names, so the
    // line works only when run from the source's folder.
    const std::string line =
        "\"" + echo + "\" -x \"" + AnsiPath(L"prog.exe") + "\" -g prog.bas -s gui -v > prog.log\r\n";
    EXPECT_EQ(ReadBytes(Path(L"prog.log")), line);
    EXPECT_EQ(Application->GetCompilerLog(), line);
    EXPECT_EQ(LastBuildOutput, AnsiPath(L"prog.exe"));
    // The batch file is written to the temporary folder and must be gone once the build returns.
    EXPECT_FALSE(FileExists(TempFolder() + L"FBCompil.bat"));
    EXPECT_TRUE(boxes_.asked.empty());  // one document: no question; a clean build: no message
}

TEST_F(CompileAndRunTest, CompileAndRunStartsTheCleanBuildWithTheCommandLine) {
    // The same setting serves the compiler and the program. The quotes must keep "two words"
    // together, so the record shows two arguments, not three.
    Application->SetCommandLineSetting("-g \"two words\"");
    Application->SetDisplayResults(1);
    Application->SetDeleteLogFile(1);
    HWND doc = OpenSource(L"prog.bas", "Print 1\r\n");
    Build(doc, IDM_RUN_COMPILE_AND_RUN);

    std::string record = RecordOf(Path(L"prog.exe"));
    EXPECT_NE(record.find("\r\narg=-g\r\narg=two words\r\n"), npos) << record;
    // folder_ ends with a separator and the recorded working folder does not, hence the last
    // character is cut.
    EXPECT_NE(record.find("folder=" + Utf8(folder_.substr(0, folder_.size() - 1)) + "\r\n"), npos) << record;
    EXPECT_NE(record.find("show=1\r\n"), npos) << record;
    ASSERT_EQ(boxes_.asked.size(), 1u);
    // Only the end of the report is compared, since the compiler's own output comes before it. The
    // success text closes with the full path of the built program.
    const std::wstring built = L"\r\n\r\nlink : Ok \r\n\r\n\r\nT161\r\n            " + Path(L"prog.exe");
    EXPECT_EQ(boxes_.asked[0].text.substr(boxes_.asked[0].text.size() - built.size()), built);
    EXPECT_EQ(boxes_.asked[0].style, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(boxes_.asked[0].caption, L"T162");
    // The report stays available from the Application even though the log file itself is deleted.
    EXPECT_EQ(AnsiToWide(Application->GetCompilerLog()), boxes_.asked[0].text);
    EXPECT_FALSE(FileExists(Path(L"prog.log")));  // deleted after the clean build
}

TEST_F(CompileAndRunTest, ErrorInAnIncludeFileOpensOrActivatesItAtTheErrorLine) {
    WriteBytes(Path(L"util.bi"), "Sub Helper\r\nEnd Sub\r\nSTANDIN_ERROR\r\nPrint 3\r\n");
    HWND main = OpenSource(L"main.bas", "#include \"util.bi\"\r\nPrint 1\r\n");
    Build(main, IDM_RUN_COMPILE_AND_RUN);

    HWND util = ActiveDocument();
    EXPECT_EQ(GetWindowTextString(util), Path(L"util.bi"));
    EXPECT_EQ(DocumentWindows(), 2);
    HWND editor = EditorOf(util);
    EXPECT_EQ(SciGetCurrentPos(editor), SciPositionFromLine(editor, 2));
    std::string log = ReadBytes(Path(L"main.log"));
    EXPECT_NE(log.find(AnsiPath(L"util.bi") + "(3) error 41"), npos) << log;
    ASSERT_EQ(boxes_.asked.size(), 1u);
    // The box shows the log without its trailing breaks, while the Application keeps the log byte
    // for byte.
    EXPECT_EQ(boxes_.asked[0].text, AnsiToWide(WithoutTrailingBreaks(log)));
    EXPECT_EQ(boxes_.asked[0].style, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(boxes_.asked[0].caption, L"T163");
    EXPECT_EQ(Application->GetCompilerLog(), log);
    EXPECT_FALSE(FileExists(Path(L"main.exe")));

    // Open but behind the source: brought forward, not opened again.
    MdiActivate(client_, main);
    // The caret is moved away so that finding it on the error line again proves the second build
    // put it there.
    SciGotoPos(editor, 0);
    boxes_.asked.clear();
    boxes_.answers = {IDYES};  // two documents now: the save guard asks
    Build(main, IDM_RUN_COMPILE);
    EXPECT_EQ(ActiveDocument(), util);
    EXPECT_EQ(DocumentWindows(), 2);
    EXPECT_EQ(SciGetCurrentPos(editor), SciPositionFromLine(editor, 2));
    // The guard's question is box 0 and the compiler's report box 1.
    ASSERT_EQ(boxes_.asked.size(), 2u);
    EXPECT_EQ(boxes_.asked[1].caption, L"T163");
}

TEST_F(CompileAndRunTest, FailureWithoutALineNumberLeavesTheCaretOnTheLastLine) {
    // The program of an earlier build is there: a failed build must not start it.
    ASSERT_TRUE(CopyFileW(StandinPath(L"recorder_standin.exe").c_str(), Path(L"prog.exe").c_str(), FALSE));
    // The text ends with a break, so the editor counts four lines, the last one empty, and the
    // caret belongs on line index 3.
    HWND doc = OpenSource(L"prog.bas", "Print 1\r\nSTANDIN_LINK_FAIL\r\nPrint 2\r\n");
    Build(doc, IDM_RUN_COMPILE_AND_RUN);
    HWND editor = EditorOf(doc);
    EXPECT_EQ(ActiveDocument(), doc);
    EXPECT_EQ(SciGetCurrentPos(editor), SciPositionFromLine(editor, SciGetLineCount(editor) - 1));
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_NE(boxes_.asked[0].text.find(L"linking failed"), std::wstring::npos);
    // An empty record after waiting kNothingStartedMs is the proof that the older program was not
    // started.
    EXPECT_EQ(RecordOf(Path(L"prog.exe"), kNothingStartedMs), "");
}

TEST_F(CompileAndRunTest, MissingCompilerFailsTheBuildAndRunsNoOlderProgram) {
    ASSERT_TRUE(CopyFileW(StandinPath(L"recorder_standin.exe").c_str(), Path(L"prog.exe").c_str(), FALSE));
    // With no compiler to overwrite it, this log could pass for the result of the new build; the
    // error box below shows that it does not.
    WriteBytes(Path(L"prog.log"), "linking:      ld.exe\r\n");  // the log of an earlier build
    Application->SetQorWINPath(AnsiPath(L"no such fbc.exe"));
    HWND doc = OpenSource(L"prog.bas", "Print 1\r\n");
    Build(doc, IDM_RUN_COMPILE_AND_RUN);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].style, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(boxes_.asked[0].caption, L"T163");
    EXPECT_EQ(RecordOf(Path(L"prog.exe"), kNothingStartedMs), "");
}

TEST_F(CompileAndRunTest, SaveGuardAsksWithTwoDocumentsAndNoBuildsNothing) {
    OpenSource(L"other.bas", "Print 2\r\n");
    HWND doc = OpenSource(L"prog.bas", "Print 1\r\n");
    // The text goes in at the caret, which is at the start of a newly opened document, so the
    // saved file later begins with the edit.
    SciAddText(EditorOf(doc), "' edited\r\n");
    boxes_.answers = {IDNO};
    Build(doc, IDM_RUN_COMPILE_AND_RUN);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"T165\r\nT166\r\n\r\nT167\r\nT168\r\n\r\n\r\nT169");
    EXPECT_EQ(boxes_.asked[0].style, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes_.asked[0].caption, L"T170");
    // Answering No must leave everything as it was: the edit still unsaved, the file on disk
    // unchanged, no log and no program.
    EXPECT_TRUE(SciGetModify(EditorOf(doc)));
    EXPECT_EQ(ReadBytes(Path(L"prog.bas")), "Print 1\r\n");
    EXPECT_FALSE(FileExists(Path(L"prog.log")));
    EXPECT_FALSE(FileExists(Path(L"prog.exe")));

    boxes_.answers = {IDYES};
    Build(doc, IDM_RUN_COMPILE);
    EXPECT_FALSE(SciGetModify(EditorOf(doc)));
    EXPECT_EQ(ReadBytes(Path(L"prog.bas")), "' edited\r\nPrint 1\r\n");
    EXPECT_TRUE(FileExists(Path(L"prog.exe")));
}

TEST_F(CompileAndRunTest, EmbeddedResourceScriptIsRemovedOnlyAfterACleanBuild) {
    // The lines between the two markers are the resource script. The markers are Rem comments, so
    // the source still compiles as Basic.
    const std::string block = "Rem _BEGIN_RC_\r\n1 ICON \"app.ico\"\r\nRem _END_RC_\r\n";
    HWND good = OpenSource(L"good.bas", block + "Print 1\r\n");
    Build(good, IDM_RUN_COMPILE);
    std::string log = ReadBytes(Path(L"good.log"));
    EXPECT_NE(log.find("argument:     XXX_TEMP.RC\r\n"), npos) << log;
    EXPECT_NE(log.find("compiling rc: "), npos) << log;  // the compiler found the script
    EXPECT_TRUE(FileExists(Path(L"good.exe")));
    EXPECT_FALSE(FileExists(Path(L"XXX_TEMP.RC")));

    // The first document is still open, so the guard asks before this build and takes IDYES.
    boxes_.answers = {IDYES, IDOK};  // the compiler's report comes second
    HWND bad = OpenSource(L"bad.bas", block + "STANDIN_ERROR\r\n");
    Build(bad, IDM_RUN_COMPILE);
    // After a failed build the script stays on disk, holding the lines between the markers without
    // the markers, plus one more line break.
    EXPECT_EQ(ReadBytes(Path(L"XXX_TEMP.RC")), "1 ICON \"app.ico\"\r\n\r\n");
}

TEST_F(CompileAndRunTest, OutputNameDirectiveNamesTheProgramUnlessCommentedOut) {
    struct Case { const wchar_t* source; const char* directive; const wchar_t* built; const wchar_t* notBuilt; };
    // A directive is itself written behind Rem, so Rem does not disable it; a leading apostrophe
    // does, and the program then takes the source's name.
    const Case cases[] = {
        {L"named.bas", "Rem COMPIL_NAME = \"other.exe\"\r\n", L"other.exe", L"named.exe"},
        {L"commented.bas", "' COMPIL_NAME = \"ignored.exe\"\r\n", L"commented.exe", L"ignored.exe"},
    };
    for (const Case& c : cases) {
        // Set on each pass because the documents stay open: by the second pass there are two and
        // the guard asks.
        boxes_.answers = {IDYES};
        HWND doc = OpenSource(c.source, std::string(c.directive) + "Print 1\r\n");
        Build(doc, IDM_RUN_COMPILE_AND_RUN);
        // A record under this name shows that the renamed program was not only built but also the
        // one started.
        EXPECT_NE(RecordOf(Path(c.built)), "") << c.source;
        EXPECT_FALSE(FileExists(Path(c.notBuilt))) << c.source;
    }
}

TEST_F(CompileAndRunTest, EmptySelectedCompilerFallsBackToTheOtherWhichStaysSelected) {
    Application->SetQorWINPath("");
    Application->SetQorCCPath(WideToAnsi(StandinPath(L"fbc_standin.exe")));
    HWND doc = OpenSource(L"prog.bas", "Print 1\r\n");
    Build(doc, IDM_RUN_COMPILE);
    EXPECT_TRUE(FileExists(Path(L"prog.exe")));
    // The fallback changes the selection itself, not just the compiler of this one build, and the
    // status bar follows.
    EXPECT_EQ(Application->GetSelectedCompiler(), 2);
    EXPECT_EQ(StatusText(0), L" FB n\u00B02");
}

TEST_F(CompileAndRunTest, ExecuteRunsWithoutBuildingAndReportsAMissingProgram) {
    HWND doc = OpenSource(L"prog.bas", "Print 1\r\n");
    // No program exists yet. Execute must report that with the full path instead of compiling, so
    // no log appears either.
    Build(doc, IDM_RUN_EXECUTE);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"T1" + Path(L"prog.exe"));
    EXPECT_EQ(boxes_.asked[0].caption, L"T2");
    EXPECT_FALSE(FileExists(Path(L"prog.log")));

    ASSERT_TRUE(CopyFileW(StandinPath(L"recorder_standin.exe").c_str(), Path(L"prog.exe").c_str(), FALSE));
    Application->SetCommandLineSetting("exit=0");
    Build(doc, IDM_RUN_EXECUTE);
    EXPECT_NE(RecordOf(Path(L"prog.exe")).find("\r\narg=exit=0\r\n"), npos);
    EXPECT_FALSE(FileExists(Path(L"prog.log")));

    boxes_.asked.clear();
    // The directive makes the output a DLL, which cannot be started: Execute stays silent and does
    // not even report lib.dll as missing.
    HWND library = OpenSource(L"lib.bas", "Rem COMPIL_NAME = \"lib.dll\"\r\n");
    Build(library, IDM_RUN_EXECUTE);
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(CompileAndRunTest, GeneratedSourcesBuildThroughTheBatchFilesBesideThem) {
    std::string fbc = WideToAnsi(StandinPath(L"fbc_standin.exe"));
    // Generated sources are built by this batch file, not by a line made from the settings. It
    // logs to _compilelog.txt, yet the output is expected in CODEGEN_form.log, named after the
    // source.
    WriteBytes(Path(L"_compiletemp.bat"),
               "\"" + fbc + "\" -x \"CODEGEN_form.exe\" CODEGEN_form.bas -v > _compilelog.txt\r\n");
    HWND doc = OpenSource(L"CODEGEN_form.bas", "Print 1\r\n");
    Build(doc, IDM_RUN_COMPILE_AND_RUN);
    EXPECT_NE(RecordOf(Path(L"CODEGEN_form.exe")), "");
    EXPECT_NE(ReadBytes(Path(L"CODEGEN_form.log")).find("argument:     CODEGEN_form.bas\r\n"), npos);
    EXPECT_EQ(LastBuildOutput, AnsiPath(L"CODEGEN_form.exe"));

    Build(doc, IDM_RUN_COMPILE_DLL);
    std::string folder = WideToAnsi(folder_);
    // The first two characters of the folder, such as "C:", form a line of their own because CD
    // alone does not change the current drive in a batch file.
    EXPECT_EQ(ReadBytes(Path(L"_compile_Dll.bat")),
              folder.substr(0, 2) + "\r\nCD \"" + folder + "\"\r\n\"" + fbc +
                  "\" -x \"CODEGEN_form.dll\" -dll -export -Wl \"--kill-at --entry _DLLMAIN@12\" CODEGEN_form.bas"
                  " -v > _compile_Dll_log.txt\r\n");
    EXPECT_TRUE(FileExists(Path(L"CODEGEN_form.dll")));
    EXPECT_NE(ReadBytes(Path(L"CODEGEN_form.log")).find("argument:     -dll\r\n"), npos);
    EXPECT_EQ(LastBuildOutput, AnsiPath(L"CODEGEN_form.dll"));
    EXPECT_TRUE(boxes_.asked.empty());

    // Without its batch file a generated source cannot be built, and a message says so.
    DeleteFileW(Path(L"_compiletemp.bat").c_str());
    Build(doc, IDM_RUN_COMPILE);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"T175\r\n\r\n\r\nT176");
    EXPECT_EQ(boxes_.asked[0].caption, L"T174");
}

TEST_F(CompileAndRunTest, UntitledDocumentIsBuiltAndRunFromTheTemporaryFolder) {
    const std::wstring temp = TempFolder();
    // These files lie outside the test's own folder, so they are deleted before the run, lest an
    // older record or program satisfy the checks, and again after it.
    const std::wstring names[] = {L"Untitled7.bas", L"Untitled7.log", L"Untitled7.exe", L"Untitled7.exe.run.txt"};
    for (const std::wstring& name : names)
        DeleteFileW((temp + name).c_str());
    HWND doc = CreateEditorChild("Untitled7.bas");
    ASSERT_NE(doc, nullptr);
    SciAddText(EditorOf(doc), "Print 1\r\n");
    Build(doc, IDM_RUN_COMPILE_AND_RUN);
    std::string record = RecordOf(temp + L"Untitled7.exe");
    EXPECT_NE(record.find("folder=" + Utf8(temp.substr(0, temp.size() - 1)) + "\r\n"), npos) << record;
    EXPECT_EQ(ReadBytes(temp + L"Untitled7.bas"), "Print 1\r\n");
    // The build writes a copy to the temporary folder, but the document keeps its bare title and
    // so remains untitled.
    EXPECT_EQ(GetWindowTextString(doc), L"Untitled7.bas");
    EXPECT_TRUE(boxes_.asked.empty());
    for (const std::wstring& name : names)
        DeleteFileW((temp + name).c_str());
}

}  // namespace
