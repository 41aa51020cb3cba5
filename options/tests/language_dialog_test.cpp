// The language dialog: in this process while the editor keeps running, and in a real VIRN.exe
// that ends for the new language.
#include "app/language.h"
#include "app/paths.h"
#include "app/program_folder.h"
#include "options/option_dialogs.h"
#include "options/tests/options_fixture.h"

namespace {

std::wstring TempFolder() {
    wchar_t path[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, path);
    return path;
}

// A language file whose text n is "<tag><n>".
std::string LanguageFile(const std::string& tag) {
    std::string data;
    for (int n = 1; n <= 450; ++n)
        data += "x;" + tag + std::to_string(n) + "\r\n";
    return data;
}

class LanguageDialogTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        folder_ = ProgramFolder();
        // Files left by an interrupted run would change which language can be loaded. The language
        // name is a global, so it is reset for the same reason.
        for (const wchar_t* name : {L"English.lng", L"Deutsch.lng", L"lang.ini"})
            DeleteFileW(JoinPath(folder_, name).c_str());
        CurrentLanguageName = "English";
    }
    void TearDown() override {
        // The program folder is shared with other tests, so the files go before the frame is torn
        // down.
        for (const wchar_t* name : {L"English.lng", L"Deutsch.lng", L"lang.ini"})
            DeleteFileW(JoinPath(folder_, name).c_str());
        OptionsTest::TearDown();
    }
    void Provide(const wchar_t* file, const std::string& tag) {
        WriteWholeFileBytes(JoinPath(folder_, file), LanguageFile(tag));
    }
    bool Open(std::function<void(HWND)> act) {
        // The dialog is found only while text 231 is still "T231", so a test that has loaded a
        // language must restore the numbered texts before it opens the dialog again.
        return RunDialog(ShowLanguageDialog, window_, L"T231", std::move(act));
    }
    std::wstring folder_;
};

TEST_F(LanguageDialogTest, TheCurrentLanguageIsChecked) {
    struct Case {
        const char* current;
        int checked;
    } cases[] = {{"Deutsch", 8102}, {"Espa\xF1" "ol", 8103}, {"Klingon", 8105}};
    for (const Case& c : cases) {
        CurrentLanguageName = c.current;
        ASSERT_TRUE(Open([&](HWND d) {
            EXPECT_TRUE(Checked(d, c.checked)) << c.current;
            // A language without a button of its own gets the additional button 8105, labelled
            // with its name.
            if (c.checked == 8105) {
                EXPECT_EQ(TextOf(d, 8105), L"Klingon");
            }
            Press(d, IDCANCEL);
        }));
    }
    // With no name there is nothing to label, and the additional button must not exist at all, not
    // merely be unchecked.
    CurrentLanguageName = "";
    ASSERT_TRUE(Open([&](HWND d) {
        EXPECT_EQ(GetDlgItem(d, 8105), nullptr);
        Press(d, IDCANCEL);
    }));
}

TEST_F(LanguageDialogTest, ChoosingTheLoadedLanguageAgainClosesWithoutEnding) {
    Provide(L"English.lng", "E");
    BoxAnswers boxes;
    OpenDocument(L"C:\\work\\kept.bas", "x");
    ASSERT_TRUE(Open([&](HWND d) { Press(d, IDOK); }));
    EXPECT_TRUE(boxes.asked.empty());
    // The file is read again even though the language is the same: the text changes from T231 to
    // E231. No message appears and the document stays open.
    EXPECT_EQ(UiTextOf(231), "E231");
    EXPECT_EQ(CurrentLanguageName, "English");
    EXPECT_NE(MdiGetActive(MdiClient()), nullptr);
}

// Deutsch.lng is missing: English is loaded instead, or, without English.lng, nothing changes.
TEST_F(LanguageDialogTest, AMissingLanguageFallsBackToEnglishOrChangesNothingWithAMessage) {
    for (bool english : {true, false}) {
        if (english)
            Provide(L"English.lng", "E");
        else
            DeleteFileW(JoinPath(folder_, L"English.lng").c_str());
        // The pass with English.lng leaves "E231" behind. Without this reset the second pass would
        // wait for a caption T231 that never comes.
        UseNumberedTexts();
        BoxAnswers boxes;
        ASSERT_TRUE(Open([&](HWND d) {
            Click(d, 8102);
            Press(d, IDOK);
        }));
        // One message comes in both cases; only the sentence about the default language depends on
        // English.lng being found.
        ASSERT_EQ(boxes.asked.size(), 1u);
        EXPECT_EQ(boxes.asked[0].caption, L"Error Selecting Language");
        EXPECT_EQ(boxes.asked[0].text.find(L"English : is set as default language") != std::wstring::npos, english);
        EXPECT_EQ(CurrentLanguageName, "English");
        // Without either file the old texts stay in use, so text 231 is still the numbered one.
        EXPECT_EQ(UiTextOf(231), english ? "E231" : "T231");
    }
}

TEST_F(LanguageDialogTest, AnotherFileIsLoadedByItsBaseNameFromTheProgramFolder) {
    Provide(L"Deutsch.lng", "D");
    // Same file name, other contents: had this file been loaded, text 231 could not be "D231".
    // Only its base name may be used.
    std::wstring elsewhere = JoinPath(TempFolder(), L"Deutsch.lng");
    WriteWholeFileBytes(elsewhere, "x;other\r\n");
    SetFileDialogResponder([&](const FileDialogRequest& r) {
        EXPECT_EQ(r.fileName, L"*.lng");
        EXPECT_EQ(r.defaultExtension, L"LNG");
        return elsewhere;
    });
    // IDCANCEL answers the boxes, so the save prompt for the changed document stops the closing,
    // and the test process goes on.
    BoxAnswers boxes(IDCANCEL);
    OpenDocument(L"C:\\work\\modified.bas", "x");
    SciSetText(Application->GetActiveEditor(), "changed");
    ASSERT_TRUE(Open([&](HWND d) {
        Click(d, 8106);
        Press(d, IDOK);
    }));
    SetFileDialogResponder(nullptr);
    DeleteFileW(elsewhere.c_str());
    EXPECT_EQ(CurrentLanguageName, "Deutsch");
    EXPECT_EQ(UiTextOf(231), "D231");
    // The restart message, then the save prompt whose Cancel keeps the editor and the document.
    ASSERT_EQ(boxes.asked.size(), 2u);
    // The message already uses the new texts, so the language is loaded before the box is shown.
    EXPECT_EQ(boxes.asked[0].caption, L"D70");
    EXPECT_EQ(boxes.asked[0].text, L"D449\r\n\r\n\r\nD450");
    EXPECT_NE(MdiGetActive(MdiClient()), nullptr);
    // lang.ini names the new file even though the closing was cancelled, and without the folder it
    // was picked from.
    EXPECT_EQ(ReadWholeFile(JoinPath(folder_, L"lang.ini")).value_or(""), "Deutsch.lng\r\n");
}

}  // namespace
