// The shipped keyword files, and the lists and messages when files are missing or empty.
#include "editing/keyword_lists.h"

#include "editor_fixture.h"

namespace {

// Loads keyword files from the shipped program folder or from small folders made under the temp
// path, then checks the word lists, the loaded flag and the message boxes recorded in boxes_.
// MakeFolder and WriteKeywordFile set up a folder holding just the files a test wants, so the
// others count as missing. The fixture first fills the shared lists with "before", which lets a
// test tell a list that was cleared from one that was not touched. It also remembers each folder
// and removes it after the test.
std::wstring MakeFolder(const std::wstring& name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    // CreateDirectoryW makes only the last level of a path, so the outer folder has to come first.
    CreateDirectoryW((folder + L"\\Keywords").c_str(), nullptr);
    return folder;
}

// Writes the bytes as given, replacing a file left from an earlier run. The folder must come from
// MakeFolder, since CreateFileW does not create directories.
void WriteKeywordFile(const std::wstring& folder, const wchar_t* name, const std::string& data) {
    std::wstring path = folder + L"\\Keywords\\" + name;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    // A failed ASSERT returns from this helper only; the calling test goes on. It is also why the
    // function returns void.
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
    CloseHandle(h);
}

// RemoveDirectoryW removes only empty directories, so the files go first, then Keywords, then the
// folder. A test that writes a file under another name must add it to this list, or the folder
// stays behind.
void RemoveFolder(const std::wstring& folder) {
    for (const wchar_t* name : {L"VIRN_FB_KEYWORDS.TXT", L"VIRN_API_KEYWORDS.TXT",
                                L"VIRN_CPP_KEYWORDS.TXT", L"VIRN_JS_KEYWORDS.TXT"})
        DeleteFileW((folder + L"\\Keywords\\" + name).c_str());
    RemoveDirectoryW((folder + L"\\Keywords").c_str());
    RemoveDirectoryW(folder.c_str());
}

class KeywordLists : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        BasicKeywordList = "before";
        ApiKeywordList = "before";
        // Starts at 1 so that a 0 after a failed load shows the flag was reset.
        ApiKeywordsLoaded = 1;
        app_.SetKeywordList("before");
    }
    void TearDown() override {
        for (const std::wstring& f : folders_)
            RemoveFolder(f);
        EditorTest::TearDown();
    }
    // Registers the folder for TearDown, which runs even when an ASSERT ends the test early.
    std::wstring Folder(const std::wstring& name) {
        folders_.push_back(MakeFolder(name));
        return folders_.back();
    }
    std::vector<std::wstring> folders_;
};

// Asks for a blank on both sides, so a part of a longer word does not count. The first word needs
// something before it: the "| " mark does that in the BASIC lists, and for the other languages the
// caller puts a blank in front.
bool HasWord(const std::string& list, const std::string& word) {
    return list.find(" " + word + " ") != std::string::npos;
}

}  // namespace

TEST_F(KeywordLists, ShippedFilesLoadWithoutMessages) {
    LoadBasicKeywordListsFrom(frame_, VIRN_TEST_PROGRAM_DIR);
    EXPECT_TRUE(boxes_.asked.empty());
    EXPECT_EQ(ApiKeywordsLoaded, 1);
    ASSERT_EQ(BasicKeywordList.substr(0, 2), "| ");
    ASSERT_EQ(ApiKeywordList.substr(0, 2), "| ");
    for (const char* word : {"sub", "function", "select", "else", "#include", "__fb_version__"})
        EXPECT_TRUE(HasWord(BasicKeywordList, word)) << word;
    for (const char* word : {"sendmessage", "wm_command", "createwindowex", "hwnd"})
        EXPECT_TRUE(HasWord(ApiKeywordList, word)) << word;
    // The mark appears once: substr(2) takes it off the API list before the two are joined.
    EXPECT_EQ(app_.GetKeywordList(), BasicKeywordList + ApiKeywordList.substr(2));

    std::string other = LoadOtherLanguageKeywordsFrom(frame_, VIRN_TEST_PROGRAM_DIR);
    EXPECT_TRUE(boxes_.asked.empty());
    EXPECT_NE(other.substr(0, 2), "| ");
    for (const char* word : {"nullptr", "stringtable", "typeof", "dispinterface", "synchronized"})
        EXPECT_TRUE(HasWord(" " + other, word)) << word;
}

TEST_F(KeywordLists, MissingBasicFileIsReportedByPathAndLeavesTheLists) {
    std::wstring folder = Folder(L"virn_keywords_none");
    LoadBasicKeywordListsFrom(frame_, folder);
    ASSERT_EQ(boxes_.asked.size(), 1u);  // the API file is not looked at
    EXPECT_EQ(boxes_.asked[0].text, L" " + folder + L"\\Keywords\\VIRN_FB_KEYWORDS.TXT\r\n\r\nis missing.");
    EXPECT_EQ(boxes_.asked[0].caption, L"VIRN_FB");
    EXPECT_EQ(boxes_.asked[0].style, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(boxes_.asked[0].owner, frame_);
    EXPECT_EQ(app_.GetKeywordList(), "before");
    EXPECT_EQ(BasicKeywordList, "before");
    // The API list is emptied and its flag reset even though the load stops at the BASIC file,
    // while the BASIC list keeps its old words.
    EXPECT_EQ(ApiKeywordList, "");
    EXPECT_EQ(ApiKeywordsLoaded, 0);
}

TEST_F(KeywordLists, MissingApiFileLeavesTheBasicWordsOnly) {
    std::wstring folder = Folder(L"virn_keywords_fb");
    WriteKeywordFile(folder, L"VIRN_FB_KEYWORDS.TXT", "sub\r\nend ' block\r\n  dim \r\n");
    LoadBasicKeywordListsFrom(frame_, folder);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L" " + folder + L"\\Keywords\\VIRN_API_KEYWORDS.TXT\r\n\r\nis missing.");
    // The line with the apostrophe adds nothing. Other lines are not trimmed and get one blank
    // behind them: "sub" gives "sub " and "  dim " gives "  dim  ", hence three blanks between the
    // words.
    EXPECT_EQ(BasicKeywordList, "| sub   dim  ");
    EXPECT_EQ(app_.GetKeywordList(), "| sub   dim  ");
    EXPECT_EQ(ApiKeywordList, "");
    EXPECT_EQ(ApiKeywordsLoaded, 0);
}

TEST_F(KeywordLists, TwoEmptyFilesGiveTheBareMark) {
    std::wstring folder = Folder(L"virn_keywords_empty");
    WriteKeywordFile(folder, L"VIRN_FB_KEYWORDS.TXT", "");
    WriteKeywordFile(folder, L"VIRN_API_KEYWORDS.TXT", "");
    LoadBasicKeywordListsFrom(frame_, folder);
    EXPECT_TRUE(boxes_.asked.empty());
    EXPECT_EQ(app_.GetKeywordList(), "| ");
    EXPECT_EQ(ApiKeywordList, "| ");
    // An empty file still counts as loaded; only a missing one gives 0.
    EXPECT_EQ(ApiKeywordsLoaded, 1);
}

TEST_F(KeywordLists, OtherLanguagesReportEachMissingFileOnEveryLoad) {
    std::wstring folder = Folder(L"virn_keywords_c");
    WriteKeywordFile(folder, L"VIRN_CPP_KEYWORDS.TXT", "int\r\nchar\r\n");
    WriteKeywordFile(folder, L"VIRN_JS_KEYWORDS.TXT", "var\r\n");
    for (int load = 0; load < 2; ++load) {
        boxes_.asked.clear();
        EXPECT_EQ(LoadOtherLanguageKeywordsFrom(frame_, folder), "int char var ");
        ASSERT_EQ(boxes_.asked.size(), 3u);
        EXPECT_EQ(boxes_.asked[0].text, L" " + folder + L"\\Keywords\\VIRN_RC_KEYWORDS.TXT\r\n\r\nis missing.");
        EXPECT_EQ(boxes_.asked[1].text, L" " + folder + L"\\Keywords\\VIRN_IDL_KEYWORDS.TXT\r\n\r\nis missing.");
        EXPECT_EQ(boxes_.asked[2].text, L" " + folder + L"\\Keywords\\VIRN_JAVA_KEYWORDS.TXT\r\n\r\nis missing.");
        // These boxes have no owner although frame_ is passed in, unlike those for the BASIC
        // files.
        EXPECT_EQ(boxes_.asked[0].owner, nullptr);
    }
    EXPECT_EQ(ApiKeywordsLoaded, 1);  // untouched by the C-family files
}
