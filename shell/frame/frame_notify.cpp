// The frame's WM_NOTIFY: clicks on the document tabs, the toolbars' drop-down menus, the
// tooltip texts of toolbars and tabs; everything else also goes to the active document.
#include "shell/frame/frame_window.h"

#include "app/language.h"
#include "app/virn.h"
#include "framework/control_wrappers.h"
#include "framework/narvo.h"
#include "framework/text_convert.h"
#include "app/command_ids.h"
#include "shell/frame/dropdown_menus.h"
#include "shell/commands/command_states.h"
#include "shell/bars/document_tabs.h"
#include "shell/bars/toolbars.h"
#include "shell/bars/recent_files_menu.h"
#include "shell/documents/templates.h"
#include "shell/frame/ids.h"

#include <string>

namespace {

// Answers the notifications that the frame's bars send it. OnFrameNotify sorts them by sender and
// code: tab clicks and selection changes activate or close documents, a toolbar's drop-down arrow
// shows a menu or a pop-up window, and a tooltip request gets its text. A tooltip request answered
// here goes no further; other notifications then go on to the active document and the default
// procedure, even when a handler has acted on them. Tabs are tied to documents by position, so the
// tabs and the list of open documents must keep the same order.
constexpr size_t kTabTooltipLength = 259;
// The tooltip control reads the text after the notification has returned.
wchar_t tabTooltipText[kTabTooltipLength + 1] = {};

struct TabHit {
    int index = -1;
    UINT flags = 0;
};

// The cursor is read here because the click notifications carry no position. The index is -1 when
// the cursor is beside all tabs.
TabHit HitTestTabAtCursor(HWND tabs) {
    TCHITTESTINFO info = {};
    GetCursorPos(&info.pt);
    ScreenToClient(tabs, &info.pt);
    TabHit hit;
    hit.index = TabHitTest(tabs, &info);
    hit.flags = info.flags;
    return hit;
}

std::wstring DocumentPathOfTab(int index) {
    // Tabs count from 0 and the list from 1: tab 0 is entry 1.
    return Application ? Application->GetOpenDocumentsList().Get(index + 1) : std::wstring();
}

void TrackMenu(HMENU menu, HWND frame, int x, int y) {
    // Returns once the menu is closed; the chosen command reaches the frame as a posted
    // WM_COMMAND, so the menu can be destroyed right away.
    TrackPopupMenu(menu, 0, x, y, 0, frame, nullptr);
    DestroyMenu(menu);
}

// The caller owns the menu and passes it to TrackMenu, which destroys it.
HMENU BuildDropDown(const DropDownMenu& rows) {
    HMENU menu = CreatePopupMenu();
    for (const DropDownItem& item : rows.items) {
        if (item.command == 0) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring caption = AnsiToWide(DropDownItemCaption(item, UiTextOf(item.text)));
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(item.command), caption.c_str());
    }
    return menu;
}

// A right click selects the tab under the cursor and activates its document; a click beside
// every tab names no document and keeps the selection. Either way Close is offered for the
// active document.
void OnTabRightClick(HWND frame, HWND tabs) {
    TabHit hit = HitTestTabAtCursor(tabs);
    if (hit.index >= 0) {
        // Setting the selection by message sends no TCN_SELCHANGE, so the document is activated
        // explicitly.
        TabSetCurSel(tabs, hit.index);
        ActivateDocumentByPath(DocumentPathOfTab(hit.index));
    }
    POINT cursor = {};
    GetCursorPos(&cursor);
    TrackMenu(BuildDropDown(TabContextMenu()), frame, cursor.x, cursor.y);
}

void OnTabNotify(HWND frame, const NMHDR* header) {
    if (header->code == static_cast<UINT>(NM_CLICK)) {
        TabHit hit = HitTestTabAtCursor(header->hwndFrom);
        // A click on the tab's icon closes; one on its label does nothing here.
        if (hit.index >= 0 && hit.flags == TCHT_ONITEMICON)
            SendMessageW(frame, WM_COMMAND, IDM_WINDOW_CLOSE, 0);
    } else if (header->code == static_cast<UINT>(NM_RCLICK)) {
        OnTabRightClick(frame, header->hwndFrom);
    }
}

// The menu goes under the button; New and Open show their own pop-up windows there instead.
void OnToolbarDropDown(HWND frame, const NMTOOLBARW* info) {
    int button = info->iItem;
    RECT r = {};
    ToolbarGetRect(info->hdr.hwndFrom, button, &r);
    // The rectangle is mapped as two points to screen coordinates, which TrackPopupMenu expects.
    MapWindowPoints(info->hdr.hwndFrom, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    if (button == IDM_FILE_NEW) {
        ShowTemplatesPopup(frame, r.left, r.bottom);
        return;
    }
    if (button == IDM_FILE_OPEN) {
        ShowRecentFilesPopup(frame, r.left, r.bottom);
        return;
    }
    const DropDownMenu* rows = FindDropDownMenu(button);
    if (!rows)
        return;
    HMENU menu = BuildDropDown(*rows);
    if (button == IDM_DROPDOWN_VIEW_OPTIONS)
        UpdateOptionChecks(menu);
    if (button == IDM_DROPDOWN_COMPILE_MODE && Application) {
        // Values 1 to 4 match four consecutive command ids: 3 checks IDM_COMPILE_MODE_GUI + 2. Any
        // other value leaves all four unchecked.
        int selected = Application->GetSelectedHeaders();
        for (int k = 1; k <= 4; ++k)
            CheckMenuItem(menu, static_cast<UINT>(IDM_COMPILE_MODE_GUI + k - 1),
                          MF_BYCOMMAND | (k == selected ? MF_CHECKED : MF_UNCHECKED));
    }
    TrackMenu(menu, frame, r.left, r.bottom);
}

bool IsToolbarTooltip(HWND tooltip) {
    if (!Application)
        return false;
    for (HWND toolbar : {Application->GetMainToolbar(), Application->GetSecondToolbar()})
        if (toolbar && ToolbarGetTooltips(toolbar) == tooltip)
            return true;
    return false;
}

bool IsTabTooltip(HWND tooltip) {
    HWND tabs = Application ? Application->GetDocumentTabs() : nullptr;
    return tabs && TabGetTooltips(tabs) == tooltip;
}

// True when the text was given; other tooltips go on like any notification.
bool OnTooltipText(NMTTDISPINFOW* info) {
    info->hinst = GetModuleHandleW(nullptr);
    if (IsToolbarTooltip(info->hdr.hwndFrom)) {
        SetToolbarTooltipText(info);
        return true;
    }
    if (IsTabTooltip(info->hdr.hwndFrom)) {
        std::wstring path = DocumentPathOfTab(static_cast<int>(info->hdr.idFrom));
        // copy writes no terminator. At most 259 characters are taken, which leaves the last of
        // the 260 places for it; a longer path is cut.
        size_t length = path.copy(tabTooltipText, kTabTooltipLength);
        tabTooltipText[length] = L'\0';
        info->lpszText = tabTooltipText;
        return true;
    }
    return false;
}

// A selection of no tab (-1) names no document.
void OnTabSelectionChanged() {
    HWND tabs = Application ? Application->GetDocumentTabs() : nullptr;
    if (!tabs)
        return;
    int index = TabGetCurSel(tabs);
    // With 3 open documents, index 2 passes and index 3 does not, so a tab without a list entry is
    // ignored.
    if (index >= 0 && index + 1 <= Application->GetOpenDocumentsList().Count())
        ActivateDocumentByPath(DocumentPathOfTab(index));
}

}  // namespace

LRESULT OnFrameNotify(HWND frame, WPARAM wParam, LPARAM lParam) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FrameDefaultProc(frame, WM_NOTIFY, wParam, lParam);
    if (header->idFrom == IDC_DOCUMENT_TABS)
        OnTabNotify(frame, header);
    else if ((header->idFrom == IDC_MAIN_TOOLBAR || header->idFrom == IDC_SECOND_TOOLBAR) &&
             header->code == static_cast<UINT>(TBN_DROPDOWN))
        OnToolbarDropDown(frame, reinterpret_cast<NMTOOLBARW*>(lParam));

    // Tested by code alone, because the sender is the tooltip control, which OnTooltipText
    // recognises by its window.
    if (header->code == static_cast<UINT>(TTN_GETDISPINFOW)) {
        if (OnTooltipText(reinterpret_cast<NMTTDISPINFOW*>(lParam)))
            return 0;
    } else if (header->code == static_cast<UINT>(TCN_SELCHANGE) &&
               header->idFrom == IDC_DOCUMENT_TABS) {
        OnTabSelectionChanged();
    }

    if (HWND client = MdiClientOfFrame(frame)) {
        // Asked for only now, because the handlers above may have closed or changed the active
        // document.
        HWND active = reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, 0));
        if (active && IsWindow(active))
            SendMessageW(active, WM_NOTIFY, wParam, lParam);
    }
    return FrameDefaultProc(frame, WM_NOTIFY, wParam, lParam);
}
