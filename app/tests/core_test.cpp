// Path texts of the program folder.
#include "app/paths.h"

#include <gtest/gtest.h>

TEST(Paths, FolderOfFileKeepsOnlyTheDriveRootBackslash) {
    struct Case { const wchar_t* path; const wchar_t* folder; } cases[] = {
        {L"C:\\VIRN\\VIRN.exe", L"C:\\VIRN"},
        {L"C:\\VIRN.exe", L"C:\\"},
        {L"\\\\server\\share\\VIRN.exe", L"\\\\server\\share"},
        {L"VIRN.exe", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FolderOfFile(c.path), c.folder) << c.path;
}

TEST(Paths, JoinPathPutsExactlyOneBackslash) {
    EXPECT_EQ(JoinPath(L"C:\\", L"VIRN_FB.ini"), L"C:\\VIRN_FB.ini");
    EXPECT_EQ(JoinPath(L"C:\\VIRN", L"VIRN_FB.ini"), L"C:\\VIRN\\VIRN_FB.ini");
    EXPECT_EQ(JoinPath(L"", L"VIRN_FB.ini"), L"VIRN_FB.ini");
}
