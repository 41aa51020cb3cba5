// Handlers of the Edit and Search commands that are more than one editor operation: the block
// indent and outdent through the clipboard, line ends, the XHTML export, the GUID, find and
// replace, bookmarks, the procedure list and its combo.
#include "app/virn.h"
#include "editing/line_commands.h"
#include "framework/sci_interface.h"
#include "shell/commands/command_dispatch_handlers.h"
#include "shell/commands/command_dispatch_text.h"
#include "app/command_ids.h"
#include "shell/frame/ids.h"
#include "editing/editing_commands.h"
#include "editing/procedure_combo.h"
#include "shell/export/xhtml_export.h"
#include "shell/frame/frame_window.h"

#include <objbase.h>

#include <cstring>
#include <string>

namespace {

void EmptyTheClipboard(HWND owner) {
    if (OpenClipboard(owner)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

std::wstring ClipboardText(HWND owner) {
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const wchar_t* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = locked;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The selection as the clipboard receives it; the clipboard keeps it.
bool SelectionSpansLines(HWND owner, HWND editor) {
    EmptyTheClipboard(owner);
    SciCopy(editor);
    return ClipboardText(owner).find_first_of(L"\r\n") != std::wstring::npos;
}

}  // namespace

// Within one line the component would replace the selection by the step, so the line is copied
// out, the step put in its place and the line pasted back behind it.
void IndentBlock(const CommandCall& call) {
    if (SelectionSpansLines(call.frame, call.editor)) {
        SciTab(call.editor);
        return;
    }
    SelectLine(call.editor, CurrentLine(call.editor));
    EmptyTheClipboard(call.frame);
    SciCopy(call.editor);
    SciTab(call.editor);
    SciPaste(call.editor);
    SciGotoLine(call.editor, CurrentLine(call.editor));
    EmptyTheClipboard(call.frame);
}

void OutdentBlock(const CommandCall& call) {
    if (SelectionSpansLines(call.frame, call.editor)) {
        SciBackTab(call.editor);
        return;
    }
    SciGotoLine(call.editor, CurrentLine(call.editor));
    SciBackTab(call.editor);
    EmptyTheClipboard(call.frame);
}

// 3415, 3416, 3417 are the component's modes 0 (CR LF), 1 (CR) and 2 (LF).
void ConvertLineEnds(const CommandCall& call) {
    SciConvertEOLs(call.editor, call.id - IDM_EDIT_LINE_ENDS_CRLF);
}

void ExportAsXhtmlDocument(const CommandCall&) { ExportDocumentToXhtml(1, 0); }

void InsertGuid(const CommandCall& call) {
    GUID guid = {};
    if (FAILED(CoCreateGuid(&guid)))
        return;
    std::uint8_t tail[8];
    std::memcpy(tail, guid.Data4, sizeof tail);
    std::string form = RegistryGuidText(guid.Data1, guid.Data2, guid.Data3, tail);
    SciInsertText(call.editor, -1, GuidInsertText(form));
}

void ShowFindOrReplace(const CommandCall& call) {
    FindReplaceMessage = Application->GetFindReplace().ShowDialog(call.frame, call.wParam);
}

void ShowProcedureList(const CommandCall&) {
    HWND combo = Application->GetProcedureCombo();
    if (!combo)
        return;
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    SetFocus(combo);
}

// The combo is filled only while its list is down; closing it resets it through a posted message.
void OnProcedureComboNotice(const CommandCall& call) {
    HWND combo = Application->GetProcedureCombo();
    switch (HIWORD(call.wParam)) {
    case CBN_DROPDOWN:
        FillProcedureCombo(combo, call.editor);
        break;
    case CBN_SELCHANGE:
        GotoChosenProcedure(combo, call.editor);
        break;
    case CBN_CLOSEUP:
        PostMessageW(call.frame, UM_PROCEDURE_LIST_CLOSED, 0, 0);
        break;
    }
}
