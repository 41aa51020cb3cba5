// The clean-up deletes exactly the editor's own leftovers in the folder it is given.
#include "shell/startup/temp_cleanup.h"

#include "framework/text_convert.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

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
    const wchar_t* gone[] = {L"FBCompil.bat", L"coucou.txt", L"coucou.txt.bak", L"fmt3F.tmp", L"Untitled7.bas",
                             L"~vrn0000002a.tmp", L"VIRN_SCRATCH.new"};
    const wchar_t* kept[] = {L"prog.bas", L"Untitled8.bas", L"fmtzz.tmp", L"FBCompil.bat.old", L"notes.txt"};
    for (auto n : gone) Touch(dir + L"\\" + n);
    for (auto n : kept) Touch(dir + L"\\" + n);
    // The list names a compile's copy and a save's new bytes, both of an editor that has ended;
    // Untitled8.bas is not listed: the user saved it.
    std::string list = "1-1\tcopy\t" + WideToUtf8(dir) + "\\Untitled7.bas\t\n1-1\tnew\t" + WideToUtf8(dir) +
                       "\\~vrn0000002a.tmp\t" + WideToUtf8(dir) + "\\prog.bas\n";
    HANDLE h = CreateFileW((dir + L"\\VIRN_SCRATCH.LST").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(h, list.data(), static_cast<DWORD>(list.size()), &written, nullptr);
    CloseHandle(h);
    CreateDirectoryW((dir + L"\\Untitled3.bas").c_str(), nullptr);  // a folder is never deleted
    Touch(dir + L"\\Untitled9.bas");
    HANDLE inUse = CreateFileW((dir + L"\\Untitled9.bas").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);

    EXPECT_EQ(DeleteEditorLeftovers(dir), 7);
    EXPECT_FALSE(Exists(dir + L"\\VIRN_SCRATCH.LST"));  // nothing left to list
    for (auto n : gone) EXPECT_FALSE(Exists(dir + L"\\" + n)) << n;
    for (auto n : kept) EXPECT_TRUE(Exists(dir + L"\\" + n)) << n;
    EXPECT_TRUE(Exists(dir + L"\\Untitled3.bas"));
    EXPECT_TRUE(Exists(dir + L"\\Untitled9.bas"));

    CloseHandle(inUse);
    for (auto n : kept) DeleteFileW((dir + L"\\" + n).c_str());
    DeleteFileW((dir + L"\\Untitled9.bas").c_str());
    RemoveDirectoryW((dir + L"\\Untitled3.bas").c_str());
    RemoveDirectoryW(dir.c_str());
    EXPECT_EQ(DeleteEditorLeftovers(dir), 0);  // a missing folder is no error
    EXPECT_EQ(DeleteEditorLeftovers(L""), 0);
}

}  // namespace
