// Menu items and pop-up items find their path in a table, never by reading their caption back,
// so a path with "&" (doubled in the caption) or of full length opens as it is.
#include "shell/bars/recent_files_menu.h"

#include "app/command_ids.h"
#include "app/language.h"
#include "app/message_box.h"
#include "app/saved_state_rules.h"
#include "app/virn.h"
#include "framework/narvo.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/bars/list_popup.h"
#include "shell/documents/open_document.h"

#include <array>
#include <map>
#include <string>

namespace {

// Shows the stored recent files in two places: a sub-menu of up to nine items and a list pop-up
// that can also remove, clear and purge entries. Both read from the application object and keep a
// table from item to path, refilled whenever that view is. Each button that changes the list
// alters the store first and then calls RebuildRecentFilesMenu, so the sub-menu follows.
constexpr int kMenuItems = 9;
constexpr int kRemoveId = 102;
constexpr int kClearId = 103;
constexpr int kPurgeId = 104;

std::array<std::string, kMenuItems> menuPaths;
// Item data k of the open pop-up's list -> the path of stored entry k.
std::map<LPARAM, std::string> popupPaths;

bool Exists(const std::string& path) { return RegularFileExists(AnsiToWide(path)) != 0; }

// Newest on top, item data k; only existing files unless told otherwise.
void FillPopupList(HWND list, bool onlyExisting) {
    popupPaths.clear();
    // Counting starts at 1 because SelectedPopupData returns 0 for no selection.
    for (int k = 1; k <= kRecentFilesLimit; ++k) {
        std::string path = Application->GetRecentFile(k);
        if (path.empty() || (onlyExisting && !Exists(path)))
            continue;
        // Inserting at the top while k rises reverses the order: entries 1, 2, 3 are listed as 3,
        // 2, 1.
        AddPopupItem(list, AnsiToWide(path), k, true);
        popupPaths[k] = path;
    }
    if (SendMessageW(list, LB_GETCOUNT, 0, 0) > 0)
        SendMessageW(list, LB_SETCURSEL, 0, 0);
}

void RemoveSelected(HWND list) {
    LPARAM k = SelectedPopupData(list);
    if (k == 0)
        return;
    Application->RemoveRecentFile(static_cast<int>(k));
    popupPaths.erase(k);
    // The row is still the selected one, as the steps above touch only the store and the path
    // table.
    SendMessageW(list, LB_DELETESTRING, static_cast<WPARAM>(SendMessageW(list, LB_GETCURSEL, 0, 0)), 0);
    RebuildRecentFilesMenu();
}

// The whole list is refilled, so item data and path table match the store as the purge left it.
// Redrawing is off meanwhile to avoid flicker, and the list must then be invalidated to show its
// new content.
void Purge(HWND list) {
    Application->PurgeRecentFiles();
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    FillPopupList(list, false);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    RebuildRecentFilesMenu();
}

}  // namespace

void RebuildRecentFilesMenu() {
    HMENU menu = Application->GetRecentFilesMenu();
    if (!menu)
        return;
    // Position 0 is removed each time because the remaining items move up. The loop stops at the
    // first failure, when the menu is empty.
    for (int i = 0; i < kMenuItems && RemoveMenu(menu, 0, MF_BYPOSITION); ++i) {
    }
    menuPaths.fill(std::string());
    int n = 1;
    // k runs down the store while n counts items shown. With five entries and the file of entry 4
    // gone, items 1 and 2 are entries 5 and 3, so a path cannot be worked out from the item
    // number.
    for (int k = Application->GetRecentFilesCount(); k >= 1 && n <= kMenuItems; --k) {
        std::string path = Application->GetRecentFile(k);
        if (path.empty() || !Exists(path))
            continue;
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(IDM_FILE_RECENT_FIRST - 1 + n),
                    AnsiToWide(RecentMenuCaption(n, path)).c_str());
        menuPaths[static_cast<size_t>(n - 1)] = path;
        ++n;
    }
}

// A file that has gone shows message 311 and stays listed.
void OpenRecentFileCommand(int command) {
    // Reverses the id given at build time: IDM_FILE_RECENT_FIRST + 2 gives n = 3 and slot 2.
    int n = command - (IDM_FILE_RECENT_FIRST - 1);
    if (n < 1 || n > kMenuItems || menuPaths[static_cast<size_t>(n - 1)].empty())
        return;
    std::string path = menuPaths[static_cast<size_t>(n - 1)];
    if (Exists(path))
        OpenDocumentFile(AnsiToWide(path));
    else
        ShowMessage(Application->GetMainWindow(), UiTextWide(311), MB_ICONINFORMATION);
}

void ShowRecentFilesPopup(HWND owner, int x, int y) {
    CNarvo popup;
    // Buttons are 75 wide, so the last ends at 433 + 75 = 508, within the width of 522.
    ListPopupLayout layout{UiTextWide(307), 522, 900,
                           {{kRemoveId, 308, 8}, {kClearId, 309, 96}, {kPurgeId, 310, 184}, {IDOK, 119, 345}, {IDCANCEL, 120, 433}},
                           RecentFilesPopupProc};
    HWND list = OpenListPopup(popup, owner, x, y, layout);
    if (!list)
        return;
    // Must follow the opening, which creates the list, and precede the loop, which returns only
    // when the pop-up ends.
    FillPopupList(list, true);
    SetFocus(list);
    RunListPopup(popup, owner);
    popupPaths.clear();
}

LRESULT CALLBACK RecentFilesPopupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        HWND list = GetDlgItem(window, kPopupListId);
        int id = LOWORD(wParam);
        if (HIWORD(wParam) == 0 && id == kRemoveId) {
            RemoveSelected(list);
            return 0;
        }
        // Unlike Remove and Purge, this closes the pop-up.
        if (HIWORD(wParam) == 0 && id == kClearId) {
            Application->ClearRecentFiles();
            RebuildRecentFilesMenu();
            SendMessageW(window, WM_CLOSE, 0, 0);
            return 0;
        }
        if (HIWORD(wParam) == 0 && id == kPurgeId) {
            Purge(list);
            return 0;
        }
        if (id == kPopupListId && HIWORD(wParam) == LBN_DBLCLK) {
            // With nothing selected the key is 0, which is not in the table, so no document opens
            // but the pop-up still closes.
            auto found = popupPaths.find(SelectedPopupData(list));
            std::string path = found == popupPaths.end() ? std::string() : found->second;
            if (!path.empty())
                OpenDocumentFile(AnsiToWide(path));
            SendMessageW(window, WM_CLOSE, 0, 0);
            return 0;
        }
    }
    return ListPopupDefaultProc(window, message, wParam, lParam);
}
