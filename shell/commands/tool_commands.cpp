// Programs are started by path in double quotes and never waited for, except Velmar, whose exit
// code 254 asks for the clipboard to be pasted. A missing sibling or an empty setting does
// nothing and shows nothing.
#include "shell/commands/tool_commands.h"

#include "app/paths.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "framework/control_wrappers.h"
#include "framework/file_io.h"
#include "framework/help_calls.h"
#include "framework/run_program.h"
#include "framework/sci_interface.h"
#include "framework/shell_dialogs.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/commands/command_dispatch_handlers.h"
#include "app/command_ids.h"
#include "shell/commands/tool_command_rules.h"
#include "shell/build/compiler_output.h"
#include "shell/bars/status_bar_text.h"

#include <iterator>
#include <vector>

namespace {

// Tells how a row's target is found and whether it is tested first. A Sibling is looked up below
// the program folder and must exist as a file. The other three kinds give a name or path that is
// only tested for being empty.
enum class Source { Sibling, Accessory, Environment, Setting };

struct ProgramRow {
    int id;
    Source source;
    const wchar_t* name;  // relative path, accessory or environment variable
    // A pointer to the VIRN getter that returns the path. StartProgramOfRow calls it for Setting
    // rows without a null test, so each such row must supply one; the other rows leave it null and
    // use name instead.
    std::string (VIRN::*setting)() = nullptr;
};

// StartListedProgram takes the first row whose id matches, so an id repeated further down would
// never be reached.
const ProgramRow kPrograms[] = {
    {IDM_FILE_COMMAND_PROMPT, Source::Environment, L"COMSPEC"},
    {IDM_EDIT_CHARACTER_MAP, Source::Accessory, L"CharMap.exe"},
    {IDM_TOOLS_NOTEPAD, Source::Accessory, L"Notepad.exe"},
    {IDM_TOOLS_PAINT, Source::Accessory, L"mspaint.exe"},
    {IDM_TOOLS_MANAGER, Source::Sibling, L"VIRN_TOOLS\\VIRN_TOOLS.EXE"},
    {IDM_TOOLS_CODEKEEPER, Source::Sibling, L"VIRN_CODEKEEPER\\VIRN_CODEKEEPER.EXE"},
    {IDM_TOOLS_MACROS_EDITOR, Source::Sibling, L"VIRN_KBDMACROS\\VIRN_KBDMACROS.EXE"},
    {IDM_TOOLS_CODETIPS_EDITOR, Source::Sibling, L"VIRN_CODETIPS\\VIRN_CODETIPS.EXE"},
    {IDM_TOOLS_BACKUP_MANAGER, Source::Sibling, L"VIRN_BACKUPMGR\\VIRN_BACKUPMGR.exe"},
    {IDM_TOOLS_VISUAL_DESIGNER, Source::Setting, nullptr, &VIRN::GetVisualDesignerPath},
    {IDM_TOOLS_ICON_EDITOR, Source::Setting, nullptr, &VIRN::GetIconEditorPath},
    {IDM_TOOLS_IMAGE_EDITOR, Source::Setting, nullptr, &VIRN::GetImageEditorPath},
};

// The order matters: the values 0 and 1 are passed to ShowStatusText as the part to write.
enum StatusPart { StatusPartCompiler, StatusPartMode };

std::wstring EnvironmentValue(const wchar_t* name) {
    // Windows limits a variable to 32767 characters, so one more for the closing null holds the
    // longest value.
    std::vector<wchar_t> value(32768);
    DWORD n = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    // On success n leaves out the closing null: C:\Windows\system32\cmd.exe gives 27. An unset
    // variable gives 0 and so an empty string. A buffer that is too small would give the needed
    // size, which fails the test and also ends as empty.
    return n < value.size() ? std::wstring(value.data(), n) : std::wstring();
}

// Has no file test, unlike StartIfPresent, because a bare name such as Notepad.exe carries no
// folder to look in. The empty test stops an unset COMSPEC or a blank setting here.
void StartNamed(const std::wstring& path) {
    if (!path.empty())
        RunProgram(ProgramCommandLine(path), SW_SHOWNORMAL);
}

void StartProgramOfRow(const ProgramRow& row) {
    switch (row.source) {
    case Source::Sibling: StartIfPresent(InProgramFolder(row.name)); break;
    case Source::Accessory: StartNamed(row.name); break;
    case Source::Environment: StartNamed(EnvironmentValue(row.name)); break;
    case Source::Setting: StartNamed(AnsiToWide((Application->*row.setting)())); break;
    }
}

void ExploreCurrentFolder() {
    CallShellExecute(nullptr, L"explore", CurrentFolder(), L"", L"", SW_SHOWNORMAL);
}

}  // namespace

std::wstring InProgramFolder(const std::wstring& relativePath) { return JoinPath(ProgramFolder(), relativePath); }

void StartIfPresent(const std::wstring& path) {
    if (RegularFileExists(path))
        RunProgram(ProgramCommandLine(path), SW_SHOWNORMAL);
}

// The caption of the active document window; "" without one.
std::wstring ActiveDocumentCaption() {
    HWND client = Application->GetMdiClientWindow();
    HWND active = client ? MdiGetActive(client) : nullptr;
    return active ? GetWindowTextString(active) : std::wstring();
}

// True means that the id is in the table, not that a program started: a missing sibling or an
// empty setting still returns true.
bool StartListedProgram(const CommandCall& call) {
    for (const ProgramRow& row : kPrograms) {
        if (row.id == call.id) {
            StartProgramOfRow(row);
            return true;
        }
    }
    return false;
}

// A running calculator is brought forward instead of starting another.
void StartCalculator(const CommandCall&) {
    // The search goes by window class; the null title matches whatever the caption says.
    HWND calculator = FindWindowW(L"SciCalc", nullptr);
    if (!calculator) {
        StartNamed(L"CALC.EXE");
        return;
    }
    // SW_RESTORE brings a maximized window back to normal size as well as a minimized one; a
    // window already at normal size skips this step.
    if (IsIconic(calculator) || IsZoomed(calculator))
        ShowWindow(calculator, SW_RESTORE);
    SetForegroundWindow(calculator);
}

// The editor waits for Velmar without limit: the user closes it.
void StartVelmar(const CommandCall&) {
    std::wstring path = InProgramFolder(L"Velmar\\Velmar.exe");
    if (!RegularFileExists(path))
        return;
    // The wait flag is combined with the show command in one argument, and the result is then
    // Velmar's exit code, tested below.
    DWORD code = RunProgram(ProgramCommandLine(path), SW_SHOWNORMAL | kRunProgramWait);
    Sleep(250);
    if (code != kPasteClipboardExitCode)
        return;
    // The active editor is fetched after the wait, so the paste goes to the one active now, not to
    // one remembered from before Velmar ran.
    if (HWND editor = Application->GetActiveEditor())
        SciPaste(editor);
    Refresh();
}

// The tool's configuration is written once, when it has none.
void FindInFiles(const CommandCall&) {
    std::wstring tool = InProgramFolder(L"VIRN_TOOLS\\Tarvik.Exe");
    if (!RegularFileExists(tool))
        return;
    std::wstring ini = InProgramFolder(L"VIRN_TOOLS\\Tarvik.ini");
    // An existing file is left alone, which keeps the user's own settings. The empty second part
    // asks JoinPath for a closing backslash, since TarvikIniFileText puts the folder directly
    // before VIRN_FB.EXE.
    if (!RegularFileExists(ini))
        WriteWholeFileBytes(ini, TarvikIniFileText(WideToAnsi(JoinPath(ProgramFolder(), L""))));
    RunProgram(ProgramCommandLine(tool), SW_SHOWNORMAL);
}

// An untitled document is explored in the current folder, and only when its copy is there;
// any other document's folder becomes the current folder first (a drive's root with its
// backslash, as for the user tools).
void ExploreDocumentFolder(const CommandCall&) {
    std::wstring caption = ActiveDocumentCaption();
    if (IsUntitledDocument(caption)) {
        if (RegularFileExists(JoinPath(CurrentFolder(), caption)))
            ExploreCurrentFolder();
        return;
    }
    SetCurrentDirectoryW(FolderOfFile(caption).c_str());
    ExploreCurrentFolder();
}

void SearchWithWindows(const CommandCall&) {
    CallShellExecute(nullptr, L"find", CurrentFolder(), L"", L"", SW_SHOWNORMAL);
}

void ShowActiveFileProperties(const CommandCall& call) {
    if (Application->GetMdiClientWindow())
        ShowFileProperties(call.frame, ActiveDocumentCaption(), true);
}

void ShowSystemInformation(const CommandCall& call) { LaunchSystemInformation(call.frame, true); }

void ShowShellRunDialog(const CommandCall& call) { ShowRunDialog(call.frame, nullptr, L"", L"", L"", 0); }

void ShowLastCompilerOutput(const CommandCall& call) {
    const std::string& log = Application->GetCompilerLog();
    if (!log.empty())
        ShowCompilerOutput(call.frame, log);
}

// 3919 to 3922 select the headers 1 to 4.
void SelectCompileMode(const CommandCall& call) {
    // The ids must stay consecutive and in header order: 3921 - 3919 + 1 gives 3.
    int headers = call.id - IDM_COMPILE_MODE_GUI + 1;
    Application->SetSelectedHeaders(headers);
    Application->ShowStatusText(StatusPartMode, AnsiToWide(ModePartText(headers)));
}

void SwitchCompiler(const CommandCall&) {
    // Compiler 2 becomes 1 and any other value becomes 2, so the result is 1 or 2 whatever was
    // stored before.
    int compiler = SwitchedCompiler(Application->GetSelectedCompiler());
    Application->SetSelectedCompiler(compiler);
    Application->ShowStatusText(StatusPartCompiler, CompilerPartText(compiler));
}
