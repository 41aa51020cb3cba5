// The Compiler Options and Folding Options dialogs on real windows, and every dialog's Help.
#include "app/paths.h"
#include "app/program_folder.h"
#include "editing/editor_setup.h"
#include "options/option_dialogs.h"
#include "options/tests/options_fixture.h"

namespace {

const wchar_t kCompiler[] = L"Compiler options";

// Ties an edit control to the ini key that fills it, so one table serves both to store the values
// and to check the fields.
struct PathKey {
    int id;
    const wchar_t* key;
};
const PathKey kPathKeys[] = {
    {11010, L"QorWINPath"},         {11012, L"QorCCPath"},      {11028, L"ZELIncPath2"},
    {11020, L"TypeLibBrowserPath"}, {11042, L"VisualDesignerPath"}, {11044, L"IconEditorPath"},
    {11046, L"ImageEditorPath"},    {11034, L"QorWinHelpPath"}, {11036, L"QorCCHelpPath"},
    {11038, L"SDKHelpPath"},
};

class CompilerOptionsTest : public OptionsTest {
protected:
    // The result tells whether `act` ran at all, hence the ASSERT_TRUE around the calls. The
    // window is found by its caption T100, and `act` must close it, because the modal call returns
    // only then.
    bool Open(std::function<void(HWND)> act) {
        return RunDialog(ShowCompilerOptionsDialog, window_, L"T100", std::move(act));
    }
};

TEST_F(CompilerOptionsTest, ChoicesAndPathsRoundTripWithTheStatusParts) {
    // The stored value repeats its own key, so a field wired to the wrong key shows a wrong text:
    // 11010 has to read C:\tools\QorWINPath and nothing else.
    for (const PathKey& p : kPathKeys)
        SetIni(kCompiler, p.key, std::wstring(L"C:\\tools\\") + p.key);
    SetIni(kCompiler, L"SelectedCompiler", L"2");
    SetIni(kCompiler, L"SelectedHeaders", L"3");
    SetIni(kCompiler, L"DeleteLogFile", L"1");
    ASSERT_TRUE(Open([&](HWND d) {
        // Stored 2 checks 11002 and stored headers value 3 checks 11005. DisplayResults was not
        // set by this test and 11007 has to come up unchecked, while DeleteLogFile 1 checks 11008.
        EXPECT_TRUE(Checked(d, 11002));
        EXPECT_TRUE(Checked(d, 11005));
        EXPECT_FALSE(Checked(d, 11007));
        EXPECT_TRUE(Checked(d, 11008));
        for (const PathKey& p : kPathKeys)
            EXPECT_EQ(TextOf(d, p.id), std::wstring(L"C:\\tools\\") + p.key);
        EXPECT_EQ(StatusText(0), L" FB n\u00B02");
        EXPECT_EQ(StatusText(1), L"  Param 1");
        // The first two clicks move the choices to 1 and 2. The other two toggle, so 11007 goes on
        // and 11008 goes off, and the four values stored by OK all differ from those before.
        Click(d, 11001);
        Click(d, 11004);
        Click(d, 11007);
        Click(d, 11008);
        SetDlgItemTextW(d, 11028, L"-g -exx");
        SetDlgItemTextW(d, 11038, L"");
        Press(d, IDOK);
    }));
    EXPECT_EQ(Ini(kCompiler, L"SelectedCompiler"), L"1");
    EXPECT_EQ(Ini(kCompiler, L"SelectedHeaders"), L"2");
    EXPECT_EQ(Ini(kCompiler, L"DisplayResults"), L"1");
    EXPECT_EQ(Ini(kCompiler, L"DeleteLogFile"), L"0");
    EXPECT_EQ(Ini(kCompiler, L"ZELIncPath2"), L"-g -exx");
    EXPECT_EQ(Ini(kCompiler, L"SDKHelpPath"), L"");
    // A field nobody touched has to be written back as it was loaded.
    EXPECT_EQ(Ini(kCompiler, L"QorWINPath"), L"C:\\tools\\QorWINPath");
    EXPECT_EQ(StatusText(0), L" FB n\u00B02");  // OK rewrites the mode part only
    EXPECT_EQ(StatusText(1), L" Console");
}

TEST_F(CompilerOptionsTest, ChoicesWithoutAButtonAreKept) {
    // Neither 7 nor 5 belongs to a button. OK must then leave the keys alone and not fall back to
    // a first or default choice.
    SetIni(kCompiler, L"SelectedCompiler", L"7");
    SetIni(kCompiler, L"SelectedHeaders", L"5");
    // A marker text: it survives only if neither opening the dialog nor OK leaves another text in
    // this part.
    SendMessageW(status_, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(L"before"));
    ASSERT_TRUE(Open([&](HWND d) {
        for (int id : {11001, 11002, 11003, 11004, 11005, 11006})
            EXPECT_FALSE(Checked(d, id)) << id;
        Press(d, IDOK);
    }));
    EXPECT_EQ(Ini(kCompiler, L"SelectedCompiler"), L"7");
    EXPECT_EQ(Ini(kCompiler, L"SelectedHeaders"), L"5");
    EXPECT_EQ(StatusText(1), L"before");
}

TEST_F(CompilerOptionsTest, ABrowseThatReturnsAFileReplacesTheField) {
    std::vector<std::wstring> patterns;
    // Stands in for the file dialog. The pattern is recorded before the count is tested, so the
    // first request sees size 1 and gets a file, and the second gets an empty string, which means
    // cancelled.
    SetFileDialogResponder([&](const FileDialogRequest& r) {
        patterns.push_back(r.fileName);
        return patterns.size() == 1 ? std::wstring(L"D:\\fb\\fbc.exe") : std::wstring();
    });
    SetIni(kCompiler, L"QorWinHelpPath", L"old.chm");
    ASSERT_TRUE(Open([&](HWND d) {
        Click(d, 11011);
        EXPECT_EQ(TextOf(d, 11010), L"D:\\fb\\fbc.exe");
        // GetFocus looks only at the calling thread, which works here because the timer callback
        // runs inside the dialog's own message loop.
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 11010));
        Click(d, 11035);  // cancelled: the field keeps its text and gets the focus
        EXPECT_EQ(TextOf(d, 11034), L"old.chm");
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 11034));
        Press(d, IDOK);
    }));
    // The responder holds a reference to the local `patterns`, so it must not outlive this test.
    SetFileDialogResponder(nullptr);
    // Two entries in this order show that each click asked once, with the pattern for its own kind
    // of file.
    EXPECT_EQ(patterns, (std::vector<std::wstring>{L"*.EXE", L"*.HLP;*.CHM"}));
    EXPECT_EQ(Ini(kCompiler, L"QorWINPath"), L"D:\\fb\\fbc.exe");
}

class FoldingOptionsTest : public OptionsTest {
protected:
    bool Open(std::function<void(HWND)> act) {
        // The caption T267 is what the timer looks for; as above, false means that `act` never
        // ran.
        return RunDialog(ShowFoldingOptionsDialog, window_, L"T267", std::move(act));
    }
};

TEST_F(FoldingOptionsTest, LevelAndSymbolRoundTripAndOkRecolours) {
    // A hidden editor is never painted, so only the recolouring styles its text.
    HWND editor = OpenDocument(L"C:\\work\\fold.bas", "' comment\r\nSub Main\r\nEnd Sub\r\n");
    ShowWindow(editor, SW_HIDE);
    ConfigureEditor(editor, ".bas");
    // Level 0 belongs to button 5100 and symbol 2 to 5104. The clicks on 5101 and 5106 then have
    // to store 1 and 4.
    SetIni(L"Fold options", L"FoldLevel", L"0");
    SetIni(L"Fold options", L"FoldSymbol", L"2");
    ASSERT_TRUE(Open([&](HWND d) {
        EXPECT_TRUE(Checked(d, 5100));
        EXPECT_TRUE(Checked(d, 5104));
        Click(d, 5101);
        Click(d, 5106);
        Press(d, IDOK);
    }));
    EXPECT_EQ(Ini(L"Fold options", L"FoldLevel"), L"1");
    EXPECT_EQ(Ini(L"Fold options", L"FoldSymbol"), L"4");
    // The end of the styled text equals the text length only if the whole document was coloured,
    // down to its last line.
    EXPECT_EQ(SendMessageW(editor, 2028, 0, 0), SciGetTextLength(editor));  // SCI_GETENDSTYLED
}

TEST_F(FoldingOptionsTest, ValuesWithoutAButtonAreKept) {
    // No button stands for level 2 or symbol 5, so all six stay unchecked and OK must keep both
    // numbers.
    SetIni(L"Fold options", L"FoldLevel", L"2");
    SetIni(L"Fold options", L"FoldSymbol", L"5");
    ASSERT_TRUE(Open([&](HWND d) {
        for (int id : {5100, 5101, 5103, 5104, 5105, 5106})
            EXPECT_FALSE(Checked(d, id)) << id;
        Press(d, IDOK);
    }));
    EXPECT_EQ(Ini(L"Fold options", L"FoldLevel"), L"2");
    EXPECT_EQ(Ini(L"Fold options", L"FoldSymbol"), L"5");
}

// Each dialog's Help button, with and without the help file in the program folder.
TEST_F(OptionsTest, EveryHelpButtonLooksUpItsKeywordWhenTheHelpFileExists) {
    struct Case {
        void (*show)(HWND);
        const wchar_t* caption;
        int help;
        const wchar_t* keyword;
    } cases[] = {
        {ShowEditorOptionsDialog, L"T184", 10000, L"Editor Options"},
        {ShowCompilerOptionsDialog, L"T100", 11048, L"Compiler Options"},
        {ShowColorsAndFontsDialog, L"T143", 5500, L"Colors and Fonts"},
        {ShowFoldingOptionsDialog, L"T267", 5107, L"Folding Options"},
    };
    const std::wstring chm = JoinPath(ProgramFolder(), L"VIRN_FB.CHM");
    // The pass without the file has to come first, since the file stays in the program folder once
    // it is written.
    for (bool present : {false, true}) {
        // The contents do not matter: the calls go to RecordHelpCall, which stores the arguments
        // and opens nothing.
        if (present)
            WriteWholeFileBytes(chm, "placeholder");
        for (const Case& c : cases) {
            // Emptied before each dialog, so that the counts below concern this dialog alone.
            helpCalls.clear();
            ASSERT_TRUE(RunDialog(c.show, window_, c.caption, [&](HWND d) {
                // Help leaves the dialog open, so Cancel is still needed to end the modal loop.
                Press(d, c.help);
                Press(d, IDCANCEL);
            }));
            if (!present) {
                EXPECT_TRUE(helpCalls.empty()) << c.keyword;
                continue;
            }
            // An ASSERT, because the lines below index both entries. The order counts too: the
            // topic window is displayed first and the keyword looked up after it.
            ASSERT_EQ(helpCalls.size(), 2u) << c.keyword;
            EXPECT_EQ(helpCalls[0].command, static_cast<UINT>(HH_DISPLAY_TOPIC));
            EXPECT_EQ(helpCalls[1].command, static_cast<UINT>(HH_KEYWORD_LOOKUP));
            EXPECT_EQ(helpCalls[1].keyword, c.keyword);
            EXPECT_EQ(helpCalls[1].file, chm);
        }
    }
    // Later tests share the program folder and must not find a help file there.
    DeleteFileW(chm.c_str());
}

}  // namespace
