// Help files by their ending (".HLP" to WinHelp, ".CHM" to HTML Help), web pages through the
// shell, and the records of the tools database behind the Tools and Documentation items.
#include "shell/commands/help_commands.h"

#include "app/paths.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "framework/help_calls.h"
#include "framework/run_program.h"
#include "framework/text_convert.h"
#include "framework/tool_record.h"
#include "framework/win32_helpers.h"
#include "app/command_ids.h"
#include "shell/commands/tool_command_rules.h"
#include "shell/commands/tool_commands.h"
#include "shell/commands/tool_menu_keys.h"
#include "shell/bars/main_menu.h"
#include "trm/trm.h"

#include <htmlhelp.h>

#include <iterator>
#include <optional>

namespace {

// Which setting names the help file: 1 QorWinHelpPath, 2 QorCCHelpPath, 0 by the selected compiler.
struct HelpRow {
    int id;
    int setting;
    UINT winHelpCommand;
    UINT htmlHelpCommand;
};

const HelpRow kHelpRows[] = {
    {IDM_HELP_COMPILER1_HELP, 1, HELP_FINDER, HH_DISPLAY_TOPIC},
    {IDM_HELP_COMPILER2_HELP, 2, HELP_FINDER, HH_DISPLAY_TOPIC},
    {IDM_HELP_COMPILER_CONTENTS, 0, HELP_CONTENTS, HH_DISPLAY_TOC},
    {IDM_HELP_COMPILER_INDEX, 0, HELP_CONTENTS, HH_DISPLAY_INDEX},
    {IDM_HELP_COMPILER_SEARCH, 0, HELP_FINDER, HH_DISPLAY_SEARCH},
};

struct WebPage {
    int id;
    const wchar_t* address;
};

const WebPage kWebPages[] = {
    {IDM_HELP_WEB_FREEBASIC_FORUM, L"https://www.freebasic.net/forum/"},
    {IDM_HELP_WEB_MSDN, L"https://learn.microsoft.com/"},
    {IDM_HELP_WEB_SEARCH, L"https://www.google.com/"},
    {IDM_HELP_WEB_CODE_SEARCH, L"https://cs.opensource.google/"},
};

std::string HelpFileOf(const HelpRow& row) {
    int setting = row.setting ? row.setting : (Application->GetSelectedCompiler() == 1 ? 1 : 2);
    return setting == 1 ? Application->GetQorWinHelpPath() : Application->GetQorCCHelpPath();
}

// The record of a Tools or Documentation item, read with the database opened for this lookup.
std::optional<ToolFields> ToolOfCommand(int command) {
    std::optional<std::string> key = ToolMenuKey(command);
    if (!key)
        return std::nullopt;
    int handle = trm_Open(ToolsDatabasePath(ProgramFolder()).c_str(), 1);
    if (handle <= 0)
        return std::nullopt;
    char buffer[kToolRecordSize];
    int capacity = static_cast<int>(kToolRecordSize);
    int length = trm_GetEqual(handle, 1, key->data(), static_cast<int>(key->size()), buffer, capacity);
    trm_Close(handle);
    if (length <= 0)
        return std::nullopt;
    return ReadToolRecord(std::string_view(buffer, static_cast<size_t>(length < capacity ? length : capacity)));
}
}  // namespace

void ShowEditorHelp(const CommandCall&) {
    std::wstring file = InProgramFolder(L"VIRN_FB.CHM");
    if (RegularFileExists(file))
        CallHtmlHelp(nullptr, file, HH_DISPLAY_TOPIC, 0);
}

// Any ending but ".HLP" and ".CHM" does nothing.
void ShowCompilerHelp(const CommandCall& call) {
    for (const HelpRow& row : kHelpRows) {
        if (row.id != call.id)
            continue;
        std::string file = HelpFileOf(row);
        HH_FTS_QUERY query = {};
        query.cbStruct = sizeof(query);
        DWORD_PTR data = row.htmlHelpCommand == HH_DISPLAY_SEARCH ? reinterpret_cast<DWORD_PTR>(&query) : 0;
        switch (HelpFileKindOf(file)) {
        case HelpFileKind::Hlp: CallWinHelp(call.frame, AnsiToWide(file), row.winHelpCommand, 0); break;
        case HelpFileKind::Chm: CallHtmlHelp(nullptr, AnsiToWide(file), row.htmlHelpCommand, data); break;
        case HelpFileKind::None: break;
        }
    }
}

void OpenWebPage(const CommandCall& call) {
    for (const WebPage& page : kWebPages)
        if (page.id == call.id)
            CallShellExecute(nullptr, L"open", page.address, L"", L"", SW_SHOWNORMAL);
}

// ".CHM" opens in HTML Help without the arguments, ".PDF" through the shell with them.
void OpenDocumentationItem(const CommandCall& call) {
    std::optional<ToolFields> tool = ToolOfCommand(call.id);
    if (!tool || tool->path.empty())
        return;
    std::wstring path = AnsiToWide(tool->path);
    if (EndsWithUpperCased(tool->path, ".CHM"))
        CallHtmlHelp(nullptr, path, HH_DISPLAY_TOPIC, 0);
    else if (EndsWithUpperCased(tool->path, ".PDF"))
        CallShellExecute(nullptr, L"open", path, AnsiToWide(tool->arguments), L"", SW_SHOWNORMAL);
}

// The tool starts in its own folder; afterwards the folder above the program folder is current.
void RunUserTool(const CommandCall& call) {
    std::optional<ToolFields> tool = ToolOfCommand(call.id);
    if (!tool || tool->path.empty() || EndsWithUpperCased(tool->path, ".CHM"))
        return;
    std::wstring path = AnsiToWide(tool->path);
    SetCurrentDirectoryW(FolderOfFile(path).c_str());
    RunProgram(ProgramCommandLine(path, AnsiToWide(tool->arguments)), SW_SHOWNORMAL);
    SetCurrentDirectoryW(FolderOfFile(ProgramFolder()).c_str());
}
