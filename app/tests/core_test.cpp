// Path texts of the program folder.
#include "app/paths.h"

#include <gtest/gtest.h>

// Checks the path helpers: cutting a file name off its path, joining folder and name, and telling
// untitled documents from saved ones. Each test is a plain call compared with a fixed result and
// touches no file.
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
    // The drive root already ends in a backslash, so none is added.
    EXPECT_EQ(JoinPath(L"C:\\", L"VIRN_FB.ini"), L"C:\\VIRN_FB.ini");
    EXPECT_EQ(JoinPath(L"C:\\VIRN", L"VIRN_FB.ini"), L"C:\\VIRN\\VIRN_FB.ini");
    // An empty folder adds no backslash, so the name stays relative.
    EXPECT_EQ(JoinPath(L"", L"VIRN_FB.ini"), L"VIRN_FB.ini");
}

// The one rule for unsaved documents, asked with both forms a title comes in.
TEST(Paths, UntitledDocumentsHaveNoFolderAndBeginWithUntitled) {
    // A backslash, slash or colon each counts as a folder part and makes the title a saved file.
    struct Case { const char* title; bool untitled; } cases[] = {
        {"Untitled1.bas", true},
        {"untitled3", true},                   // any letter case
        {"UNTITLED", true},
        {"UntitledNotes.bas", true},           // no folder: never saved
        {"Untitled7.html", true},
        {"C:\\work\\UntitledNotes.bas", false},  // a saved file
        {"C:\\Temp\\untitled2.bas", false},
        {"a/Untitled3.bas", false},
        {"C:Untitled3.bas", false},
        {"Untitled\\x.bas", false},
        {"Untitle", false},
        {"MyUntitled1.bas", false},
        {" Untitled1.bas", false},
        {"", false},
    };
    for (const Case& c : cases) {
        std::string narrow = c.title;
        // Widening byte by byte is enough because these titles are plain ASCII.
        std::wstring wide(narrow.begin(), narrow.end());
        EXPECT_EQ(IsUntitledDocument(std::string_view(narrow)), c.untitled) << c.title;
        EXPECT_EQ(IsUntitledDocument(std::wstring_view(wide)), c.untitled) << c.title;
    }
    // 0xD5 is 'U' (0x55) with the top bit set, so a comparison that dropped that bit would match.
    EXPECT_FALSE(IsUntitledDocument(std::string_view("\xD5NTITLED")));  // no folding beyond ASCII
}
