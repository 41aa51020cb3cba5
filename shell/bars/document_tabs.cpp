// Document tabs. Paths compare exactly (UTF-16, case-sensitive): two paths that differ only in
// letter case are different documents.
#include "shell/bars/document_tabs.h"

#include "app/virn.h"
#include "framework/control_wrappers.h"
#include "framework/narvo.h"
#include "framework/win32_helpers.h"
#include "shell/documents/document_paths.h"
#include "shell/frame/ids.h"

namespace {

constexpr DWORD kTabsStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TCS_TOOLTIPS | TCS_FOCUSNEVER;
constexpr int kTabsHeight = 22;
constexpr int kDocumentImage = 0;

HWND Tabs() { return Application->GetDocumentTabs(); }
ItemList& List() { return Application->GetOpenDocumentsList(); }

void RenameTabAt(int index, const std::wstring& path) {
    if (index < 0)
        return;
    List().Set(index + 1, path);
    TabSetItemText(Tabs(), index, FileNameOf(path));
}

// The control leaves the clicks beside its tabs to the window behind it; the strip keeps them,
// so that a right click there reaches the frame as the strip's own notification.
LRESULT CALLBACK TabsProc(HWND tabs, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CallReplacedWindowProc(tabs, message, wParam, lParam);
    return message == WM_NCHITTEST && result == HTTRANSPARENT ? HTCLIENT : result;
}

}  // namespace

// The frame's WM_SIZE gives the strip its final place under the toolbar.
HWND CreateDocumentTabs(CNarvo& frame) {
    RECT toolbar = {}, client = {};
    GetWindowRect(Application->GetMainToolbar(), &toolbar);
    GetClientRect(frame.GetHandle(), &client);
    HWND tabs = frame.MakeTabControl(frame.GetHandle(), IDC_DOCUMENT_TABS, L"", client.left,
                                     toolbar.bottom - toolbar.top + client.top, client.right,
                                     kTabsHeight, kTabsStyle, WS_EX_STATICEDGE, TabsProc);
    if (tabs)
        TabSetImageList(tabs, Application->GetTabImages());
    return tabs;
}

void AddDocumentTab(const std::wstring& path) {
    List().Add(path);
    std::wstring name = FileNameOf(path);
    int index = TabAppendItem(Tabs(), kDocumentImage, name);
    TabSetCurSel(Tabs(), index);
    TabSetItemText(Tabs(), index, name);
}

// Found by its old path, not the selected tab: a saved document can be one in the background.
void RenameDocumentTab(const std::wstring& oldPath, const std::wstring& path) {
    RenameTabAt(FindDocumentTabIndex(oldPath), path);
}

// The document made last has the last entry: its path may also be that of an open document (a
// template file that the user has open), so it is not looked up by path.
void RenameNewestDocumentTab(const std::wstring& path) { RenameTabAt(List().Count() - 1, path); }

std::wstring DocumentTabPath(int index) { return List().Get(index + 1); }

int FindDocumentTabIndex(const std::wstring& path) { return List().Find(path) - 1; }

void ActivateDocumentByPath(const std::wstring& path) {
    HWND client = Application->GetMdiClientWindow();
    if (path.empty() || !client)
        return;
    HWND active = MdiGetActive(client);
    if (active && GetWindowTextString(active) == path)
        return;
    RedrawOff(client);
    for (HWND child = GetWindow(client, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // An owned child is the icon title of a minimised document, not the document.
        if (GetWindow(child, GW_OWNER) || GetWindowTextString(child) != path)
            continue;
        int index = FindDocumentTabIndex(path);
        if (index < 0)
            continue;
        TabSetCurSel(Tabs(), index);
        if (IsIconic(child))
            MdiRestore(client, child);
        else
            MdiActivate(client, child);
        break;
    }
    RedrawOn(client);  // draws the document in front and its editor whole
}

// No tab is selected here: the document that becomes active selects its own when it gets the
// focus.
void RemoveDocumentTab(const std::wstring& path) {
    int index = FindDocumentTabIndex(path);
    if (index < 0)
        return;
    TabDeleteItem(Tabs(), index);
    List().Remove(index + 1);
    if (List().Count() > 0)
        RebuildDocumentTabs();
}

void RebuildDocumentTabs() {
    TabDeleteAllItems(Tabs());
    for (int entry = 1; entry <= List().Count(); ++entry) {
        std::wstring name = FileNameOf(List().Get(entry));
        TabAppendItem(Tabs(), kDocumentImage, name);
        TabSetItemText(Tabs(), TabGetItemCount(Tabs()) - 1, name);
    }
}
