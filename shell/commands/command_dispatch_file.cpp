// Handlers of the File and Window commands: new, open, save, print, close, reload, the document
// folder, recent files, and the arrangement of the document windows.
#include "app/paths.h"
#include "app/virn.h"
#include "framework/control_wrappers.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/commands/command_dispatch_handlers.h"
#include "shell/commands/command_dispatch_text.h"
#include "app/command_ids.h"
#include "shell/commands/command_states.h"
#include "shell/bars/document_tabs.h"
#include "shell/bars/status_bar.h"
#include "shell/documents/open_document.h"
#include "shell/documents/save_document.h"
#include "editing/procedure_combo.h"
#include "shell/export/print_preview.h"
#include "shell/export/xhtml_export.h"
#include "shell/bars/recent_files_menu.h"
#include "shell/documents/document_window.h"

#include <string>

namespace {

HWND ActiveDocument(HWND frame) {
    HWND client = MdiClientOfFrame(frame);
    return client ? MdiGetActive(client) : nullptr;
}

std::wstring ActiveCaption(HWND frame) {
    HWND document = ActiveDocument(frame);
    return document ? GetWindowTextString(document) : std::wstring();
}


}  // namespace

void NewDocument(const CommandCall&) {
    std::string name = "Untitled" + std::to_string(Application->NextUntitledNumber()) + ".bas";
    HWND document = CreateEditorChild(name);
    ResetProcedureCombo(Application->GetProcedureCombo());
    if (document)
        ShowWindow(document, SW_SHOW);
}

void OpenDocuments(const CommandCall& call) { OpenFilesDialog(call.frame); }

void SaveActiveDocument(const CommandCall& call) {
    SaveDocument(call.frame, call.editor, call.id == IDM_FILE_SAVE_AS ? 1 : 0);
}

void SaveEveryDocument(const CommandCall& call) {
    SaveAllDocuments(call.frame);
    UpdateCommandStates();
}

void PrintActiveDocument(const CommandCall& call) {
    std::string page = ExportDocumentToXhtml(0, 1);
    if (!page.empty())
        ShowHtmlPrintPreview(call.frame, page);
}

void CloseActiveDocument(const CommandCall& call) {
    HWND document = ActiveDocument(call.frame);
    if (document && !CloseDocument(document))
        return;
    ShowAfterClosing(MdiClientOfFrame(call.frame));
}

void CloseEveryDocument(const CommandCall& call) {
    HWND client = MdiClientOfFrame(call.frame);
    if (client)
        EnumChildWindows(client, CloseDocumentProc, 0);
    ShowAfterClosing(client);
}

void ReloadActiveDocument(const CommandCall& call) {
    std::wstring caption = ActiveCaption(call.frame);
    if (IsReloadable(caption))
        OpenDocumentFile(caption);
}

void CloseFrame(const CommandCall& call) { SendMessageW(call.frame, WM_CLOSE, 0, 0); }

// A document in a drive's root makes the root current, not the drive's current folder.
void ChangeToDocumentFolder(const CommandCall& call) {
    std::wstring folder = FolderOfFile(ActiveCaption(call.frame));
    if (!folder.empty())
        SetCurrentDirectoryW(folder.c_str());
}

void OpenRecentFile(const CommandCall& call) { OpenRecentFileCommand(call.id); }

void RecenterFrame(const CommandCall& call) {
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    MoveWindow(call.frame, 0, 0, work.right - work.left, work.bottom - work.top, TRUE);
    CenterOverParent(call.frame, nullptr);
}

void ActivateNextDocument(const CommandCall& call) {
    HWND client = MdiClientOfFrame(call.frame);
    if (!client)
        return;
    MdiNext(client, MdiGetActive(client), FALSE);
    int index = FindDocumentTabIndex(ActiveCaption(call.frame));
    if (index > -1)
        TabSetCurSel(Application->GetDocumentTabs(), index);
}
