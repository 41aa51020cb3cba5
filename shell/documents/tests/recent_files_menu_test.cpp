// The recent-files menu and pop-up on a real frame: the nine newest existing files, captions
// with "&", remove, clear, purge, open, a vanished file, and the frame enabled afterwards.
#include "app/command_ids.h"
#include "framework/text_convert.h"
#include "shell/bars/recent_files_menu.h"
#include "testing/saved_state_fixture.h"

#include <vector>

namespace {

using RecentMenu = SavedStateTest;

// Reads the captions by position, so index 0 of the result is the top item. The menu handle is
// asked for at each call, so the answer reflects the latest rebuild.
std::vector<std::wstring> MenuItems() {
    std::vector<std::wstring> items;
    HMENU menu = Application->GetRecentFilesMenu();
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        items.push_back(GetMenuItemText(menu, static_cast<UINT>(i), TRUE));
    return items;
}

// Reads the pop-up's list box, control 101, from top to bottom. LB_GETTEXT takes no buffer length,
// so the 600 characters must hold the longest path a test puts in the list.
std::vector<std::wstring> ListItems(HWND popup) {
    HWND list = GetDlgItem(popup, 101);
    std::vector<std::wstring> items;
    for (int i = 0; i < SendMessageW(list, LB_GETCOUNT, 0, 0); ++i) {
        wchar_t text[600] = {};
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

TEST_F(RecentMenu, ShowsTheNineNewestExistingFilesNewestFirst) {
    std::vector<std::wstring> files;
    for (int i = 1; i <= 12; ++i) {
        std::wstring name = L"f" + std::to_wstring(i) + L".bas";
        // f7 and f11 get a path but no file on disk. They are still added below, so the menu has
        // to leave them out itself.
        files.push_back(i == 11 || i == 7 ? Path(name) : MakeFile(name));
        Application->AddRecentFile(WideToAnsi(files.back()));
    }
    RebuildRecentFilesMenu();
    std::vector<std::wstring> items = MenuItems();
    // Twelve paths less two missing files leave ten, one more than the menu takes, so the oldest,
    // f1, drops out and f2 stands last.
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0], L"&1 " + files[11]);
    EXPECT_EQ(items[1], L"&2 " + files[9]);   // f11 is missing
    EXPECT_EQ(items[8], L"&9 " + files[1]);   // f7 is missing too
    EXPECT_EQ(GetMenuItemID(Application->GetRecentFilesMenu(), 8), static_cast<UINT>(IDM_FILE_RECENT_LAST));
    // Command ids follow the menu position, so FIRST + 1 opens the second item, f10, and not the
    // missing f11.
    OpenRecentFileCommand(IDM_FILE_RECENT_FIRST + 1);
    EXPECT_EQ(ActiveCaption(), files[9]);
}

TEST_F(RecentMenu, AnAmpersandPathShowsAndOpensAndAVanishedFileIsReported) {
    CreateDirectoryW(Path(L"R&D").c_str(), nullptr);
    std::wstring odd = MakeFile(L"R&D\\a&b.bas");
    std::wstring gone = MakeFile(L"gone.bas");
    // The file added last is shown first: a&b.bas gets the first command id and gone.bas the
    // second.
    Application->AddRecentFile(WideToAnsi(gone));
    Application->AddRecentFile(WideToAnsi(odd));
    RebuildRecentFilesMenu();
    std::vector<std::wstring> items = MenuItems();
    ASSERT_EQ(items.size(), 2u);
    // A Win32 menu takes a single "&" as the mark of an access key, so each one in the path is
    // doubled in the caption. The path that is opened keeps its single ones.
    std::wstring doubled = Path(L"R&&D\\a&&b.bas");
    EXPECT_EQ(items[0], L"&1 " + doubled);
    OpenRecentFileCommand(IDM_FILE_RECENT_FIRST);
    EXPECT_EQ(ActiveCaption(), odd);

    // The file goes after the menu was built, so its command is still there and the failure shows
    // only on opening.
    DeleteFileW(gone.c_str());
    BoxAnswers boxes;
    OpenRecentFileCommand(IDM_FILE_RECENT_FIRST + 1);
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, L"T311");
    EXPECT_EQ(Application->GetRecentFilesCount(), 2);  // still listed
}

TEST_F(RecentMenu, PopupRemovesPurgesClearsAndOpens) {
    std::wstring a = MakeFile(L"a.bas"), b = MakeFile(L"b.bas"), c = MakeFile(L"c.bas");
    for (const std::wstring& f : {a, b, c})
        Application->AddRecentFile(WideToAnsi(f));
    Application->AddRecentFile("C:\\nowhere\\gone.bas");
    std::vector<std::wstring> first, afterRemove, afterPurge;
    // The second function runs while the pop-up is open. It only collects the lists, which are
    // compared after the pop-up has closed.
    WithPopup([&] { ShowRecentFilesPopup(Frame(), 10, 10); }, [&](HWND popup) {
        first = ListItems(popup);  // the missing file is left out
        // The list reads c, b, a, so index 1 is b, and the remove command works on the selected
        // row.
        SendMessageW(GetDlgItem(popup, 101), LB_SETCURSEL, 1, 0);
        SendMessageW(popup, WM_COMMAND, 102, 0);  // remove b
        afterRemove = ListItems(popup);
        SendMessageW(popup, WM_COMMAND, 104, 0);  // purge
        afterPurge = ListItems(popup);
        SendMessageW(popup, WM_COMMAND, IDOK, 0);  // open the top one
    });
    EXPECT_EQ(first, (std::vector<std::wstring>{c, b, a}));
    EXPECT_EQ(afterRemove, (std::vector<std::wstring>{c, a}));
    EXPECT_EQ(afterPurge, (std::vector<std::wstring>{c, a}));
    // Stored numbers run from the oldest, the reverse of the list on show. The purge also took the
    // missing file, which the pop-up never listed, so a is 1 and c is 2.
    EXPECT_EQ(Application->GetRecentFile(1), WideToAnsi(a));
    EXPECT_EQ(Application->GetRecentFile(2), WideToAnsi(c));
    EXPECT_EQ(ActiveCaption(), c);
    EXPECT_TRUE(IsWindowEnabled(Frame()));

    WithPopup([&] { ShowRecentFilesPopup(Frame(), 10, 10); },
              [&](HWND popup) { SendMessageW(popup, WM_COMMAND, 103, 0); });  // clear
    EXPECT_EQ(Application->GetRecentFilesCount(), 0);
    EXPECT_TRUE(MenuItems().empty());
    EXPECT_TRUE(IsWindowEnabled(Frame()));
    // The list is empty by now: the pop-up must still open, and cancelling it must enable the
    // frame again.
    WithPopup([&] { ShowRecentFilesPopup(Frame(), 10, 10); },
              [&](HWND popup) { SendMessageW(popup, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_TRUE(IsWindowEnabled(Frame()));
}

}  // namespace
