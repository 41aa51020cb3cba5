// The language loader on small language files in the program folder of the test (tests\), and
// the shipped English.lng of the program folder.
#include "app/language.h"
#include "app/program_folder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes small language files beside the test program, loads them through LoadLanguageTexts and
// checks the return code, the global texts and name, and the lang.ini left behind. In these cases
// 1 means the named file was loaded, 0 that lang.ini or the English fallback supplied the texts,
// and -1 that nothing was loaded. The texts and the folder are shared by the tests, so the fixture
// resets both around a test. The last test reads the shipped files instead and checks their
// content and byte format.
std::wstring InFolder(const std::wstring& name) { return ProgramFolder() + L"\\" + name; }

// Binary mode keeps CR, LF and 0x1A exactly as given. The temporary stream closes at the end of
// the statement, so the file is complete and no longer held when the loader opens it.
void WriteBytes(const std::wstring& path, const std::string& data) {
    std::ofstream(path.c_str(), std::ios::binary | std::ios::trunc) << data;
}

// A missing file reads as an empty string, the same as an empty file, so tests that care about the
// difference ask Exists.
std::string ReadBytes(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Cleaning before a test as well as after it also removes what an aborted earlier run left in the
// folder.
class Language : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    void Clean() {
        // Deleting a file that is not there just fails and is ignored. A test that writes a file
        // under a new name needs that name in this list, or the file leaks into later tests.
        for (const wchar_t* name : {L"lang.ini", L"English.lng", L"Testlang.lng", L"Short.lng", L"Shipped.lng"})
            DeleteFileW(InFolder(name).c_str());
        UiText.clear();
        CurrentLanguageName.clear();
    }
    std::string ChoiceFile() { return ReadBytes(InFolder(L"lang.ini")); }
};

// One line per rule: quotes keep outer blanks, only the first semicolon separates, a CR alone ends
// a line, a line without a semicolon is text as a whole, a blank line still takes up number 5, a
// LF alone stays in the text, and 0x1A ends the reading. The last literal is split because "\x1A8"
// would be read as one longer hex escape.
const char kTestLang[] =
    "1;One\r\n"
    "2;  \"  Two  \"  \r\n"
    "3;a;b\r"
    "no semicolon\r\n"
    "\r\n"
    "6;lone\nfeed\r\n"
    "7;last\x1A" "8;never read\r\n";

TEST_F(Language, TheNamedFileLoadsWithTheLineRules) {
    WriteBytes(InFolder(L"Testlang.lng"), kTestLang);
    EXPECT_EQ(LoadLanguageTexts("Testlang"), 1);
    EXPECT_EQ(CurrentLanguageName, "Testlang");
    // A successful load also records the file name in lang.ini, which a later load without a name
    // relies on.
    EXPECT_EQ(ChoiceFile(), "Testlang.lng\r\n");
    // Texts count from 1, so slot 0 is only a filler and the index equals the text number.
    std::vector<std::string> expected = {"", "One", "  Two  ", "a;b", "no semicolon", "", "lone\nfeed", "last"};
    EXPECT_EQ(UiText, expected);
    EXPECT_EQ(UiTextOf(7), "last");
    EXPECT_EQ(UiTextOf(8), "");
    EXPECT_EQ(UiTextOf(0), "");
    EXPECT_EQ(UiTextOf(-1), "");
    EXPECT_EQ(UiTextWide(1), L"One");

    // A shorter file replaces the texts completely.
    WriteBytes(InFolder(L"Short.lng"), "1;Only");
    EXPECT_EQ(LoadLanguageTexts("Short"), 1);
    // Slot 0 and text 1; nothing of the eight earlier slots remains.
    EXPECT_EQ(UiText.size(), 2u);
    EXPECT_EQ(UiTextOf(2), "");
}

TEST_F(Language, AMissingNamedFileFallsBackToEnglish) {
    WriteBytes(InFolder(L"English.lng"), "1;File\r\n2;Edit\r\n");
    EXPECT_EQ(LoadLanguageTexts("Klingon"), 0);
    EXPECT_EQ(CurrentLanguageName, "English");
    EXPECT_EQ(ChoiceFile(), "English.lng\r\n");
    EXPECT_EQ(UiTextOf(2), "Edit");

    // Wildcards never match some other file.
    WriteBytes(InFolder(L"Testlang.lng"), kTestLang);
    // Testlang.lng would fit this pattern, so a result of 0 with the English texts shows that the
    // name was taken literally.
    EXPECT_EQ(LoadLanguageTexts("Test*"), 0);
    EXPECT_EQ(UiTextOf(1), "File");
}

TEST_F(Language, AnEmptyNameUsesTheChoiceFileAndElseEnglish) {
    WriteBytes(InFolder(L"English.lng"), "1;File\r\n");
    EXPECT_EQ(LoadLanguageTexts(""), 0);  // no lang.ini yet
    EXPECT_EQ(UiTextOf(1), "File");
    EXPECT_EQ(ChoiceFile(), "English.lng\r\n");

    WriteBytes(InFolder(L"Testlang.lng"), kTestLang);
    // Only the first line counts, and the load rewrites lang.ini, which is why the second line is
    // gone afterwards.
    WriteBytes(InFolder(L"lang.ini"), "Testlang.lng\r\nignored\r\n");
    EXPECT_EQ(LoadLanguageTexts(""), 0);
    EXPECT_EQ(CurrentLanguageName, "Testlang");
    EXPECT_EQ(UiTextOf(1), "One");
    EXPECT_EQ(ChoiceFile(), "Testlang.lng\r\n");
}

TEST_F(Language, NothingFoundGivesMinusOneAndKeepsTheEarlierTexts) {
    WriteBytes(InFolder(L"Testlang.lng"), kTestLang);
    // An assertion that stops the test, because the later checks for "One" mean nothing unless
    // these texts were loaded first.
    ASSERT_EQ(LoadLanguageTexts("Testlang"), 1);

    // lang.ini naming a missing file: no fallback to English, lang.ini left as it was.
    WriteBytes(InFolder(L"English.lng"), "1;File\r\n");
    WriteBytes(InFolder(L"lang.ini"), "Gone.lng\r\n");
    EXPECT_EQ(LoadLanguageTexts(""), -1);
    // The name changes even though the load failed, so after -1 it may not match the texts still
    // in memory.
    EXPECT_EQ(CurrentLanguageName, "Gone");
    EXPECT_EQ(ChoiceFile(), "Gone.lng\r\n");
    EXPECT_EQ(UiTextOf(1), "One");

    WriteBytes(InFolder(L"lang.ini"), "");
    EXPECT_EQ(LoadLanguageTexts(""), -1);
    EXPECT_EQ(CurrentLanguageName, "");

    // No lang.ini and no English.lng: nothing is written.
    DeleteFileW(InFolder(L"lang.ini").c_str());
    DeleteFileW(InFolder(L"English.lng").c_str());
    EXPECT_EQ(LoadLanguageTexts(""), -1);
    EXPECT_EQ(CurrentLanguageName, "English");
    EXPECT_FALSE(Exists(InFolder(L"lang.ini")));
    // With a name given, the English fallback is tried too, and its absence again leaves the first
    // texts in place.
    EXPECT_EQ(LoadLanguageTexts("Klingon"), -1);
    EXPECT_EQ(UiTextOf(1), "One");
}

TEST_F(Language, AFileHeldOpenByAnotherProgramIsNotReportedAsLoaded) {
    WriteBytes(InFolder(L"Testlang.lng"), kTestLang);
    // Share mode 0 refuses any further open, even from this same process, so the file exists but
    // the loader cannot read it.
    HANDLE held = CreateFileW(InFolder(L"Testlang.lng").c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(LoadLanguageTexts("Testlang"), -1);
    EXPECT_FALSE(Exists(InFolder(L"lang.ini")));
    // Must come before TearDown, since the file cannot be deleted while this handle is open.
    CloseHandle(held);
}

// Every user-interface text number that the editor and the tools manager use, as ranges.
const std::pair<int, int> kUsedTexts[] = {
    {1, 11}, {13, 29}, {42, 103}, {105, 110}, {112, 121}, {123, 179}, {184, 222}, {224, 227},
    {231, 248}, {251, 428}, {432, 434}, {436, 450}, {460, 460}, {462, 462}, {467, 467},
    {474, 474}, {491, 492}, {496, 496}, {500, 511},
};

// Texts in the "description|pattern|" form of the file dialogs.
const int kFileFilterTexts[] = {224, 225, 226, 233, 234, 235, 236, 237, 238, 239, 240, 241,
                                242, 243, 244, 251, 252, 253, 254, 448, 503};

TEST_F(Language, TheShippedEnglishFileHoldsEveryTextInUse) {
    std::wstring shipped = VIRN_TEST_PROGRAM_DIR L"\\English.lng";
    // The copy gets its own name because the loader looks in the test's program folder, and
    // because the fixture deletes English.lng there.
    ASSERT_TRUE(CopyFileW(shipped.c_str(), InFolder(L"Shipped.lng").c_str(), FALSE));
    ASSERT_EQ(LoadLanguageTexts("Shipped"), 1);
    for (auto [first, last] : kUsedTexts)
        for (int n = first; n <= last; ++n)
            EXPECT_FALSE(UiTextOf(n).empty()) << "text " << n;
    // The element names of the Colors and Fonts dialog are told apart by their text.
    std::set<std::string> elements;
    for (int n = 123; n <= 142; ++n)
        EXPECT_TRUE(elements.insert(UiTextOf(n)).second) << "text " << n;
    // 511 texts and the unused slot 0 make 512.
    EXPECT_EQ(UiText.size(), 512u);  // texts 1 to 511, nothing after

    for (int n : kFileFilterTexts) {
        const std::string& filter = UiTextOf(n);
        ASSERT_FALSE(filter.empty()) << "text " << n;
        EXPECT_EQ(filter.back(), '|') << "text " << n;
        std::vector<std::string> fields;
        size_t start = 0;
        // Collects what stands before each bar: "Text|*.txt|" gives "Text" and "*.txt". Anything
        // after the last bar would not be collected, which is why the final character is checked
        // above. An odd count means that a description or a pattern has no partner.
        for (size_t bar; (bar = filter.find('|', start)) != std::string::npos; start = bar + 1)
            fields.push_back(filter.substr(start, bar - start));
        EXPECT_EQ(fields.size() % 2, 0u) << "text " << n << ": " << filter;
        for (const std::string& f : fields)
            EXPECT_FALSE(f.empty()) << "text " << n << ": " << filter;
    }

    // Windows-1252 text with CR LF line ends only, and the shipped lang.ini naming it.
    std::string bytes = ReadBytes(shipped);
    // Both directions are checked, as a LF without a CR and a CR without a LF are separate faults;
    // the index tests keep the look at the neighbour inside the data at both ends of the file.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at byte " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
        }
    }
    EXPECT_EQ(ReadBytes(VIRN_TEST_PROGRAM_DIR L"\\lang.ini"), "English.lng\r\n");
}

}  // namespace
