// The compile pipeline's glue. The rules live in the portable build modules (options, names, the
// batch line, directives, the log); this file reads the settings and the document, saves, runs
// the batch file, hands the log over and starts the program.
//
// A build counts only when this build's compiler wrote this build's log: the old log goes before
// the batch runs, and a batch that never started or a compiler that left no log is a failed
// build that runs nothing, so an older program is never started as if it had just been built.
#include "shell/build/compile_and_run.h"

#include "app/language.h"
#include "app/paths.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "framework/control_wrappers.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "app/command_ids.h"
#include "shell/build/compile_batch.h"
#include "shell/build/compile_directives.h"
#include "shell/build/compile_files.h"
#include "shell/build/compile_names.h"
#include "shell/build/compile_options.h"
#include "shell/build/compile_plan.h"
#include "shell/build/compiler_output.h"
#include "shell/documents/document_file_io.h"
#include "shell/documents/document_window.h"
#include "app/message_box.h"
#include "framework/run_program.h"
#include "shell/documents/save_document.h"
#include "shell/bars/status_bar_text.h"

#include <optional>
#include <string_view>

std::string LastBuildOutput;

namespace {

constexpr DWORD kBatchSettleMs = 150;       // the interpreter lets go of its files a moment after it ends
constexpr DWORD kNoCompilerPauseMs = 3000;  // the status bar's note stays readable after the message
constexpr int kStatusCompilerPart = 0;
constexpr int kStatusNotePart = 4;
constexpr char kEntryAliasOption[] = " -m ribrib";
constexpr wchar_t kBatchNotRunText[] = L"The compile batch file could not be run (error ";

struct Source {
    std::wstring title;   // the document window's text
    std::string path;     // the title; for an untitled document the bare name of its copy
    std::string folder;   // with its separator; empty for the copy in the (current) temporary folder
    bool untitled = false;
};

struct BuildPlan {
    Source source;
    CompileOptions options;
    // From the directives of the editor's text
    ResourceRequest resource;
    BuildTarget target;
    bool traceLibrary = false;
    bool entryAlias = false;
    std::string compiler;
    std::string logName;
    bool generated = false;
};

std::wstring TempFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    DWORD n = GetTempPathW(MAX_PATH + 1, buffer);
    return std::wstring(buffer, n <= MAX_PATH ? n : 0);
}

std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

std::wstring InSourceFolder(const BuildPlan& p, std::string_view name) {
    return AnsiToWide(p.source.folder + std::string(name));
}

std::string FullPathOf(const std::string& path) {
    std::wstring wide = AnsiToWide(path);
    DWORD n = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return path;
    std::wstring full(n, L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), n, full.data(), nullptr));
    return WideToAnsi(full);
}

// The wait cursor while the build runs; at the end the arrow, the editor's focus unless the
// compiler log gave it to the error's document, and the temporary folder again after an
// untitled copy.
class BuildScope {
public:
    BuildScope(HWND editor, std::wstring folderAtEnd) : editor_(editor), folderAtEnd_(std::move(folderAtEnd)) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    }
    ~BuildScope() {
        if (editor_)
            SetFocus(editor_);
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        if (!folderAtEnd_.empty())
            SetCurrentDirectoryW(folderAtEnd_.c_str());
    }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    void LeaveFocus() noexcept { editor_ = nullptr; }

private:
    HWND editor_;
    std::wstring folderAtEnd_;
};

// The active document as a source to build: nothing when there is none or its untitled copy
// could not be written, and (after telling the user) when it is not a ".bas" file.
std::optional<Source> SourceToBuild(HWND frame, HWND editor, const std::wstring& tempFolder) {
    HWND document = MdiGetActive(Application->GetMdiClientWindow());
    Source s;
    s.title = document ? GetWindowTextString(document) : std::wstring();
    s.path = WideToAnsi(s.title);
    s.untitled = IsUntitledDocument(s.title);
    if (s.untitled) {
        SetCurrentDirectoryW(tempFolder.c_str());
        if (!SaveToTempFile(frame, editor, s.title))
            return std::nullopt;
    }
    if (s.path.empty())
        return std::nullopt;
    if (!IsBasicSource(s.path)) {
        ShowMessage(frame, UiTextWide(164), MB_ICONERROR, UiTextWide(163));
        return std::nullopt;
    }
    s.folder = SourceFolder(s.path);
    return s;
}

std::wstring SaveGuardText() {
    return UiTextWide(165) + L"\r\n" + UiTextWide(166) + L"\r\n\r\n" + UiTextWide(167) + L"\r\n" +
           UiTextWide(168) + L"\r\n\r\n\r\n" + UiTextWide(169);
}

// With several documents open the user agrees first, as every modified one is saved. A source
// still modified afterwards could not be saved (the save said why): the file on disk is not
// what the user sees, so it is not built. CountDocumentsProc counts document windows only.
bool SaveDocumentsForBuild(HWND frame, HWND editor, bool untitled) {
    DocumentCount = 0;
    EnumChildWindows(Application->GetMdiClientWindow(), CountDocumentsProc, 0);
    if (DocumentCount > 1 &&
        ShowMessage(frame, SaveGuardText(), MB_YESNO | MB_ICONEXCLAMATION, UiTextWide(170)) != IDYES)
        return false;
    SaveAllDocuments(frame);
    return untitled || !SciGetModify(editor);
}

void ReportNoCompiler(HWND frame) {
    Application->SetSelectedCompiler(0);
    Application->ShowStatusText(kStatusCompilerPart, UiTextWide(2));
    Application->ShowStatusText(kStatusNotePart, UiTextWide(171));
    ShowMessage(frame, UiTextWide(172) + L"\r\n\r\n\r\n" + UiTextWide(173), MB_ICONERROR, UiTextWide(174));
    Sleep(kNoCompilerPauseMs);
    Application->ShowStatusText(kStatusNotePart, L"");
}

// The compiler of the build after the selection check and the fallback to the other compiler,
// which stays selected from then on; nothing when the user has been told there is none.
std::optional<std::string> CompilerForBuild(HWND frame) {
    int selected = Application->GetSelectedCompiler();
    if (selected != 1 && selected != 2) {
        ShowMessage(frame, UiTextWide(179), MB_ICONINFORMATION, UiTextWide(2));
        return std::nullopt;
    }
    CompilerChoice choice = ChooseCompiler(selected, Application->GetQorWINPath(), Application->GetQorCCPath());
    if (choice.selected == 0) {
        ReportNoCompiler(frame);
        return std::nullopt;
    }
    if (choice.switched) {
        Application->SetSelectedCompiler(choice.selected);
        Application->ShowStatusText(kStatusCompilerPart, CompilerPartText(choice.selected));
    }
    return choice.path;
}

void ReportBatchNotRun(HWND frame, DWORD error) {
    ShowMessage(frame, kBatchNotRunText + std::to_wstring(error) + L").", MB_ICONERROR, UiTextWide(163));
}

void CopyTraceLibrary() {
    std::wstring name = AnsiToWide(kTraceLibraryName);
    CopyFileW(JoinPath(ProgramFolder(), name).c_str(), JoinPath(CurrentFolder(), name).c_str(), FALSE);
}

ProgramRun RunOrdinaryBuild(const BuildPlan& p, const std::wstring& tempFolder, bool library) {
    CompileCommand c;
    c.compiler = p.compiler;
    c.outputPath = p.target.outputPath;
    c.userOptions = p.options.user;
    if (library && p.entryAlias)
        c.userOptions += kEntryAliasOption;
    c.sourceName = SourceFileName(p.source.path);
    c.modeOptions = p.options.mode;
    c.resourcePart = p.resource.part;
    c.logName = p.logName;
    c.library = library;
    c.decorated = p.options.decorated;
    Application->SetCompilerLog(std::string());
    ProgramRun run = RunCompileBatch(tempFolder, CompileBatchLine(c));
    LastBuildOutput = p.target.outputPath;
    return run;
}

// The first line of "_compiletemp.bat"; nothing when it is missing (the user has been told).
std::optional<std::string> GeneratedBatchLine(HWND frame, const BuildPlan& p) {
    FileRead batch = ReadWholeFile(InSourceFolder(p, kGeneratedBatch), MissingFile::Fail);
    if (batch.error) {
        ShowMessage(frame, UiTextWide(175) + L"\r\n\r\n\r\n" + UiTextWide(176), MB_ICONERROR, UiTextWide(174));
        return std::nullopt;
    }
    return BatchFileLine(batch.bytes, 0);
}

// A generated batch writes its own log; the pipeline's log is a copy of it.
ProgramRun RunGeneratedBatch(const BuildPlan& p, std::string_view batchName, std::string_view logName) {
    std::wstring log = InSourceFolder(p, logName);
    DeleteFileW(log.c_str());
    Application->SetCompilerLog(std::string());
    ProgramRun run = StartProgram(Quoted(InSourceFolder(p, batchName)), SW_HIDE | kRunProgramWait);
    Sleep(kBatchSettleMs);
    CopyFileW(log.c_str(), InSourceFolder(p, p.logName).c_str(), FALSE);
    return run;
}

std::optional<ProgramRun> BuildGeneratedProgram(HWND frame, const BuildPlan& p) {
    std::optional<std::string> line = GeneratedBatchLine(frame, p);
    if (!line)
        return std::nullopt;
    ProgramRun run = RunGeneratedBatch(p, kGeneratedBatch, kGeneratedLog);
    LastBuildOutput = GeneratedProgramOutput(*line, p.source.folder);
    return run;
}

// "_compile_Dll.bat" is made once from the program's batch file and kept; the user may edit it.
std::optional<ProgramRun> BuildGeneratedLibrary(HWND frame, const BuildPlan& p) {
    std::wstring dllBatch = InSourceFolder(p, kGeneratedDllBatch);
    if (!RegularFileExists(dllBatch)) {
        std::optional<std::string> line = GeneratedBatchLine(frame, p);
        if (!line)
            return std::nullopt;
        std::string text = GeneratedLibraryBatch(*line, p.source.folder);
        if (!text.empty())
            (void)WriteWholeFile(dllBatch, text);  // unwritten, it cannot start: the build reports that
    }
    ProgramRun run = RunGeneratedBatch(p, kGeneratedDllBatch, kGeneratedDllLog);
    FileRead made = ReadWholeFile(dllBatch, MissingFile::Fail);
    LastBuildOutput = made.error ? std::string() : GeneratedLibraryOutput(BatchFileLine(made.bytes, 2), p.source.folder);
    return run;
}

std::optional<ProgramRun> RunBuild(HWND frame, const BuildPlan& p, const std::wstring& tempFolder, bool library) {
    if (!p.generated)
        return RunOrdinaryBuild(p, tempFolder, library);
    return library ? BuildGeneratedLibrary(frame, p) : BuildGeneratedProgram(frame, p);
}

// Builds and judges: 0 for a clean build, 1 for any other; nothing when a generated source
// lacks its batch file.
std::optional<int> Build(HWND frame, HWND editor, const BuildPlan& p, const std::wstring& tempFolder,
                         BuildScope& scope) {
    bool library = p.target.kind == "dll";
    if (p.traceLibrary)
        CopyTraceLibrary();
    UpdateWindow(editor);
    std::wstring script = InSourceFolder(p, kEmbeddedResourceName);
    if (p.resource.script)
        (void)WriteWholeFile(script, *p.resource.script);  // unwritten, the compiler reports it missing
    DeleteFileW(InSourceFolder(p, p.logName).c_str());
    std::optional<ProgramRun> run = RunBuild(frame, p, tempFolder, library);
    if (!run)
        return std::nullopt;
    if (Application->GetBeepOnCompletion() == 1)
        MessageBeep(0);
    int errors = 1;
    if (!run->started) {
        ReportBatchNotRun(frame, run->error);
    } else {
        errors = ProcessCompilerLog(frame, editor, p.source.path, p.source.title);
        if (errors != 0)
            scope.LeaveFocus();
    }
    if (errors == 0 && p.resource.script)
        DeleteFileW(script.c_str());
    return errors;
}

// The program a run starts: the build's output, or the one a generated source's batch names.
std::string ProgramToRun(const BuildPlan& p) {
    if (!p.generated)
        return p.target.outputPath;
    FileRead batch = ReadWholeFile(InSourceFolder(p, kGeneratedBatch), MissingFile::Fail);
    return batch.error ? std::string() : GeneratedProgramOutput(BatchFileLine(batch.bytes, 0), p.source.folder);
}

// Started by its full path: the file found is the file started, never a namesake in the
// editor's own folder, which CreateProcessW searches first.
void RunBuiltProgram(HWND frame, int command, const BuildPlan& p) {
    std::string program = ProgramToRun(p);
    if (program.empty())
        return;
    if (!IsRunnableProgram(program)) {
        if (command == IDM_RUN_EXECUTE)
            ShowMessage(frame, AnsiToWide(NotRunnableText(program, UiTextOf(177), UiTextOf(178))),
                        MB_ICONINFORMATION, UiTextWide(2));
        return;
    }
    std::string path = FullPathOf(program);
    if (!RegularFileExists(AnsiToWide(path))) {
        ShowMessage(frame, UiTextWide(1) + AnsiToWide(program), MB_ICONINFORMATION, UiTextWide(2));
        return;
    }
    (void)StartProgram(AnsiToWide(ProgramCommandLine(path, Application->GetCommandLineSetting())), SW_SHOWNORMAL);
}

}  // namespace

// Commands 3501 (build), 3502 (build and run), 3503 (build a library) and 3505 (run only).
void CompileAndRun(HWND frame, HWND editor, int command) {
    if (!Application || !editor)
        return;
    std::wstring tempFolder = TempFolder();
    std::optional<Source> source = SourceToBuild(frame, editor, tempFolder);
    if (!source)
        return;
    BuildPlan p;
    p.source = *source;
    bool builds = command != IDM_RUN_EXECUTE;
    if (builds) {
        p.options = ResolveCompileOptions(Application->GetCommandLineSetting(),
                                          ModeOptions(Application->GetSelectedHeaders(), Application->GetZELIncPath2(),
                                                      Application->GetTypeLibBrowserPath()));
        if (!SaveDocumentsForBuild(frame, editor, p.source.untitled))
            return;
    }
    // Read where the component keeps the text, all at once: a source too big for a copy builds.
    std::optional<std::string_view> text = SciTextView(editor);
    if (!text) {
        ShowMessage(frame, FileErrorText(2, ERROR_NOT_ENOUGH_MEMORY, 260) + L"\r\n" + p.source.title,
                    MB_ICONERROR, UiTextWide(261));
        return;
    }
    if (builds)
        p.resource = ResourceFromSource(*text);
    p.target = TargetFromSource(*text, p.source.path, command == IDM_RUN_COMPILE_DLL ? "dll" : "exe");
    p.traceLibrary = WantsTraceLibrary(*text);
    p.entryAlias = EntryPointHasAlias(*text);
    UpdateWindow(Application->GetMainToolbar());
    BuildScope scope(editor, p.source.untitled ? tempFolder : std::wstring());
    if (!p.source.folder.empty())
        SetCurrentDirectoryW(AnsiToWide(p.source.folder).c_str());

    std::optional<std::string> compiler = CompilerForBuild(frame);
    if (!compiler)
        return;
    p.compiler = *compiler;
    p.logName = CompilerLogName(p.source.path);
    p.generated = IsGeneratedSource(SourceFileName(p.source.path));

    int errors = 0;
    if (builds) {
        std::optional<int> judged = Build(frame, editor, p, tempFolder, scope);
        if (!judged)
            return;
        errors = *judged;
    }
    if (RunsAfterBuild(command, p.target.kind == "dll", errors != 0))
        RunBuiltProgram(frame, command, p);
}
