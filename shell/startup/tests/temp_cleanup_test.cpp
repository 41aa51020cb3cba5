// The clean-up deletes exactly the editor's own leftovers in the folder it is given.
#include "shell/startup/temp_cleanup.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Fills a scratch folder with names that must go, near misses that must stay, a folder and an open
// file, then runs DeleteEditorLeftovers over it and checks both the returned count and what is
// left on disk. Exists is true for folders as well as files, so one helper covers both.
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void Touch(const std::wstring& path) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
}

TEST(TempCleanup, DeletesOnlyLeftoversAndSkipsFilesInUse) {
    std::wstring dir = UserTempFolder() + L"virn_cleanup_test";
    CreateDirectoryW(dir.c_str(), nullptr);
    const wchar_t* gone[] = {L"FBCompil.bat", L"coucou.txt", L"coucou.txt.bak", L"fmt3F.tmp", L"Untitled7.bas"};
    const wchar_t* kept[] = {L"prog.bas", L"Untitled.bas", L"fmtzz.tmp", L"FBCompil.bat.old", L"notes.txt"};
    for (auto n : gone) Touch(dir + L"\\" + n);
    for (auto n : kept) Touch(dir + L"\\" + n);
    CreateDirectoryW((dir + L"\\Untitled3.bas").c_str(), nullptr);  // a folder is never deleted
    Touch(dir + L"\\Untitled9.bas");
    // Share mode 0 refuses other opens, including one for deletion, so this file cannot be deleted
    // until the handle is closed.
    HANDLE inUse = CreateFileW((dir + L"\\Untitled9.bas").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);

    // The five names in gone; the folder and the open file must not be counted.
    EXPECT_EQ(DeleteEditorLeftovers(dir), 5);
    for (auto n : gone) EXPECT_FALSE(Exists(dir + L"\\" + n)) << n;
    for (auto n : kept) EXPECT_TRUE(Exists(dir + L"\\" + n)) << n;
    EXPECT_TRUE(Exists(dir + L"\\Untitled3.bas"));
    EXPECT_TRUE(Exists(dir + L"\\Untitled9.bas"));

    // Closed first, or the file would survive and RemoveDirectoryW would fail on a folder that is
    // not empty.
    CloseHandle(inUse);
    for (auto n : kept) DeleteFileW((dir + L"\\" + n).c_str());
    DeleteFileW((dir + L"\\Untitled9.bas").c_str());
    RemoveDirectoryW((dir + L"\\Untitled3.bas").c_str());
    RemoveDirectoryW(dir.c_str());
    EXPECT_EQ(DeleteEditorLeftovers(dir), 0);  // a missing folder is no error
    EXPECT_EQ(DeleteEditorLeftovers(L""), 0);
}

}  // namespace
