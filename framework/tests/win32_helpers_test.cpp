// Win32 helpers against the real system: INI keys, texts, menus, files, pumps and MDI creation.
#include "framework/narvo.h"
#include "framework/win32_helpers.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Runs the helpers against real files, menus, windows and the thread's message queue, then
// compares the results with what Windows itself reports. The file tests work under fixed names in
// the temporary directory, so they clear leftovers before use and delete their files afterwards.
// The window tests share one thread's queue, and those that pump or build MDI windows empty it at
// the end so that no message reaches a later test.
std::wstring TempPath(const wchar_t* name) {
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    return std::wstring(dir) + name;
}

std::string ReadAll(const std::wstring& path) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // The marker keeps a file that cannot be opened distinct from an empty one when contents are
    // compared.
    if (h == INVALID_HANDLE_VALUE)
        return "<missing>";
    std::string s(GetFileSize(h, nullptr), '\0');
    DWORD got = 0;
    ReadFile(h, s.data(), static_cast<DWORD>(s.size()), &got, nullptr);
    CloseHandle(h);
    return s;
}

TEST(Ini, ReadsWritesAndDeletes) {
    std::wstring ini = TempPath(L"virn_helpers_test.ini");
    // A file left by an interrupted run would otherwise answer the first read, which is meant to
    // find none.
    DeleteFileW(ini.c_str());
    EXPECT_EQ(IniReadString(ini, L"S", L"K", L"dflt"), L"dflt");  // missing file
    EXPECT_NE(IniWriteString(ini, L"S", L"K", L"value"), 0);
    EXPECT_EQ(IniReadString(ini, L"S", L"K", L"dflt"), L"value");
    EXPECT_EQ(IniReadString(ini, L"S", L"Other", L"dflt"), L"dflt");  // missing key
    IniWriteString(ini, L"S", L"Empty", L"");
    EXPECT_EQ(IniReadString(ini, L"S", L"Empty", L"dflt"), L"");  // empty value is not the default

    // The whole file is compared, so deleting an absent key or section may not even rewrite its
    // layout.
    std::string before = ReadAll(ini);
    IniDeleteKey(ini, L"S", L"NoSuchKey");
    IniDeleteSection(ini, L"NoSuchSection");
    EXPECT_EQ(ReadAll(ini), before);

    IniDeleteKey(ini, L"S", L"K");
    EXPECT_EQ(IniReadString(ini, L"S", L"K", L"gone"), L"gone");
    IniDeleteSection(ini, L"S");
    EXPECT_EQ(IniReadString(ini, L"S", L"Empty", L"gone"), L"gone");
    DeleteFileW(ini.c_str());
}

TEST(Texts, LongWindowTextAndMenuItems) {
    HWND edit = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    std::wstring big(40000, L'x');
    // A different last character shows that the text arrived to its very end, not just at the
    // right length.
    big[39999] = L'!';
    SetWindowTextString(edit, big);
    EXPECT_EQ(GetWindowTextString(edit), big);
    SetWindowTextString(edit, L"");
    EXPECT_EQ(GetWindowTextString(edit), L"");
    // The system reports the name as the class was registered, not in the capitals used to create
    // the window.
    EXPECT_EQ(GetWindowClassName(edit), L"Static");
    DestroyWindow(edit);

    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 10, L"&Open\tCtrl+O");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, 12, L"Help");
    // FALSE looks an item up by its command id, TRUE by its position from zero. Here id 10 is at
    // 0, the separator at 1 and id 12 at 2.
    EXPECT_EQ(GetMenuItemText(menu, 10, FALSE), L"&Open\tCtrl+O");
    EXPECT_EQ(GetMenuItemText(menu, 1, TRUE), L"");  // separator
    EXPECT_EQ(GetMenuItemText(menu, 99, FALSE), L"");

    EXPECT_NE(RightJustifyMenuItem(menu, 2), 0);
    EXPECT_NE(SetDefaultMenuItem(menu, 0), 0);
    MENUITEMINFOW info = {sizeof(info), MIIM_FTYPE | MIIM_STATE | MIIM_ID};
    // Changing the type must leave the item's id and text alone, so both are read again after the
    // flag.
    GetMenuItemInfoW(menu, 2, TRUE, &info);
    EXPECT_TRUE(info.fType & MFT_RIGHTJUSTIFY);
    EXPECT_EQ(info.wID, 12u);
    EXPECT_EQ(GetMenuItemText(menu, 2, TRUE), L"Help");
    GetMenuItemInfoW(menu, 0, TRUE, &info);
    EXPECT_TRUE(info.fState & MFS_DEFAULT);
    // The menu has three items, so position 9 does not exist and the helper reports 0.
    EXPECT_EQ(RightJustifyMenuItem(menu, 9), 0);
    DestroyMenu(menu);
}

TEST(Files, RegularFileExists) {
    std::wstring dir = TempPath(L"virn_rfe_dir");
    CreateDirectoryW(dir.c_str(), nullptr);
    struct Case { const wchar_t* name; DWORD attributes; int expected; } cases[] = {
        {L"plain.txt", FILE_ATTRIBUTE_NORMAL, 1},
        {L"hidden.txt", FILE_ATTRIBUTE_HIDDEN, 1},
        {L"readonly.txt", FILE_ATTRIBUTE_READONLY, 1},
    };
    for (const Case& c : cases) {
        std::wstring path = dir + L"\\" + c.name;
        // CREATE_ALWAYS is denied over an existing hidden or read-only file whose attributes do
        // not match, so a leftover is made normal first. On a first run this call simply fails.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, c.attributes, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        CloseHandle(h);
        EXPECT_EQ(RegularFileExists(path), c.expected) << c.name;
    }
    EXPECT_EQ(RegularFileExists(L""), 0);
    EXPECT_EQ(RegularFileExists(dir), 0);
    EXPECT_EQ(RegularFileExists(dir + L"\\missing.txt"), 0);
    // A pattern counts as existing when it matches a regular file, here plain.txt.
    EXPECT_EQ(RegularFileExists(dir + L"\\plain*"), 1);
    for (const Case& c : cases) {
        std::wstring path = dir + L"\\" + c.name;
        // Windows will not delete a read-only file, and the directory can be removed only once it
        // is empty.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
    RemoveDirectoryW(dir.c_str());
}

// Wine keeps only the hidden and system attributes on a Unix file system, so there a temporary
// file cannot be made; the case is then reported as skipped rather than passed.
TEST(Files, ATemporaryFileIsNotARegularFile) {
    std::wstring path = TempPath(L"virn_rfe_temporary.txt");
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_TEMPORARY, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    // If creation did not keep the attribute, it is set once more before the file system is judged
    // unable to hold it.
    if (!(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_TEMPORARY))
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_TEMPORARY);
    bool sticks = (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_TEMPORARY) != 0;
    // The answer is taken before the clean-up and checked after it, so the file is removed even
    // when the test is skipped.
    int exists = RegularFileExists(path);
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(path.c_str());
    if (!sticks)
        GTEST_SKIP() << "this file system keeps no temporary attribute";
    EXPECT_EQ(exists, 0);
}

TEST(Version, TwoDecimals) {
    DWORD v = GetVersion();
    // The low byte of the version word is the major number and the high byte the minor one: 6 and
    // 2 give 6 + 2 / 100 = 6.02.
    double expected = LOBYTE(LOWORD(v)) + HIBYTE(LOWORD(v)) / 100.0;
    EXPECT_DOUBLE_EQ(WindowsVersion(), expected);
    EXPECT_GE(WindowsVersion(), 6.0);
}

TEST(Pumps, DispatchWaitingMessagesAndKeepQuit) {
    // Static because the window procedure is a plain callback with no access to the test's local
    // variables.
    static int seen = 0;
    struct Proc {
        static LRESULT CALLBACK Fn(HWND w, UINT m, WPARAM wp, LPARAM lp) {
            if (m == WM_APP)
                ++seen;
            return DefWindowProcW(w, m, wp, lp);
        }
    };
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc::Fn;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PumpTarget";
    RegisterClassW(&wc);
    HWND w = CreateWindowExW(0, L"PumpTarget", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // Posted messages wait in the queue, so seen stays 0 until the pump dispatches both.
    PostMessageW(w, WM_APP, 0, 0);
    PostMessageW(w, WM_APP, 0, 0);
    PumpMessages();
    EXPECT_EQ(seen, 2);

    // A quit met by a pump is left for the real loop, and the pump stops there.
    PostQuitMessage(7);
    PostMessageW(w, WM_APP, 0, 0);
    PumpDialogMessages(w);
    MSG m;
    // The quit must still be there for the outer loop, with its exit code 7 intact in wParam.
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(m.wParam, 7u);
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {}
    DestroyWindow(w);
}

TEST(Centering, CenterOverParentAndWorkArea) {
    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 100, 100, 400, 300, nullptr, nullptr, nullptr, nullptr);
    HWND w = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    CenterOverParent(w, parent);
    RECT r;
    GetWindowRect(w, &r);
    // The parent's centre is 100 + 400 / 2 = 300 across and 100 + 300 / 2 = 250 down. Half the
    // child's 200 by 100 taken off gives 200 for both.
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.top, 200);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    CenterOverParent(w, nullptr);
    GetWindowRect(w, &r);
    // Without a parent the work area is used, and its left edge is added because a taskbar may
    // move it away from zero.
    EXPECT_EQ(r.left, work.left + ((work.right - work.left) - 200) / 2);
    DestroyWindow(w);
    DestroyWindow(parent);
}

TEST(Mdi, NewChildFollowsMaximisedActiveChild) {
    CNarvo n;
    HWND frame = n.OpenWindow(nullptr, L"mdi", 0, 0, 500, 400, 0, 0, nullptr);
    HWND client = n.MakeMdiClient(101, 0, 0, 0, 0, kDefaultStyle, kDefaultStyle, nullptr, nullptr);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
    HWND a = MdiCreateChild(kMdiChildClassName, client, L"a", style);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_EQ(MdiGetActive(client), a);
    // Maximising a first is what the next creation depends on: b is given no maximise style, yet
    // must come up zoomed.
    ShowWindow(a, SW_MAXIMIZE);
    HWND b = MdiCreateChild(kMdiChildClassName, client, L"b", style);
    EXPECT_TRUE(IsZoomed(b));
    EXPECT_EQ(MdiGetActive(client), b);
    // With two children, stepping on from b can only reach a.
    MdiNext(client, b, FALSE);
    EXPECT_EQ(MdiGetActive(client), a);
    MdiActivate(client, b);
    EXPECT_EQ(MdiGetActive(client), b);
    // b goes first while a still exists; after a is destroyed too, the client has no active child
    // to report.
    MdiDestroy(client, b);
    EXPECT_FALSE(IsWindow(b));
    MdiDestroy(client, a);
    EXPECT_EQ(MdiGetActive(client), nullptr);
    DestroyWindow(frame);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {}
}

}  // namespace
