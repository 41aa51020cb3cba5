// Stand-ins for the features not built yet: each does nothing, or (the command dispatch) only
// what keeps the frame usable.
#include "shell/frame_parts.h"

#include "shell/about_box.h"
#include "shell/command_ids.h"

void RebuildRecentFilesMenu() {}

void SaveFileSet() {}
void SaveWindowPlacement(HWND) {}

// The tools, documentation and help commands are not built yet; only the about box is.
bool DispatchToolsAndHelpCommand(HWND frame, WPARAM wParam, LPARAM) {
    if (LOWORD(wParam) == IDM_HELP_ABOUT) {
        ShowAbout(frame);
        return true;
    }
    return false;
}

void ShowTemplatesPopup(HWND, int, int) {}
void ShowRecentFilesPopup(HWND, int, int) {}

void HandleFindReplaceMessage(HWND) {}
void ResetProcedureCombo(HWND) {}

std::string WordAtPosition(HWND, int) { return std::string(); }
