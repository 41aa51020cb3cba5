// Wine's menu bar shows a maximised document's own system menu at its left end and posts the
// chosen item to the frame as WM_SYSCOMMAND, the message of the frame's own system menu, so that
// Close would close the editor and Restore would do nothing. The menu loop tells the two apart:
// its command is posted before the loop ends, and the pop-up shown last is the one chosen from.
#include "shell/frame/document_system_menu.h"

#include "framework/win32_helpers.h"
#include "shell/frame/ids.h"

namespace {

// The document whose system menu the running menu loop showed last; null for any other menu.
HWND menuDocument = nullptr;

}  // namespace

// On WM_INITMENUPOPUP. The frame's own system menu comes with the flag set; the document's, as a
// pop-up of the menu bar, without.
void NoteMenuPopup(HWND frame, HMENU popup, bool frameSystemMenu) {
    if (frameSystemMenu) {
        menuDocument = nullptr;
        return;
    }
    HWND document = MdiGetActive(GetDlgItem(frame, IDC_MDI_CLIENT));
    if (document && popup == GetSystemMenu(document, FALSE))
        menuDocument = document;
}

// On WM_EXITMENULOOP: the command waiting in the queue goes to the document instead, which carries
// it out as a command of its own system menu (Close with the save question).
void HandDocumentSystemCommandOn(HWND frame) {
    HWND document = menuDocument;
    menuDocument = nullptr;
    MSG command = {};
    if (document && PeekMessageW(&command, frame, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE) &&
        IsWindow(document))
        PostMessageW(document, WM_SYSCOMMAND, command.wParam, command.lParam);
}
