// Frame window procedure: focus memory, the private messages, the maximised document's system
// menu, the clipboard, menu rebuild on colour changes, dropped files, the file hand-over by
// WM_COPYDATA, minimum size, layout and the close sequence.
// Commands go to the dispatch; notifications to frame_notify.cpp.
#include "shell/frame/frame_window.h"

#include "shell/commands/command_dispatch.h"

#include "app/language.h"
#include "app/virn.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "shell/startup/command_line.h"
#include "shell/startup/command_line_forms.h"
#include "shell/documents/document_window.h"
#include "shell/frame/document_system_menu.h"
#include "shell/frame/frame_layout.h"
#include "shell/commands/command_states.h"
#include "shell/bars/main_menu.h"
#include "shell/bars/status_bar.h"
#include "shell/documents/open_document.h"
#include "editing/procedure_combo.h"
#include "shell/commands/command_dispatch_tools.h"
#include "shell/bars/recent_files_menu.h"
#include "shell/documents/file_set.h"
#include "shell/frame/ids.h"
#include "app/message_box.h"

#include <shellapi.h>

const wchar_t kFrameCaption[] = L"VIRN_FB";
// Answers the frame's messages in FrameWindowProc, either on the spot, through a helper or by
// leaving them to FrameDefaultProc. Closing runs in steps: SC_CLOSE becomes WM_CLOSE, OnClose
// asks, saves the file set and closes the documents, and the default processing then destroys the
// window, which leads to OnDestroy and the end of the message loop. SavedFrameFocus carries the
// focused control from deactivation to the next WM_SETFOCUS. Editor, menu and settings are reached
// through the global Application, which is tested for null before use.
HWND SavedFrameFocus = nullptr;
UINT FindReplaceMessage = 0;

namespace {

// Covers the background and the non-client frame as well as the content; the painting itself
// follows with the next paint messages.
constexpr UINT kRedrawAll = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME;

HWND ActiveEditor() { return Application ? Application->GetActiveEditor() : nullptr; }

// A missing window leaves the rectangle at zeros and so has height 0, which means that an absent
// bar takes no room in the layout.
int WindowHeight(HWND window) {
    RECT r = {};
    if (window)
        GetWindowRect(window, &r);
    return r.bottom - r.top;
}

void MoveBand(HWND window, const BandBox& box) {
    if (window)
        MoveWindow(window, box.x, box.y, box.width, box.height, TRUE);
}

// The bars size themselves from the same WM_SIZE; the frame places tabs, client and second bar.
void LayOut(HWND frame, WPARAM wParam, LPARAM lParam) {
    HWND toolbar = GetDlgItem(frame, IDC_MAIN_TOOLBAR);
    if (toolbar)
        SendMessageW(toolbar, WM_SIZE, wParam, lParam);
    // Measured only after the toolbar has handled WM_SIZE, because the height may change with the
    // new width. The status bar below follows the same order.
    int toolbarHeight = WindowHeight(toolbar);
    HWND status = GetDlgItem(frame, IDC_STATUS_BAR);
    if (status)
        SendMessageW(status, WM_SIZE, wParam, lParam);
    int statusHeight = WindowHeight(status);
    HWND tabs = GetDlgItem(frame, IDC_DOCUMENT_TABS);
    int tabsHeight = WindowHeight(tabs);
    RECT client = {};
    GetClientRect(frame, &client);
    // With a client height of 600, toolbar 30, tabs 24 and status bar 22, the tabs start at 30,
    // the MDI client at 54 with height 494, and the second toolbar at 548, exactly where the MDI
    // client ends.
    FrameBands bands = LayOutFrameBands(client.right, client.bottom, toolbarHeight, tabsHeight,
                                        statusHeight);
    MoveBand(tabs, bands.tabs);
    MoveBand(GetDlgItem(frame, IDC_SECOND_TOOLBAR), bands.secondToolbar);
    if (HWND mdiClient = GetDlgItem(frame, IDC_MDI_CLIENT)) {
        // The client area is read again after the other bands have moved, so the MDI client is
        // fitted to the size valid now.
        GetClientRect(frame, &client);
        bands = LayOutFrameBands(client.right, client.bottom, toolbarHeight, tabsHeight,
                                 statusHeight);
        MoveBand(mdiClient, bands.mdiClient);
    }
    if (HWND editor = ActiveEditor())
        RedrawWindow(editor, nullptr, nullptr, kRedrawAll);
}

void SetMinimumSize(HWND frame, MINMAXINFO* info) {
    CNarvo* object = WindowObjectOfRoot(frame);
    int width = 0, height = 0;
    // Windows sends WM_GETMINMAXINFO even before WM_NCCREATE, when the frame may have no object
    // yet; a scale of 1 is used then.
    MinimumFrameSize(object ? object->GetScaleX() : 1.0f, object ? object->GetScaleY() : 1.0f,
                     width, height);
    info->ptMinTrackSize.x = width;
    info->ptMinTrackSize.y = height;
}

// The menu bar is built again so that it takes the new colours, then brought back to the state
// start-up gives it. Without the frame's object the old bar stays.
void RebuildMenuBar(HWND frame) {
    if (!Application)
        return;
    // If no handle is stored yet, the bar now attached to the window is taken, so that it is the
    // one replaced below.
    if (!Application->GetMainMenu())
        Application->SetMainMenu(GetMenu(frame));
    if (Application->GetMainMenu()) {
        // The object is fetched before the old bar is destroyed, because BuildMainMenu needs it.
        // In the other order a missing object would leave the frame without a valid menu.
        if (CNarvo* object = WindowObjectOfRoot(frame)) {
            DestroyMenu(Application->GetMainMenu());
            Application->SetMainMenu(BuildMainMenu(*object));
        }
    }
    // These three steps also run when the old bar was kept. They come after the replacement
    // because they have to work on the menu that is now stored.
    RebuildRecentFilesMenu();
    UpdateCommandStates();
    UpdateOptionChecks(Application->GetMainMenu());
}

void OnSysColorChange(HWND frame, WPARAM wParam, LPARAM lParam) {
    // Windows sends WM_SYSCOLORCHANGE to top-level windows only, so the frame has to pass it on to
    // its common controls.
    RebuildMenuBar(frame);
    if (HWND toolbar = GetDlgItem(frame, IDC_MAIN_TOOLBAR))
        SendMessageW(toolbar, WM_SYSCOLORCHANGE, wParam, lParam);
    if (HWND status = GetDlgItem(frame, IDC_STATUS_BAR))
        SendMessageW(status, WM_SYSCOLORCHANGE, wParam, lParam);
}

void OnDropFiles(HDROP drop) {
    for (const std::wstring& path : CollectDroppedFiles(drop))
        if (!path.empty())
            OpenDocumentFile(path);
}

// Opens the file and brings the requested line to the top: going to the end first makes the
// line come into view from below.
// A file that did not open moves no other document. TRUE when the file is open.
LRESULT OnCopyData(const COPYDATASTRUCT* data) {
    if (!data)
        return FALSE;
    std::wstring path = AnsiToWide(CopyDataPath(data->lpData, data->cbData));
    HWND document = OpenDocumentFile(path);
    if (!document)
        document = FindOpenDocument(path);  // was open already: now in front
    if (!document)
        return FALSE;
    if (HWND editor = GetDlgItem(document, IDC_EDITOR)) {
        SciGotoLine(editor, SciGetTextLength(editor));
        SciGotoLine(editor, static_cast<int>(data->dwData));
    }
    return TRUE;
}

// Closes every document with its save prompt; true when none is left.
bool CloseAllDocuments(HWND frame) {
    // Without an MDI client there are no documents, so closing may go on.
    HWND client = MdiClientOfFrame(frame);
    if (!client)
        return true;
    // EnumChildWindows also visits the children of child windows, so CloseDocumentProc is called
    // for the controls inside documents too. Success is judged by whether the client has a child
    // left, not by the enumeration's result.
    EnumChildWindows(client, CloseDocumentProc, 0);
    return GetWindow(client, GW_CHILD) == nullptr;
}

// Only Yes goes on: a box left with Escape or its close box answers neither Yes nor No.
LRESULT OnClose(HWND frame) {
    if (Application && Application->GetAskBeforeExit()) {
        if (ShowMessage(frame, UiTextWide(69), MB_YESNO | MB_ICONEXCLAMATION, UiTextWide(70)) !=
            IDYES)
            return 0;
    }
    SaveFileSet();
    if (!CloseAllDocuments(frame))
        return 0;
    return FrameDefaultProc(frame, WM_CLOSE, 0, 0);
}

void OnDestroy(HWND frame) {
    DragAcceptFiles(frame, FALSE);
    RemoveClipboardFormatListener(frame);
    if (Application) {
        if (Application->GetWindowPlacementSetting())
            Application->SaveWindowPlacement(frame);
        wchar_t folder[MAX_PATH + 1] = {};
        GetCurrentDirectoryW(MAX_PATH, folder);
        Application->SetLastFolder(WideToAnsi(folder));
    }
    PostQuitMessage(0);
}

LRESULT OnPrivateMessage(HWND frame, UINT message, WPARAM wParam) {
    switch (message) {
    case UM_RESTORE_FOCUS:
        // With no control given, only the status bar is refreshed.
        if (wParam)
            SetFocus(reinterpret_cast<HWND>(wParam));
        UpdateStatusBar();
        break;
    case UM_OPEN_COMMAND_LINE_FILES:
        HandOverCommandLine(frame);
        break;
    case UM_PROCEDURE_LIST_CLOSED:
        ResetProcedureCombo(Application ? Application->GetProcedureCombo() : nullptr);
        SetFocus(ActiveEditor());
        break;
    }
    return 0;
}

// Commands the dispatch does not carry out go to the active document, then to the default
// processing (which activates a document chosen in the Window menu).
LRESULT OnCommand(HWND frame, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The order decides who gets a command: the frame dispatch first, with its own result, then
    // tools and help, and only then the active document.
    if (DispatchFrameCommand(frame, wParam, lParam, result))
        return result;
    if (DispatchToolsAndHelpCommand(frame, wParam, lParam))
        return 0;
    if (HWND client = MdiClientOfFrame(frame)) {
        HWND active = reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, 0));
        if (active && IsWindow(active))
            SendMessageW(active, WM_COMMAND, wParam, lParam);
    }
    return FrameDefaultProc(frame, WM_COMMAND, wParam, lParam);
}

}  // namespace

LRESULT FrameDefaultProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // An MDI frame needs DefFrameProcW for its Window menu, child activation and focus.
    // DefWindowProcW serves messages that come while there is no client.
    if (HWND client = MdiClientOfFrame(window))
        return DefFrameProcW(window, client, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

// The MDI frame composes its caption from its own and the maximised document's when its text is
// set; a document that comes in front already maximised, as a new one does, leaves the old
// composition standing.
void ShowActiveDocumentInCaption(HWND frame) {
    if (frame)
        SetWindowTextW(frame, kFrameCaption);
}

LRESULT CALLBACK FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // Paste follows what the clipboard holds, which a copy changes without moving the caret.
        AddClipboardFormatListener(window);
        break;
    case WM_CLIPBOARDUPDATE:
        if (Application)
            UpdateToolbarButtonsAndCommandStates();
        return 0;
    case WM_NCACTIVATE:
        if (!wParam)
            SavedFrameFocus = GetFocus();
        break;
    case WM_SETFOCUS:
        if (SavedFrameFocus) {
            PostMessageW(window, UM_RESTORE_FOCUS, reinterpret_cast<WPARAM>(SavedFrameFocus), 0);
            SavedFrameFocus = nullptr;
        }
        break;
    case UM_RESTORE_FOCUS:
    case UM_OPEN_COMMAND_LINE_FILES:
    case UM_PROCEDURE_LIST_CLOSED:
        return OnPrivateMessage(window, message, wParam);
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            SendMessageW(window, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    case WM_INITMENUPOPUP:
        NoteMenuPopup(window, reinterpret_cast<HMENU>(wParam), HIWORD(lParam) != 0);
        break;
    case WM_EXITMENULOOP:
        HandDocumentSystemCommandOn(window);
        break;
    case WM_SYSCOLORCHANGE:
        OnSysColorChange(window, wParam, lParam);
        break;
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_COPYDATA:
        return OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_COMMAND:
        return OnCommand(window, wParam, lParam);
    case WM_NOTIFY:
        return OnFrameNotify(window, wParam, lParam);
    case WM_GETMINMAXINFO:
        SetMinimumSize(window, reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            LayOut(window, wParam, lParam);
        return 0;
    case WM_CLOSE:
        return OnClose(window);
    case WM_QUERYENDSESSION:
        if (!CloseAllDocuments(window))
            return 0;
        break;
    case WM_DESTROY:
        OnDestroy(window);
        return 0;
    default:
        if (FindReplaceMessage && message == FindReplaceMessage) {
            if (Application)
                Application->GetFindReplace().HandleDialogMessage(window);
            return 0;
        }
        break;
    }
    return FrameDefaultProc(window, message, wParam, lParam);
}
