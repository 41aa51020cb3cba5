// Glue of the resource compile: the document saved, the folder entered, the command built by
// its rules and run through the pipe reader, the report shown.
#include "shell/build/resource_compile_glue.h"

#include "shell/documents/open_document.h"

#include "app/virn.h"
#include "framework/control_wrappers.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "app/command_ids.h"
#include "shell/build/compile_names.h"
#include "shell/documents/document_paths.h"
#include "app/message_box.h"
#include "shell/build/resource_compile.h"
#include "shell/build/resource_compile_command.h"
#include "shell/build/resource_compile_report.h"
#include "shell/documents/save_document.h"

namespace {

// A modified script is saved first, under the name it then has; false when that did not happen.
bool SaveScript(HWND frame, HWND editor, std::wstring& path) {
    if (!SciGetModify(editor))
        return true;
    if (SaveDocument(frame, editor, 0) == 0) {
        SetFocus(editor);
        return false;
    }
    HWND toolbar = Application->GetMainToolbar();
    if (ToolbarIsButtonEnabled(toolbar, IDM_FILE_SAVE))
        ToolbarDisableButton(toolbar, IDM_FILE_SAVE);
    UpdateWindow(toolbar);
    path = GetWindowTextString(GetParent(editor));
    return true;
}

void EnterFolderOf(const std::string& file) {
    std::string folder = SourceFolder(file);
    if (!folder.empty())
        SetCurrentDirectoryW(AnsiToWide(folder).c_str());
}

}  // namespace

void CompileResourceFile(HWND frame, HWND editor, const std::wstring& path) {
    CompileResourceFileWithin(frame, editor, path, kResourceCompileLimitMs);
}

// The compiler runs hidden for at most limitMs; a compiler that cannot start ends the command
// without a word, as the design has it.
void CompileResourceFileWithin(HWND frame, HWND editor, const std::wstring& path, DWORD limitMs) {
    if (path.empty() || !Application)
        return;
    std::wstring saved = path;
    if (editor && !SaveScript(frame, editor, saved))
        return;
    std::string script = ResourceFileForCompiler(WideToAnsi(saved));
    EnterFolderOf(script);
    int mode = Application->GetSelectedHeaders();
    ResourceCommand command = BuildResourceCommand(Application->GetRCPath(), mode, IncludeFoldersSetting(mode), script);
    if (command.status == ResourceCommandStatus::NoCompiler) {
        ShowMessage(frame, AnsiToWide(kNoResourceCompilerMessage), MB_ICONINFORMATION);
        return;
    }
    if (command.status == ResourceCommandStatus::NoInclude) {
        ShowMessage(frame, AnsiToWide(kNoIncludeMessage), MB_ICONINFORMATION);
        return;
    }
    UpdateWindow(editor);
    ResourceCompileRun run = RunResourceCompiler(AnsiToWide(command.line), limitMs);
    UpdateWindow(editor);
    if (!run.started)
        return;
    ShowMessage(frame, AnsiToWide(ResourceRunReport(run.output, run.stopped, run.exitCode, limitMs)),
                MB_ICONINFORMATION);
}
