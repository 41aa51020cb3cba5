// Document window procedure: makes the editor on WM_CREATE, checks the file on disk whenever the
// window gets the focus, forwards the context menu's commands to the frame and cleans up its tab
// and list entry when destroyed.
#include "shell/documents/document_window.h"

#include "app/language.h"
#include "app/virn.h"
#include "editing/procedure_bounds.h"
#include "framework/component_text.h"
#include "framework/control_wrappers.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "app/command_ids.h"
#include "app/paths.h"
#include "shell/documents/document_paths.h"
#include "editing/procedure_navigation.h"
#include "shell/bars/context_menu.h"
#include "shell/bars/document_tabs.h"
#include "shell/bars/status_bar.h"
#include "shell/commands/command_states.h"
#include "shell/documents/open_document.h"
#include "shell/documents/save_document.h"
#include "editing/editor_setup.h"
#include "editing/editor_notify.h"
#include "editing/insert_room.h"
#include "editing/editing_commands.h"
#include "editing/procedure_combo.h"
#include "shell/frame/frame_window.h"
#include "shell/frame/ids.h"
#include "app/message_box.h"
#include "shell/documents/document_file_io.h"

#include <algorithm>
#include <iterator>
#include <vector>

std::int16_t DocumentCount = 0;

namespace {

const wchar_t kStampProperty[] = L"FTIME";
const wchar_t kRefusalToldProperty[] = L"NOROOM";
constexpr DWORD kEditorStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                               ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL;

// The context menu's commands that the frame carries out.
constexpr int kForwardedCommands[] = {
    IDM_EDIT_UNDO, IDM_EDIT_REDO, IDM_EDIT_CLEAR, IDM_EDIT_CLEAR_ALL, IDM_EDIT_CUT, IDM_EDIT_COPY,
    IDM_EDIT_PASTE, IDM_EDIT_SELECT_ALL, IDM_EDIT_BLOCK_COMMENT, IDM_EDIT_BLOCK_UNCOMMENT,
    IDM_EDIT_DELETE_LINE, IDM_EDIT_CASE_UPPER, IDM_EDIT_CASE_LOWER, IDM_EDIT_CASE_MIXED,
    IDM_EDIT_BLOCK_OPERATOR_SPACING, IDM_EDIT_BLOCK_ALIGN_COLUMNS, IDM_EDIT_BLOCK_INDENT,
    IDM_EDIT_BLOCK_OUTDENT, IDM_EDIT_INSERT_GUID, IDM_SEARCH_TOGGLE_BOOKMARK, IDM_HELP_CONTEXT,
};

// The frame hands the ids it does not carry out back to the active document; this stops a
// forwarded id from bouncing between the two.
int commandBeingForwarded = 0;

EditorNotifyHandler editorNotifyHandler = OnEditorNotify;

bool IsDocumentWindow(HWND window) {
    HWND parent = GetParent(window);
    return parent && !GetWindow(window, GW_OWNER) &&
           CompareStringOrdinal(GetWindowClassName(parent).c_str(), -1, L"MDIClient", -1, TRUE) ==
               CSTR_EQUAL;
}

HWND EditorOf(HWND document) { return GetDlgItem(document, IDC_EDITOR); }
HWND ProcedureCombo() { return Application ? Application->GetProcedureCombo() : nullptr; }
HWND ActiveEditor() { return Application ? Application->GetActiveEditor() : nullptr; }

LRESULT OnCreate(HWND window, WPARAM wParam, LPARAM lParam) {
    CNarvo* frame = WindowObjectOfRoot(window);
    if (!frame)
        return DefMDIChildProcW(window, WM_CREATE, wParam, lParam);
    frame->MakeChild(L"Scintilla", window, IDC_EDITOR, L"", 0, 0, 0, 0, kEditorStyle, 0, nullptr,
                     DocumentEditorProc);
    return 0;
}

void OnActivated() {
    ShowActiveDocumentInCaption(Application ? Application->GetMainWindow() : nullptr);
    ResetProcedureCombo(ProcedureCombo());
    if (!Application || Application->GetShowProcedureName() != 1)
        return;
    ProcedureBounds bounds;
    FindEnclosingProcedure(bounds);
    if (HWND status = Application->GetStatusBar())
        StatusSetChangedText(status, 4, ComponentTextToWide(ActiveEditor(), bounds.name), 0);
}

// The documents whose reload is being settled: the question is open, or the file is being read
// again. A box's own loop runs the checks that focus changes posted meanwhile (a tab click moves
// the focus twice); they are about the change on disk that the reload settles.
std::vector<HWND> settlingReload;

bool SettlingReload(HWND window) {
    return std::find(settlingReload.begin(), settlingReload.end(), window) != settlingReload.end();
}

// No takes the new stamp as seen.
void AskAboutReload(HWND window, const std::wstring& path, unsigned stamp) {
    int answer = ShowMessage(window, path + L"\r\n" + UiTextWide(71), MB_YESNO | MB_ICONQUESTION,
                             UiTextWide(72));
    if (answer != IDYES) {
        SetDocumentStamp(window, stamp);
        return;
    }
    OpenDocumentFile(path);
    // A file that is gone cannot be reloaded; once the user has been told, the question waits
    // for the file to come back instead of returning at every focus change.
    if (stamp == 0)
        SetDocumentStamp(window, 0);
}

// Asks once per change on disk whether to reload. Untitled documents have no file to compare
// with.
void CheckFileOnDisk(HWND window) {
    std::wstring path = GetWindowTextString(window);
    if (IsUntitledDocument(path))
        return;
    unsigned stamp = GetFileTimeStamp(path);
    if (stamp == GetDocumentStamp(window) || SettlingReload(window))
        return;
    ReloadBeingSettled settling(window);
    AskAboutReload(window, path, stamp);
}

// A focus change is about the document in front when the check runs: one that had the focus
// back from a closing box after later documents opened (a multi-file Open) is behind them, and
// its focus and tab would show another document than the one in front.
void OnRestoreFocus(HWND window, HWND focus) {
    HWND client = GetParent(window);
    HWND front = client ? MdiGetActive(client) : nullptr;
    if (front && front != window) {
        window = front;
        focus = EditorOf(front);
    }
    CheckFileOnDisk(window);
    if (focus)
        SetFocus(focus);
    UpdateStatusBar();
    int index = FindDocumentTabIndex(GetWindowTextString(window));
    if (index > -1 && Application && Application->GetDocumentTabs())
        TabSetCurSel(Application->GetDocumentTabs(), index);
}

void OnCommand(HWND window, int id) {
    if (std::find(std::begin(kForwardedCommands), std::end(kForwardedCommands), id) !=
        std::end(kForwardedCommands)) {
        if (id == commandBeingForwarded)
            return;
        commandBeingForwarded = id;
        SendMessageW(GetAncestor(window, GA_ROOT), WM_COMMAND, static_cast<WPARAM>(id), 0);
        commandBeingForwarded = 0;
    } else if (id == IDM_CONTEXT_OPEN_FILE_AT_CARET) {
        OpenIncludeFile(window, WordAtPosition(ActiveEditor(), 0));
    }
}

// Right-click keeps a selection; without one the caret moves to the click first.
void OnContextMenu(HWND window, HWND editor, LPARAM lParam) {
    SetFocus(editor);
    POINT point = {static_cast<LONG>(LOWORD(lParam)), static_cast<LONG>(HIWORD(lParam))};
    ScreenToClient(editor, &point);
    int position = SciPositionFromPoint(editor, point.x, point.y);
    if (SciGetSelectionStart(editor) == SciGetSelectionEnd(editor))
        SciSetSel(editor, position, position);
    HMENU menu = BuildEditorContextMenu(WordAtPosition(ActiveEditor(), 0));
    if (!menu)
        return;
    POINT cursor = {};
    GetCursorPos(&cursor);
    TrackPopupMenu(menu, 0, cursor.x, cursor.y, 0, window, nullptr);
    DestroyMenu(menu);
    UpdateWindow(ActiveEditor());
}

// Told once the command that found no room has returned; the insertions refused until the box
// is shown are the same news.
void OnEditorNotice(HWND window, int result) {
    if (result & kEditorNotifyRefreshStatus)
        UpdateStatusBar();
    if ((result & kEditorNotifyInsertionRefused) && !GetPropW(window, kRefusalToldProperty)) {
        SetPropW(window, kRefusalToldProperty, reinterpret_cast<HANDLE>(1));
        PostMessageW(window, UM_INSERTION_REFUSED, 0, 0);
    }
}

void TellInsertionRefused(HWND window) {
    SettleRefusedInsertions();
    ShowMessage(window, FileErrorText(2, ERROR_NOT_ENOUGH_MEMORY, 511) + L"\r\n" + GetWindowTextString(window),
                MB_ICONERROR);
    RemovePropW(window, kRefusalToldProperty);
    UpdateStatusBar();
}

void OnDestroy(HWND window) {
    RemovePropW(window, kStampProperty);
    RemovePropW(window, kRefusalToldProperty);
    RemoveDocumentTab(GetWindowTextString(window));
    ResetProcedureCombo(ProcedureCombo());
}

}  // namespace

ReloadBeingSettled::ReloadBeingSettled(HWND document) : document_(document) {
    settlingReload.push_back(document);
}

ReloadBeingSettled::~ReloadBeingSettled() {
    settlingReload.erase(std::find(settlingReload.begin(), settlingReload.end(), document_));
}

unsigned GetDocumentStamp(HWND document) {
    return static_cast<unsigned>(reinterpret_cast<UINT_PTR>(GetPropW(document, kStampProperty)));
}

void SetDocumentStamp(HWND document, unsigned stamp) {
    SetPropW(document, kStampProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(stamp)));
}

void SetEditorNotifyHandler(EditorNotifyHandler handler) {
    editorNotifyHandler = handler ? handler : OnEditorNotify;
}

// Makes the window, its tab and list entry and sets the editor up for the file's type; the
// caller loads the text. Returns null (and adds nothing) when the window cannot be made. The
// stamp of the file read for it is stored before the set-up, whose messages let the check on
// disk run: the file only changed when it differs from the one read.
HWND CreateEditorChild(const std::string& path, unsigned stamp) {
    if (!Application)
        return nullptr;
    HWND client = Application->GetMdiClientWindow();
    if (!client)
        return nullptr;
    RedrawOff(client);
    DWORD style = Application->GetMaximizeEditWindows() == 1 ? WS_MAXIMIZE : 0;
    std::wstring title = AnsiToWide(path);
    HWND window = MdiCreateChild(kMdiChildClassName, client, title, style);
    if (window) {
        SetDocumentStamp(window, stamp);
        SetWindowSmallIcon(window, LoadIconW(GetModuleHandleW(nullptr),
                                             MAKEINTRESOURCEW(kDocumentIconResource)));
        AddDocumentTab(title);
        ConfigureEditor(Application->GetActiveEditor(), WideToAnsi(ExtensionOf(title)));
    }
    RedrawOn(client);  // draws the new document and its editor whole
    return window;
}

LRESULT CALLBACK EditorChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate(window, wParam, lParam);
    case WM_MDIACTIVATE:
        if (reinterpret_cast<HWND>(lParam) != window)
            break;
        OnActivated();
        return 0;
    case WM_SETFOCUS:
        PostMessageW(window, UM_RESTORE_FOCUS, reinterpret_cast<WPARAM>(ActiveEditor()), 0);
        return 0;
    case UM_RESTORE_FOCUS:
        OnRestoreFocus(window, reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_COMMAND:
        OnCommand(window, LOWORD(wParam));
        return 0;
    case WM_CONTEXTMENU:
        OnContextMenu(window, reinterpret_cast<HWND>(wParam), lParam);
        break;
    case WM_NOTIFY:
        if (LOWORD(wParam) != IDC_EDITOR)
            break;
        OnEditorNotice(window, editorNotifyHandler(window, wParam, lParam));
        return 0;
    case UM_INSERTION_REFUSED:
        TellInsertionRefused(window);
        return 0;
    case WM_SIZE:
        // Repainted: a document that grows (maximised, or brought to the front of maximised
        // ones) would otherwise keep what the screen showed there before.
        if (wParam != SIZE_MINIMIZED)
            MoveWindow(EditorOf(window), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        break;
    case WM_CLOSE:  // also the system command Close, Ctrl+F4 and the close box
        if (HWND client = GetParent(window); CloseDocument(window))
            ShowAfterClosing(client);
        return 0;
    case WM_DESTROY:
        OnDestroy(window);
        return 0;
    }
    return DefMDIChildProcW(window, message, wParam, lParam);
}

// Only Yes (with a save that happens) and No go on: Cancel, and an answer that is neither (a box
// that could not be shown), keep the document. A window that refuses WM_QUERYENDSESSION stays
// without a question.
bool CloseDocument(HWND document) {
    if (!SendMessageW(document, WM_QUERYENDSESSION, 0, 0))
        return true;
    HWND editor = EditorOf(document);
    if (editor && SciGetModify(editor)) {
        MessageBeep(0);
        std::wstring text =
            ClosePromptText(UiTextWide(3), GetWindowTextString(document), UiTextWide(4));
        int answer = ShowMessage(document, text, MB_YESNOCANCEL | MB_ICONQUESTION, std::wstring());
        if (answer == IDYES) {
            if (SaveDocument(document, editor, 0) == 0)
                return false;
        } else if (answer != IDNO) {
            return false;
        }
    }
    // The question's loop may have let something else close it meanwhile.
    if (IsWindow(document))
        MdiDestroy(GetParent(document), document);
    return true;
}

void ShowAfterClosing(HWND client) {
    UpdateToolbarButtonsAndCommandStates();
    EnableMenuItem(Application->GetFileMenu(), IDM_FILE_OPEN, MF_BYCOMMAND | MF_ENABLED);
    ToolbarEnableButton(Application->GetMainToolbar(), IDM_FILE_OPEN);
    if (client && !GetWindow(client, GW_CHILD))
        UpdateStatusBarCompilerParts();
}

// FALSE (stop the walk) when the user keeps a document. Only the MDI client's own children are
// documents; the editors inside them are visited by the walk too and skipped.
BOOL CALLBACK CloseDocumentProc(HWND window, LPARAM) {
    if (!IsDocumentWindow(window))
        return TRUE;
    return CloseDocument(window) ? TRUE : FALSE;
}

// Counts the document windows only, so one walk gives the number of documents.
BOOL CALLBACK CountDocumentsProc(HWND window, LPARAM) {
    if (IsDocumentWindow(window))
        ++DocumentCount;
    return TRUE;
}
