// The rows of the tools and help commands. Every row is handled and answers 0; ids without a
// row (the faces of the drop-down buttons among them) take the default route.
#include "shell/commands/command_dispatch_tools.h"

#include "app/virn.h"
#include "framework/win32_helpers.h"
#include "shell/frame/about_box.h"
#include "app/command_ids.h"
#include "shell/commands/help_commands.h"
#include "shell/help/context_help.h"
#include "shell/commands/tool_commands.h"

namespace {

// A row for each id of a range handled alike; the documentation and tool items run to the end
// of their id blocks, and a number without a menu item finds no record.
void StartListed(const CommandCall& call) { (void)StartListedProgram(call); }
void Nothing(const CommandCall&) {}
void About(const CommandCall& call) { ShowAbout(call.frame); }
void ContextHelp(const CommandCall& call) { ShowContextHelp(call.frame); }
void SdkHelp(const CommandCall& call) { ShowSdkHelp(call.frame, std::string()); }
void OpenFileAtCaret(const CommandCall&) {
    HWND client = Application->GetMdiClientWindow();
    if (HWND document = client ? MdiGetActive(client) : nullptr)
        SendMessageW(document, WM_COMMAND, IDM_CONTEXT_OPEN_FILE_AT_CARET, 0);
}

FrameCommandRow Row(int id, CommandHandler handler) { return {id, id, handler, 0}; }

std::vector<FrameCommandRow> BuildRows() {
    return {
        // Programs
        Row(IDM_FILE_COMMAND_PROMPT, StartListed),
        Row(IDM_FILE_PROPERTIES, ShowActiveFileProperties),
        Row(IDM_FILE_SYSTEM_INFORMATION, ShowSystemInformation),
        Row(IDM_EDIT_CHARACTER_MAP, StartListed),
        Row(IDM_TOOLS_NOTEPAD, StartListed),
        Row(IDM_TOOLS_PAINT, StartListed),
        Row(IDM_TOOLS_CALCULATOR, StartCalculator),
        Row(IDM_RUN_SHELL_RUN_DIALOG, ShowShellRunDialog),
        Row(IDM_SEARCH_EXPLORE_FOLDER, ExploreDocumentFolder),
        Row(IDM_SEARCH_WINDOWS_SEARCH, SearchWithWindows),
        Row(IDM_SEARCH_FIND_IN_FILES, FindInFiles),
        Row(IDM_TOOLS_MANAGER, StartListed),
        Row(IDM_TOOLS_CODEKEEPER, StartListed),
        Row(IDM_TOOLS_MACROS_EDITOR, StartListed),
        Row(IDM_TOOLS_CODETIPS_EDITOR, StartListed),
        Row(IDM_TOOLS_BACKUP_MANAGER, StartListed),
        Row(IDM_TOOLS_VELMAR, StartVelmar),
        Row(IDM_TOOLS_F7, Nothing),
        Row(IDM_TOOLS_VISUAL_DESIGNER, StartListed),
        Row(IDM_TOOLS_ICON_EDITOR, StartListed),
        Row(IDM_TOOLS_IMAGE_EDITOR, StartListed),
        Row(IDM_TOOLS_COMPILER_OUTPUT, ShowLastCompilerOutput),

        // Compile mode and compiler
        {IDM_COMPILE_MODE_GUI, IDM_COMPILE_MODE_PARAM2, SelectCompileMode, 0},
        Row(IDM_COMPILE_SWITCH_COMPILER, SwitchCompiler),

        // Help
        Row(IDM_HELP_CONTEXT, ContextHelp),
        Row(IDM_HELP_ABOUT, About),
        Row(IDM_HELP_EDITOR_HELP, ShowEditorHelp),
        {IDM_HELP_COMPILER_CONTENTS, IDM_HELP_COMPILER_SEARCH, ShowCompilerHelp, 0},
        {IDM_HELP_COMPILER1_HELP, IDM_HELP_COMPILER2_HELP, ShowCompilerHelp, 0},
        Row(IDM_HELP_WIN32_API, SdkHelp),
        {IDM_HELP_WEB_FREEBASIC_FORUM, IDM_HELP_WEB_CODE_SEARCH, OpenWebPage, 0},

        // Items of the tools database, and the document window's own command
        {IDM_DOCUMENTATION_ITEM_BASE + 1, IDM_DOCUMENTATION_ITEM_BASE + kToolMenuItemBlock, OpenDocumentationItem, 0},
        {IDM_TOOL_ITEM_BASE + 1, IDM_TOOL_ITEM_BASE + kToolMenuItemBlock, RunUserTool, 0},
        Row(IDM_CONTEXT_OPEN_FILE_AT_CARET, OpenFileAtCaret),
    };
}

}  // namespace

const std::vector<FrameCommandRow>& ToolCommandRows() {
    static const std::vector<FrameCommandRow> rows = BuildRows();
    return rows;
}

const FrameCommandRow* FindToolCommandRow(int id) { return FindCommandRowIn(ToolCommandRows(), id); }

// True when the command has a row; it is then carried out and answered with 0.
bool DispatchToolsAndHelpCommand(HWND frame, WPARAM wParam, LPARAM lParam) {
    int id = LOWORD(wParam);
    const FrameCommandRow* row = FindToolCommandRow(id);
    if (!row || !Application)
        return false;
    row->handler(CommandCall{frame, Application->GetActiveEditor(), id, wParam, lParam});
    return true;
}
