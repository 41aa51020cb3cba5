// A help file goes to HTML Help, a program is started in its own folder (and the tools manager
// closes), anything else is opened by the shell.
#include "toolsmgr/tools_run.h"

#include "app/paths.h"
#include "app/program_folder.h"
#include "framework/help_calls.h"
#include "framework/run_program.h"
#include "framework/shell_dialogs.h"
#include "framework/text_convert.h"
#include "framework/tool_record.h"
#include "toolsmgr/tools_database.h"
#include "toolsmgr/tools_texts.h"

#include <commdlg.h>
#include <htmlhelp.h>

#include <vector>

std::wstring ToolsManagerFolder;
std::wstring LastBrowseFolder;

namespace {

constexpr DWORD kBrowseFlags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;

// The program is started from its own folder; the current folder is then the tools manager's
// parent folder whether it started or not.
void StartToolProgram(HWND window, const std::wstring& path, const std::wstring& arguments) {
    std::wstring parent = FolderOfFile(ToolsManagerFolder);
    SetCurrentDirectoryW(FolderOfFile(path).c_str());
    ProgramRun run = StartProgram(ProgramCommandLine(path, arguments), SW_SHOWNORMAL);
    if (run.started)
        PostMessageW(window, WM_CLOSE, 0, 0);
    SetCurrentDirectoryW(parent.c_str());
}

std::wstring SearchedFolderOf(const std::wstring& file) {
    std::vector<wchar_t> found(MAX_PATH * 4);
    wchar_t* namePart = nullptr;
    DWORD n = SearchPathW(nullptr, file.c_str(), nullptr, static_cast<DWORD>(found.size()), found.data(), &namePart);
    if (n == 0 || n >= found.size())
        return std::wstring();
    return FolderOfFile(std::wstring(found.data(), n));
}

}  // namespace

void RunSelectedTool(HWND window) {
    std::optional<std::string> record = FindSelectedToolRecord(window);
    if (!record)
        return;
    ToolFields tool = ReadToolRecord(*record);
    std::wstring path = AnsiToWide(tool.path);
    std::wstring arguments = AnsiToWide(tool.arguments);
    switch (ToolKindOf(tool.path)) {
    case ToolKind::Help: CallHtmlHelp(nullptr, path, HH_DISPLAY_TOPIC, 0); break;
    case ToolKind::Program: StartToolProgram(window, path, arguments); break;
    case ToolKind::Document: CallShellExecute(nullptr, L"open", path, arguments, L"", SW_SHOWNORMAL); break;
    }
}

// "" when the dialog was cancelled; the next dialog opens in the chosen file's folder.
std::wstring BrowseForToolFile(HWND window) {
    if (LastBrowseFolder.empty())
        LastBrowseFolder = CurrentFolder();
    std::wstring filter = ToolTextWide(224) + ToolTextWide(226) + ToolTextWide(503) + ToolTextWide(225);
    std::wstring file = L"*.EXE;*.CHM;*.PDF";
    DWORD flags = kBrowseFlags;
    BOOL chosen = ChooseOpenFile(window, L"", file, LastBrowseFolder, filter, L"EXE", flags, 0);
    std::wstring result = chosen ? file : std::wstring();
    LastBrowseFolder = chosen ? SearchedFolderOf(file) : std::wstring();
    return result;
}
