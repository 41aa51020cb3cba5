// Stand-ins for the features not built yet. The builders make nothing, so the frame shows only
// its MDI client; the document functions do the least that keeps a document observable: opening
// makes a window holding the file's bytes, and the tab helpers keep the open-documents list.
#include "shell/frame_parts.h"

#include "app/virn.h"
#include "editing/procedure_bounds.h"
#include "framework/control_wrappers.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/about_box.h"
#include "shell/command_ids.h"
#include "shell/document_text.h"
#include "shell/document_window.h"

#include <shellapi.h>

#include <fstream>
#include <iterator>

void RebuildRecentFilesMenu() {}

void SaveFileSet() {}
void SaveWindowPlacement(HWND) {}

// Only the commands that end the editor or name it, so that Escape and Exit still close.
bool DispatchFrameCommand(HWND frame, WPARAM wParam, LPARAM) {
    int id = LOWORD(wParam);
    if ((id == IDCANCEL && HIWORD(wParam) == 0) || id == IDM_FILE_EXIT) {
        SendMessageW(frame, WM_CLOSE, 0, 0);
        return true;
    }
    if (id == IDM_HELP_ABOUT) {
        ShowAbout(frame);
        return true;
    }
    return false;
}

void ShowTemplatesPopup(HWND, int, int) {}
void ShowRecentFilesPopup(HWND, int, int) {}

void HandleFindReplaceMessage(HWND) {}
void ResetProcedureCombo(HWND) {}

void ConfigureEditor(HWND, const std::string&) {}
LRESULT OnEditorNotify(HWND, WPARAM, LPARAM) { return 0; }
std::string WordAtPosition(HWND, int) { return std::string(); }
