// The window is laid out from one table of controls; its messages go to small handlers.
#include "toolsmgr/tools_window.h"

#include "framework/control_wrappers.h"
#include "framework/narvo.h"
#include "framework/text_convert.h"
#include "framework/tool_record.h"
#include "toolsmgr/tools_database.h"
#include "toolsmgr/tools_ids.h"
#include "toolsmgr/tools_run.h"
#include "toolsmgr/tools_texts.h"

// Builds the tools manager's controls from one table and routes the window's messages to handlers
// that find each control again by its id. A list selection copies the stored record into the
// fields, and the buttons save, delete, run or clear from there. SavedFocusWindow links two
// messages: WM_ACTIVATEAPP fills it when the program loses activation, and the next WM_SETFOCUS
// uses it up. MakeToolsManagerControls needs the window's handle to exist already.
HWND SavedFocusWindow = nullptr;

namespace {

// Posted by OnSetFocus to this same window; wParam carries the control that gets the focus back.
constexpr UINT UM_RESTORE_FOCUS = WM_USER + 999;

using Maker = HWND (CNarvo::*)(HWND, int, const std::wstring&, int, int, int, int, DWORD, DWORD,
                               WNDPROC, BOOL) const;

// Rows are filled by position, so a new field belongs at the end with a default value; short rows
// such as the labels stop after height.
struct ControlRow {
    Maker make;
    int id;
    int text;  // user-interface text; 0 for none
    int x, y, width, height;
    DWORD style = 0;
    DWORD exStyle = 0;
    int limit = 0;  // EM_LIMITTEXT for the edits
};

// CCS_BOTTOM lets the bar work out its own place on WM_SIZE, which is why its row has no position
// or size.
constexpr DWORD kStatusStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CCS_BOTTOM;
// Without LBS_NOTIFY the list would send neither the double click nor the selection change that
// OnCommand waits for.
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP |
                             LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | LBS_SORT | LBS_NOTIFY;

// In creation order, which is also the tab order. The list is placed after it is made.
const ControlRow kControls[] = {
    {&CNarvo::MakeStatusBar, IDC_TOOLS_STATUS, 0, 0, 0, 0, 0, kStatusStyle},
    {&CNarvo::MakeListBox, IDC_TOOLS_LIST, 0, 0, 0, 0, 0, kListStyle, WS_EX_CLIENTEDGE},
    {&CNarvo::MakeLabel, -1, 504, 230, 15, 358, 15},
    {&CNarvo::MakeEdit, IDC_TOOL_NAME, 0, 230, 30, 358, 21, 0, 0, static_cast<int>(kToolNameWidth)},
    {&CNarvo::MakeLabel, -1, 505, 230, 55, 328, 15},
    {&CNarvo::MakeEdit, IDC_TOOL_PATH, 0, 230, 70, 328, 21, 0, 0, static_cast<int>(kToolPathWidth)},
    {&CNarvo::MakeIconButton, IDC_TOOL_BROWSE, 0, 562, 70, 26, 21},
    {&CNarvo::MakeLabel, -1, 506, 230, 95, 358, 15},
    {&CNarvo::MakeEdit, IDC_TOOL_ARGUMENTS, 0, 230, 110, 358, 21, 0, 0, static_cast<int>(kToolArgumentsWidth)},
    {&CNarvo::MakeCheckBox, IDC_TOOL_SHOW_IN_MENU, 507, 230, 145, 250, 16},
    {&CNarvo::MakeButton, IDC_TOOL_SAVE, 496, 230, 177, 65, 26},
    {&CNarvo::MakeButton, IDC_TOOL_NEW, 474, 303, 177, 65, 26},
    {&CNarvo::MakeButton, IDC_TOOL_DELETE, 460, 376, 177, 65, 26},
    {&CNarvo::MakeButton, IDC_TOOL_RUN, 508, 449, 177, 65, 26},
    {&CNarvo::MakeButton, IDC_TOOLS_CLOSE, 332, 522, 177, 65, 26},
};

// The browse button's icon: the larger picture on screens of 144 DPI and more.
std::wstring TextOf(const CNarvo& narvo, const ControlRow& row) {
    // For this button the text is an icon resource name in the Win32 "#number" form; 144 DPI is
    // 150% scaling.
    if (row.id == IDC_TOOL_BROWSE)
        return narvo.GetDpi() >= 144 ? L"#103" : L"#102";
    return row.text ? ToolTextWide(row.text) : std::wstring();
}

void SetField(HWND window, int id, const std::string& text) {
    SetWindowTextW(ToolControl(window, id), AnsiToWide(text).c_str());
}

void SetCheck(HWND window, bool checked) {
    SendMessageW(ToolControl(window, IDC_TOOL_SHOW_IN_MENU), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void BrowseIntoPathField(HWND window) {
    std::wstring file = BrowseForToolFile(window);
    // An empty result means the dialog was cancelled, and the path already typed stays.
    if (!file.empty())
        SetWindowTextW(ToolControl(window, IDC_TOOL_PATH), file.c_str());
    SetFocus(ToolControl(window, IDC_TOOL_PATH));
}

void DeleteAndRefocus(HWND window) {
    DeleteSelectedTool(window);
    SetToolStatus(window, L"");
    SetFocus(ToolControl(window, IDC_TOOLS_LIST));
}

// True when the command was answered with 0.
bool OnCommand(HWND window, int id, int code) {
    // Other list notifications, such as focus changes, return false and go on to DefWindowProcW.
    if (id == IDC_TOOLS_LIST) {
        if (code == LBN_DBLCLK)
            RunSelectedTool(window);
        else if (code == LBN_SELCHANGE)
            ShowSelectedTool(window);
        return code == LBN_DBLCLK || code == LBN_SELCHANGE;
    }
    // Button clicks carry code 0, as do the IDOK and IDCANCEL commands made from Enter and Esc;
    // edit notifications such as EN_CHANGE have other codes and stop here.
    if (code != 0)
        return false;
    switch (id) {
    case IDCANCEL:
    case IDC_TOOLS_CLOSE: SendMessageW(window, WM_CLOSE, 0, 0); return true;
    case IDC_TOOL_BROWSE: BrowseIntoPathField(window); return true;
    case IDOK:
    case IDC_TOOL_SAVE: SaveTool(window); return true;
    case IDC_TOOL_NEW: ClearToolFields(window); return true;
    case IDC_TOOL_DELETE: DeleteAndRefocus(window); return true;
    case IDC_TOOL_RUN: RunSelectedTool(window); return true;
    default: return false;
    }
}

void OnSetFocus(HWND window) {
    if (SavedFocusWindow) {
        // Posted, not set at once, so that the focus moves only after the current focus change has
        // finished.
        PostMessageW(window, UM_RESTORE_FOCUS, reinterpret_cast<WPARAM>(SavedFocusWindow), 0);
        // With nothing saved, as at the first activation, the focus goes to the first tab stop,
        // since the window itself takes no typing.
        SavedFocusWindow = nullptr;
    } else if (HWND first = GetNextDlgTabItem(window, nullptr, FALSE)) {
        SetFocus(first);
    }
}

void OnDestroy(HWND window) {
    HWND browse = ToolControl(window, IDC_TOOL_BROWSE);
    // Setting a null image returns the icon the button held. The button does not destroy it, and
    // at WM_DESTROY the child windows still exist, so it can be fetched here.
    if (HICON icon = reinterpret_cast<HICON>(SendMessageW(browse, BM_SETIMAGE, IMAGE_ICON, 0)))
        DestroyIcon(icon);
    PostQuitMessage(0);
}

}  // namespace

void MakeToolsManagerControls(CNarvo& narvo) {
    for (const ControlRow& row : kControls) {
        HWND control = (narvo.*row.make)(nullptr, row.id, TextOf(narvo, row), row.x, row.y, row.width,
                                         row.height, row.style, row.exStyle, nullptr, FALSE);
        if (row.limit)
            EditLimitText(control, row.limit);
    }
    HWND window = narvo.GetHandle();
    // The bar ignores the zero size and measures its parent's client area itself.
    SendMessageW(ToolControl(window, IDC_TOOLS_STATUS), WM_SIZE, 0, 0);
    HWND list = ToolControl(window, IDC_TOOLS_LIST);
    // The list ends at 15 + 188 = 203, level with the button row at 177 + 26 = 203.
    narvo.MoveScaled(list, nullptr, 15, 15, 201, 188, SWP_NOZORDER);
    // A list box does not measure its entries; without an extent wider than the list, long ones
    // could not be scrolled sideways.
    ListSetHorizontalExtent(list, 600);
}

LRESULT CALLBACK ToolsManagerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATEAPP:
        // wParam is zero when another program becomes active. A null GetFocus leads OnSetFocus to
        // the first tab stop.
        if (!wParam)
            SavedFocusWindow = GetFocus();
        break;
    case WM_SETFOCUS: OnSetFocus(window); break;
    case UM_RESTORE_FOCUS:
        if (wParam)
            SetFocus(reinterpret_cast<HWND>(wParam));
        break;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            SendMessageW(ToolControl(window, IDC_TOOLS_STATUS), WM_SIZE, wParam, lParam);
        break;
    case WM_SYSCOLORCHANGE:
        // Windows sends this message to top-level windows only, so common controls must have it
        // passed on.
        SendMessageW(ToolControl(window, IDC_TOOLS_STATUS), WM_SYSCOLORCHANGE, wParam, lParam);
        break;
    case WM_COMMAND:
        if (OnCommand(window, LOWORD(wParam), HIWORD(wParam)))
            return 0;
        break;
    case WM_DESTROY: OnDestroy(window); return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void ShowSelectedTool(HWND window) {
    std::optional<std::string> record = FindSelectedToolRecord(window);
    // With no record found, the fields keep what they show.
    if (!record)
        return;
    ToolFields tool = ReadToolRecord(*record);
    SetField(window, IDC_TOOL_NAME, tool.name);
    SetField(window, IDC_TOOL_PATH, tool.path);
    SetField(window, IDC_TOOL_ARGUMENTS, tool.arguments);
    SetCheck(window, tool.showInMenu);
    SetToolStatus(window, AnsiToWide(tool.path));
}

void ClearToolFields(HWND window) {
    for (int id : {IDC_TOOL_NAME, IDC_TOOL_PATH, IDC_TOOL_ARGUMENTS})
        SetWindowTextW(ToolControl(window, id), L"");
    SetCheck(window, false);
    SetToolStatus(window, L"");
    // Deselecting from code sends no LBN_SELCHANGE, so ShowSelectedTool does not refill the fields
    // just emptied.
    ListSetCurSel(ToolControl(window, IDC_TOOLS_LIST), -1);
    SetFocus(ToolControl(window, IDC_TOOL_NAME));
}
