// The tools, documentation and help commands are not built yet; only the about box is.
#include "shell/commands/pending_tools_commands.h"

#include "app/command_ids.h"
#include "shell/frame/about_box.h"

bool DispatchToolsAndHelpCommand(HWND frame, WPARAM wParam, LPARAM) {
    if (LOWORD(wParam) == IDM_HELP_ABOUT) {
        ShowAbout(frame);
        return true;
    }
    return false;
}
