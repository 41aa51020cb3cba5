// The Editor Options dialog on a real window: what it shows, what OK writes and re-applies,
// and what Cancel and the close box leave alone.
#include "options/option_dialogs.h"
#include "options/tests/options_fixture.h"

namespace {

const wchar_t kSection[] = L"Editor options";

struct CheckKey {
    int id;
    const wchar_t* key;
};
// The order matters: SetUp derives the stored value from the position, and the first test derives
// the expected check mark from it. A new entry shifts the values of those behind it.
const CheckKey kCheckKeys[] = {
    {10001, L"UseTabs"}, {10003, L"AutoIndent"}, {10005, L"LineNumbers"}, {10007, L"Margin"},
    {10009, L"EdgeColumn"}, {10011, L"IndentGuides"}, {10012, L"WhiteSpace"}, {10013, L"EndOfLine"},
    {10022, L"SyntaxHighlighting"}, {10023, L"CodeTips"}, {10028, L"ConstructAutocompletion"},
    {10030, L"TrimTrailingBlanks"}, {10032, L"ShowCaretLine"}, {10041, L"PasteConvertEndings"},
    {10042, L"MultipleSelection"}, {10031, L"ShowProcedureName"}, {10024, L"MaximizeMainWindow"},
    {10025, L"MaximizeEditWindows"}, {10026, L"AskBeforeExit"}, {10034, L"ReloadFilesAtStartup"},
    {10035, L"BackupEditorFiles"}, {10036, L"AddDateTimeToBackupFiles"},
    {10037, L"SaveBackupFilesToDatabase"}, {10033, L"StartInLastFolder"},
    {10027, L"AllowMultipleInstances"}, {10043, L"UnicodeEnabled"}, {10038, L"SaveBookmarksToFile"},
    {10039, L"WindowPlacement"}, {10040, L"UseMSDNHelp"},
};

// `stored` is the text SetUp writes. The six values all differ, so two fields that were swapped
// would be noticed.
struct NumberKey {
    int id;
    const wchar_t* key;
    const wchar_t* stored;
};
const NumberKey kNumberKeys[] = {
    {10002, L"TabSize", L"5"}, {10004, L"IndentSize", L"2"}, {10006, L"LineNumbersWidth", L"44"},
    {10008, L"MarginWidth", L"17"}, {10010, L"EdgeWidth", L"90"}, {10020, L"Magnification", L"3"},
};

// Every key of the section but LastFolder, so that loading writes no default back.
class EditorOptionsTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        // The first key gets 2, odd positions get 1 and the other even ones 0: UseTabs 2,
        // AutoIndent 1, LineNumbers 0, Margin 1. The 2 covers a value that is neither off nor on.
        for (size_t i = 0; i < std::size(kCheckKeys); ++i)
            SetIni(kSection, kCheckKeys[i].key, i == 0 ? L"2" : (i % 2 ? L"1" : L"0"));
        for (const NumberKey& n : kNumberKeys)
            SetIni(kSection, n.key, n.stored);
        SetIni(kSection, L"DefaultCase", L"2");
        SetIni(kSection, L"KeywordCase", L"1");
    }
    // Returns false if the window with caption T184 never showed. `act` has to close the dialog
    // itself.
    bool Open(std::function<void(HWND)> act) {
        return RunDialog(ShowEditorOptionsDialog, window_, L"T184", std::move(act));
    }
};

TEST_F(EditorOptionsTest, ShowsEveryStoredSettingAndOkWritesWhatTheControlsShow) {
    HWND editor = OpenDocument(L"C:\\work\\prog.bas", "Sub Main\r\nEnd Sub\r\n");
    // Filled inside the dialog and compared after it has closed, because the values expected from
    // OK are the opposite of what was shown.
    std::vector<bool> shown;
    ASSERT_TRUE(Open([&](HWND d) {
        for (const CheckKey& c : kCheckKeys)
            shown.push_back(Checked(d, c.id));
        // The item index is the number itself, so a stored 5 selects item 5.
        EXPECT_EQ(ComboGetCurSel(GetDlgItem(d, 10002)), 5);
        EXPECT_EQ(ComboGetCurSel(GetDlgItem(d, 10004)), 2);
        EXPECT_EQ(TextOf(d, 10006), L"44");
        EXPECT_EQ(TextOf(d, 10008), L"17");
        EXPECT_EQ(TextOf(d, 10010), L"90");
        EXPECT_EQ(TextOf(d, 10020), L"3");
        EXPECT_TRUE(Checked(d, 10016));  // DefaultCase 2
        EXPECT_TRUE(Checked(d, 10017));  // KeywordCase 1
        // Every box is toggled once, so each key has to change: AutoIndent goes from 1 to 0, and
        // UseTabs from 2, shown unchecked, to 1.
        for (const CheckKey& c : kCheckKeys)
            Click(d, c.id);
        ComboSetCurSel(GetDlgItem(d, 10002), 7);
        SetDlgItemTextW(d, 10006, L"61");
        // An emptied number field is stored as 0, not as an empty value; the MarginWidth check
        // below relies on this.
        SetDlgItemTextW(d, 10008, L"");
        // Magnification may be negative, so the sign has to survive both the ini file and the
        // editor's zoom.
        SetDlgItemTextW(d, 10020, L"-4");
        // These two buttons stand for DefaultCase 1 and KeywordCase 2, each different from the
        // value SetUp stored.
        Click(d, 10014);
        Click(d, 10019);
        Press(d, IDOK);
    }));
    ASSERT_EQ(shown.size(), std::size(kCheckKeys));
    for (size_t i = 0; i < std::size(kCheckKeys); ++i) {
        EXPECT_EQ(shown[i], i % 2 == 1) << kCheckKeys[i].key;  // 2 shows unchecked, like the menu
        EXPECT_EQ(Ini(kSection, kCheckKeys[i].key), shown[i] ? L"0" : L"1") << kCheckKeys[i].key;
    }
    EXPECT_EQ(Ini(kSection, L"TabSize"), L"7");
    // IndentSize was not touched and comes back as the 2 it was loaded with.
    EXPECT_EQ(Ini(kSection, L"IndentSize"), L"2");
    EXPECT_EQ(Ini(kSection, L"LineNumbersWidth"), L"61");
    EXPECT_EQ(Ini(kSection, L"MarginWidth"), L"0");
    EXPECT_EQ(Ini(kSection, L"Magnification"), L"-4");
    EXPECT_EQ(Ini(kSection, L"DefaultCase"), L"1");
    EXPECT_EQ(Ini(kSection, L"KeywordCase"), L"2");

    // The active document is set up again, zoomed, and the check marks follow the settings.
    EXPECT_EQ(SciGetTabWidth(editor), 7);
    EXPECT_EQ(SendMessageW(editor, 2374, 0, 0), -4);  // SCI_GETZOOM
    // LineNumbers is at position 2, so it was stored as 0 and clicked to 1, and the margin is
    // expected to be 61 wide. The other branch applies only if the table order changes.
    EXPECT_EQ(SciGetMarginWidthN(editor, 0), Ini(kSection, L"LineNumbers") == L"1" ? 61 : 0);
    // The marks are compared with the ini values just written, which ties the menu to what was
    // stored and not to fixed numbers.
    EXPECT_EQ(MenuChecked(3405), Ini(kSection, L"UseTabs") == L"1");
    EXPECT_EQ(MenuChecked(3407), Ini(kSection, L"LineNumbers") == L"1");
    EXPECT_EQ(MenuChecked(3414), Ini(kSection, L"EdgeColumn") == L"1");
}

TEST_F(EditorOptionsTest, ValuesTheDialogCannotShowSurviveOk) {
    OpenDocument(L"C:\\work\\proc.bas", "Sub Inner\r\nEnd Sub\r\n");
    // Set here although SetUp already gives 1 at this key's present position; the last check then
    // does not depend on the table order.
    SetIni(kSection, L"ShowProcedureName", L"1");
    // 12 lies beyond the combo's items and -1 below them, so nothing is selected in either. OK
    // must treat that as "keep the old value" and not store the index -1: TabSize has to stay 12.
    SetIni(kSection, L"TabSize", L"12");
    SetIni(kSection, L"IndentSize", L"-1");
    SetIni(kSection, L"DefaultCase", L"5");
    SetIni(kSection, L"KeywordCase", L"3");
    ASSERT_TRUE(Open([&](HWND d) {
        EXPECT_EQ(ComboGetCurSel(GetDlgItem(d, 10002)), -1);
        EXPECT_EQ(ComboGetCurSel(GetDlgItem(d, 10004)), -1);
        for (int id : {10014, 10015, 10016, 10017, 10018, 10019})
            EXPECT_FALSE(Checked(d, id)) << id;
        Press(d, IDOK);
    }));
    EXPECT_EQ(Ini(kSection, L"TabSize"), L"12");
    EXPECT_EQ(Ini(kSection, L"IndentSize"), L"-1");
    EXPECT_EQ(Ini(kSection, L"DefaultCase"), L"5");
    EXPECT_EQ(Ini(kSection, L"KeywordCase"), L"3");
    EXPECT_EQ(StatusText(4), L"Inner");  // the procedure around the caret, as the option asks
}

TEST_F(EditorOptionsTest, CancelAndTheCloseBoxWriteNothing) {
    // Comparing the whole file, and not single keys, also catches a key or section that was added.
    const std::string before = IniBytes();
    for (bool closeBox : {false, true}) {
        ASSERT_TRUE(Open([&](HWND d) {
            // One box and one number are changed first; without a pending change the comparison
            // would prove little.
            Click(d, 10001);
            SetDlgItemTextW(d, 10006, L"99");
            // SC_CLOSE is what the close box sends, so this takes the window's own closing path
            // and not the Cancel button's.
            if (closeBox)
                SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0);
            else
                Press(d, IDCANCEL);
        }));
        EXPECT_EQ(IniBytes(), before) << closeBox;
        // The owner has to be enabled again after both ways out, or the frame would no longer take
        // input.
        EXPECT_TRUE(IsWindowEnabled(window_));
    }
}

TEST_F(EditorOptionsTest, TheOwnerIsDisabledWhileTheDialogIsOpen) {
    ASSERT_TRUE(Open([&](HWND d) {
        // Has to be tested from inside `act`, because the owner is disabled only as long as the
        // modal loop runs.
        EXPECT_FALSE(IsWindowEnabled(window_));
        EXPECT_EQ(GetWindow(d, GW_OWNER), window_);
        Press(d, IDCANCEL);
    }));
    EXPECT_TRUE(IsWindowEnabled(window_));
}

}  // namespace
