// The settings properties of VIRN on a real settings file (tests\VIRN_FB.ini) through the
// system's private-profile functions, with a menu bar and a hidden Scintilla control standing
// in for the frame's.
#include "app/program_folder.h"
#include "app/virn.h"
#include "testing/test_seams.h"
#include "testing/view_menu.h"
#include "framework/text_convert.h"
#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// One named getter and setter per row, reached through the table order.
struct NamedSetting {
    // The property name, made by the macro and used to label failures.
    const char* name;
    // Takes a non-const VIRN because a getter may write its default to the file.
    std::function<std::string(VIRN&)> get;           // numbers as decimal text
    std::function<void(VIRN&, const std::string&)> set;
};

// Two overloads let the one macro handle number and text rows without knowing which it has.
std::string AsText(int n) { return std::to_string(n); }
std::string AsText(const std::string& s) { return s; }
// Functions cannot be overloaded on the return type alone, so the macro picks the conversion by
// naming the row's type explicitly. The int form throws when the text holds no number.
template <class T> T FromText(const std::string& s);
template <> int FromText<int>(const std::string& s) { return std::stoi(s); }
template <> std::string FromText<std::string>(const std::string& s) { return s; }

// Expands the same list that declares the properties of VIRN, so entry i belongs to
// SettingsTable[i]; tests that walk both by one index depend on this. The vector is built once, at
// the first call.
const std::vector<NamedSetting>& NamedSettings() {
#define VIRN_TEST_NAMED(Name, Key, Section, Kind, ...)                                      \
    {#Name, [](VIRN& v) { return AsText(v.Get##Name()); },                                   \
     [](VIRN& v, const std::string& s) { v.Set##Name(FromText<VIRN_SETTING_TYPE_##Kind>(s)); }},
    static const std::vector<NamedSetting> settings = {VIRN_SETTINGS(VIRN_TEST_NAMED)};
#undef VIRN_TEST_NAMED
    return settings;
}

// Gives each test a fresh VIRN on an empty settings file. The menu bar and the editor window are
// optional: a test asks for them with GiveMenuBar and GiveActiveEditor, and TearDown releases
// whatever was made.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = ProgramFolder() + L"\\VIRN_FB.ini";
        // Removed before VIRN is built, so keys left by an interrupted run cannot pass for
        // defaults.
        DeleteFileW(file_.c_str());
        virn_ = std::make_unique<VIRN>();
        // The helpers below open file_ directly; if VIRN used another path they would inspect the
        // wrong file.
        ASSERT_EQ(virn_->GetSettingsFilePath(), file_);
    }
    void TearDown() override {
        // VIRN goes first because it still holds the menu and window handles destroyed next.
        // Destroying the frame also destroys the MDI client, its child and the editor.
        virn_.reset();
        if (menuBar_)
            DestroyMenu(menuBar_);
        if (frame_)
            DestroyWindow(frame_);
        DeleteFileW(file_.c_str());
    }

    // The value stored under the key, or nothing when the key is absent.
    std::optional<std::string> Stored(const char* section, const char* key) {
        wchar_t buffer[1024];
        // The profile function returns this fallback only for a missing key, which tells an absent
        // key from one stored with an empty value. The control characters keep it from matching a
        // real setting.
        const wchar_t* absent = L"\x1\x2absent";
        GetPrivateProfileStringW(AnsiToWide(section).c_str(), AnsiToWide(key).c_str(), absent,
                                 buffer, 1024, file_.c_str());
        if (std::wstring(buffer) == absent)
            return std::nullopt;
        return WideToAnsi(buffer);
    }
    std::optional<std::string> Stored(SettingId id) {
        return Stored(SettingRow(id).section, SettingRow(id).key);
    }
    // The raw line of the file as a hand edit would write it.
    void Store(SettingId id, const wchar_t* value) {
        // Goes around the setters, so nothing is normalised or wrapped in quotes first. A null
        // value deletes the key, which is how tests make a setting go missing again.
        WritePrivateProfileStringW(AnsiToWide(SettingRow(id).section).c_str(),
                                   AnsiToWide(SettingRow(id).key).c_str(), value, file_.c_str());
    }

    HMENU GiveMenuBar() {
        HMENU view = nullptr;
        menuBar_ = MakeViewMenuBar(&view);
        // VIRN needs both handles before a setter can be expected to change a check mark. It does
        // not own them; TearDown destroys the bar, and the attached menus go with it.
        virn_->SetMainMenu(menuBar_);
        virn_->SetViewMenu(view);
        return menuBar_;
    }
    bool Checked(UINT command) {
        // Looking up by command also searches the submenus, so the bar's handle is enough.
        return (GetMenuState(menuBar_, command, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }

    // A hidden frame with an MDI client whose active child holds a Scintilla control 101.
    HWND GiveActiveEditor() {
        // The library registers the "Scintilla" window class, so it has to be loaded before the
        // control is created.
        EXPECT_NE(LoadTestSciLexer(), nullptr);
        WNDCLASSW wc = {};
        // MDI children need DefMDIChildProcW as their default procedure; the ordinary one would
        // not handle activation within the client.
        wc.lpfnWndProc = DefMDIChildProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"SettingsTestChild";
        RegisterClassW(&wc);
        frame_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                                 nullptr, nullptr);
        // The MDICLIENT class expects this structure as its creation parameter. Left at zero, it
        // names no window menu.
        CLIENTCREATESTRUCT ccs = {};
        HWND client = CreateWindowExW(0, L"MDICLIENT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 640, 480,
                                      frame_, nullptr, nullptr, &ccs);
        MDICREATESTRUCTW mcs = {};
        mcs.szClass = L"SettingsTestChild";
        mcs.szTitle = L"doc";
        mcs.hOwner = GetModuleHandleW(nullptr);
        mcs.x = mcs.y = mcs.cx = mcs.cy = CW_USEDEFAULT;
        // The MDI client itself must create the child, so that it tracks the child as its active
        // one; GetActiveEditor starts from there.
        HWND child = reinterpret_cast<HWND>(
            SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
        // For a child window the menu argument carries the control id. GetActiveEditor finds the
        // control by this id, so another number would make it return null.
        HWND editor = CreateWindowExW(0, L"Scintilla", L"", WS_CHILD, 0, 0, 300, 200, child,
                                      reinterpret_cast<HMENU>(IDC_EDITOR), nullptr, nullptr);
        // Without the client window GetActiveEditor returns null at once, so this comes before the
        // check.
        virn_->SetMdiClientWindow(client);
        EXPECT_EQ(virn_->GetActiveEditor(), editor);
        return editor;
    }

    std::wstring file_;
    // Held by pointer so that TearDown can end its life before the handles and the file go.
    std::unique_ptr<VIRN> virn_;
    // Stays null in tests that never call GiveMenuBar.
    HMENU menuBar_ = nullptr;
    HWND frame_ = nullptr;
};

std::string DefaultText(const SettingDefinition& row) {
    // This default is known only at run time, so the expected text is the working directory of the
    // test process.
    if (row.defaultValue.currentFolder)
        return WideToAnsi(CurrentFolder());
    return IsNumberKind(row.kind) ? std::to_string(row.defaultValue.number) : row.defaultValue.text;
}

TEST_F(Settings, EveryGetterOnAFreshFileGivesItsDefaultAndWritesItBackWhenTheRowSaysSo) {
    const std::vector<NamedSetting>& named = NamedSettings();
    ASSERT_EQ(named.size(), kSettingCount);
    // The getter must run before the file is looked at, because the getter is what creates the
    // key.
    for (size_t i = 0; i < kSettingCount; ++i) {
        const SettingDefinition& row = SettingsTable[i];
        EXPECT_EQ(named[i].get(*virn_), DefaultText(row)) << named[i].name;
        std::optional<std::string> stored = Stored(row.section, row.key);
        // A row with No still returns its default but leaves the file without the key; the other
        // modes write it, since a missing key also counts as zero.
        if (row.writesDefault == SettingWriteBack::No) {
            EXPECT_FALSE(stored) << named[i].name;
        } else {
            EXPECT_EQ(stored.value_or("(absent)"), DefaultText(row)) << named[i].name;
        }
    }
}

// Uses literal values where the test above compares the table with itself, so a default changed by
// mistake in the table shows up here.
TEST_F(Settings, FreshFileGivesTheBuiltInDefaults) {
    EXPECT_EQ(virn_->GetTabSize(), 3);
    EXPECT_EQ(Stored("Editor options", "TabSize").value_or(""), "3");
    EXPECT_EQ(virn_->GetIndentSize(), 3);
    EXPECT_EQ(virn_->GetMagnification(), 0);
    EXPECT_FALSE(Stored("Editor options", "Magnification"));
    EXPECT_EQ(virn_->GetKeywordForeColor(), 16711680);
    EXPECT_EQ(Stored("Color options", "KeywordForeColor").value_or(""), "16711680");
    EXPECT_EQ(virn_->GetCommentFontBold(), 0);
    EXPECT_FALSE(Stored("Color options", "CommentFontBold"));
    EXPECT_EQ(virn_->GetDefaultFontSize(), 10);
    EXPECT_EQ(virn_->GetStringFontSize(), 8);
    EXPECT_EQ(virn_->GetCodetipBackColor(), 14548991);
    EXPECT_EQ(virn_->GetSelectedCompiler(), 1);
    EXPECT_EQ(virn_->GetFoldSymbol(), 3);
    // A default of zero is written like any other; whether a key appears depends on the row's
    // rule, not on the value. Magnification is also 0 but leaves no key.
    EXPECT_EQ(virn_->GetAllowMultipleInstances(), 0);
    EXPECT_EQ(Stored("Editor options", "AllowMultipleInstances").value_or(""), "0");
    EXPECT_EQ(virn_->GetCommandLineSetting(), "");
    EXPECT_FALSE(Stored("Compiler options", "CommandLine"));
    EXPECT_EQ(virn_->GetWindowPlacementSetting(), 0);
    EXPECT_EQ(Stored("Editor options", "WindowPlacement").value_or(""), "0");
}

TEST_F(Settings, StoredNumbersFollowTheNumberRuleAndAreNotRewritten) {
    // The quoted case works in two steps: the profile function removes the quotes, then the number
    // rule skips the blanks, which leaves 12.
    struct Case { int (VIRN::*get)(); SettingId id; const wchar_t* stored; int value; } cases[] = {
        {&VIRN::GetTabSize, SettingId::TabSize, L"abc", 0},
        {&VIRN::GetTabSize, SettingId::TabSize, L"2.5", 2},
        {&VIRN::GetTabSize, SettingId::TabSize, L"3.5", 4},
        {&VIRN::GetTabSize, SettingId::TabSize, L"&H10", 16},
        {&VIRN::GetTabSize, SettingId::TabSize, L"\"   12\"", 12},
        {&VIRN::GetTabSize, SettingId::TabSize, L"1e1", 10},
        {&VIRN::GetTabSize, SettingId::TabSize, L"-7", -7},
        {&VIRN::GetTabSize, SettingId::TabSize, L"99999999999", 2147483647},
        {&VIRN::GetDefaultForeColor, SettingId::DefaultForeColor, L"&HFF", 255},
        {&VIRN::GetSelectedCompiler, SettingId::SelectedCompiler, L"2", 2},
        {&VIRN::GetSelectedHeaders, SettingId::SelectedHeaders, L"7", 7},
    };
    for (const Case& c : cases) {
        Store(c.id, c.stored);
        // Taken before the getter runs, to show that reading leaves the text alone: "2.5" reads as
        // 2 and stays "2.5" in the file.
        std::optional<std::string> before = Stored(c.id);
        EXPECT_EQ((virn_.get()->*c.get)(), c.value) << WideToAnsi(c.stored);
        EXPECT_EQ(Stored(c.id), before) << WideToAnsi(c.stored);
    }
}

TEST_F(Settings, ZeroCompilerOrHeadersBecomesOneAndIsRewritten) {
    // A zero, an empty value and a text without a leading number all count as zero here, and each
    // is replaced by 1 in the file as well as in the result.
    for (const wchar_t* stored : {L"0", L"", L"none"}) {
        Store(SettingId::SelectedHeaders, stored);
        Store(SettingId::SelectedCompiler, stored);
        EXPECT_EQ(virn_->GetSelectedHeaders(), 1) << WideToAnsi(stored);
        EXPECT_EQ(virn_->GetSelectedCompiler(), 1) << WideToAnsi(stored);
        EXPECT_EQ(Stored(SettingId::SelectedHeaders).value_or(""), "1");
        EXPECT_EQ(Stored(SettingId::SelectedCompiler).value_or(""), "1");
    }
}

TEST_F(Settings, TextsReadBackExactlyAsWritten) {
    // The profile functions drop outer blanks and one matching pair of outer quotes, so several of
    // these would come back changed if they were stored bare.
    const char* values[] = {
        "\"a b\" \"c d\"", " leading", "trailing ", "  both  ", "\"", "\"half", "end\"", "'single'",
        "x=y;z", "C:\\Program Files\\FreeBASIC\\fbc.exe", "",
    };
    for (const char* value : values) {
        virn_->SetCommandLineSetting(value);
        EXPECT_EQ(virn_->GetCommandLineSetting(), value);
        virn_->SetDefaultFontName(value);
        // An empty text counts as missing on this row, so the default font name comes back.
        // CommandLine has an empty default and returns the empty text itself.
        EXPECT_EQ(virn_->GetDefaultFontName(), *value ? value : "Courier New");
    }
    virn_->SetQorWINPath("");
    // The fallback "(absent)" proves that the key exists with an empty value, which a plain
    // comparison with "" could not show.
    EXPECT_EQ(Stored("Compiler options", "QorWINPath").value_or("(absent)"), "");
    EXPECT_EQ(virn_->GetQorWINPath(), "");
}

TEST_F(Settings, EmptyTextsTakeTheirDefaults) {
    // The key is present but empty; the getter still returns the default and writes it over the
    // empty value.
    Store(SettingId::StringFontName, L"");
    EXPECT_EQ(virn_->GetStringFontName(), "Courier New");
    EXPECT_EQ(Stored(SettingId::StringFontName).value_or(""), "Courier New");
    EXPECT_EQ(virn_->GetKeywordFontCharset(), "Default");
    // The default here is the current folder, and once read it is stored as a fixed path.
    Store(SettingId::LastFolder, L"");
    EXPECT_EQ(virn_->GetLastFolder(), WideToAnsi(CurrentFolder()));
    EXPECT_EQ(Stored(SettingId::LastFolder).value_or(""), WideToAnsi(CurrentFolder()));
    virn_->SetLastFolder("C:\\work");
    EXPECT_EQ(virn_->GetLastFolder(), "C:\\work");
}

TEST_F(Settings, SettersNormaliseOnlyTheirRowsAndKeepTheCheckMarks) {
    GiveMenuBar();
    // Pairs each setter with the row it stores and the View menu command whose check mark must
    // follow it.
    struct Case {
        void (VIRN::*set)(int);
        SettingId id;
        UINT command;
    } checked[] = {
        {&VIRN::SetUseTabs, SettingId::UseTabs, 3405},
        {&VIRN::SetAutoIndent, SettingId::AutoIndent, 3406},
        {&VIRN::SetLineNumbers, SettingId::LineNumbers, 3407},
        {&VIRN::SetMargin, SettingId::Margin, 3408},
        {&VIRN::SetIndentGuides, SettingId::IndentGuides, 3409},
        {&VIRN::SetEndOfLine, SettingId::EndOfLine, 3410},
        {&VIRN::SetWhiteSpace, SettingId::WhiteSpace, 3413},
        {&VIRN::SetEdgeColumn, SettingId::EdgeColumn, 3414},
    };
    // Storing 5 and then 0 tests both directions: the first must store "1" and set the mark, the
    // second must store "0" and clear it.
    for (const Case& c : checked) {
        (virn_.get()->*c.set)(5);
        EXPECT_EQ(Stored(c.id).value_or(""), "1") << SettingRow(c.id).key;
        EXPECT_TRUE(Checked(c.command)) << SettingRow(c.id).key;
        (virn_.get()->*c.set)(0);
        EXPECT_EQ(Stored(c.id).value_or(""), "0") << SettingRow(c.id).key;
        EXPECT_FALSE(Checked(c.command)) << SettingRow(c.id).key;
    }
    // These rows normalise too, so -3 and 9 both read back as 1.
    virn_->SetMultipleSelection(-3);
    EXPECT_EQ(virn_->GetMultipleSelection(), 1);
    virn_->SetUnicodeEnabled(9);
    EXPECT_EQ(virn_->GetUnicodeEnabled(), 1);
    // From here on the rows keep the number they are given, although SyntaxHighlighting and
    // StringFontItalic sound like switches.
    virn_->SetTabSize(5);
    EXPECT_EQ(virn_->GetTabSize(), 5);
    virn_->SetSyntaxHighlighting(5);
    EXPECT_EQ(virn_->GetSyntaxHighlighting(), 5);
    virn_->SetStringFontItalic(5);
    EXPECT_EQ(virn_->GetStringFontItalic(), 5);
    virn_->SetMagnification(-4);
    EXPECT_EQ(Stored(SettingId::Magnification).value_or(""), "-4");

    // A getter that writes its default runs the setter in full, check mark included.
    CheckMenuItem(menuBar_, 3406, MF_BYCOMMAND | MF_UNCHECKED);
    // Deletes the key; with a stored value the getter would only read it and leave the menu alone.
    Store(SettingId::AutoIndent, nullptr);
    EXPECT_EQ(virn_->GetAutoIndent(), 1);
    EXPECT_TRUE(Checked(3406));
}

TEST_F(Settings, MarginAndEdgeSettersChangeTheActiveEditor) {
    GiveMenuBar();
    HWND editor = GiveActiveEditor();
    ASSERT_NE(editor, nullptr);
    // Asks the control itself, so the checks cover what the editor shows and not just what the
    // file holds.
    auto margin = [&](int n) { return static_cast<int>(SendMessageW(editor, SCI_GETMARGINWIDTHN, n, 0)); };
    auto edge = [&] { return static_cast<int>(SendMessageW(editor, SCI_GETEDGECOLUMN, 0, 0)); };

    // The width is stored first because switching line numbers on opens margin 0 to that width,
    // here 33.
    virn_->SetLineNumbersWidth(33);
    virn_->SetLineNumbers(1);
    EXPECT_EQ(margin(0), 33);
    virn_->SetLineNumbers(0);
    EXPECT_EQ(margin(0), 0);

    virn_->SetMargin(7);  // normalised to 1, so the margin opens; MarginWidth defaults to 20
    // The Margin setting works on margin 2, while LineNumbers uses margin 0, so neither disturbs
    // the other.
    EXPECT_EQ(margin(2), 20);
    EXPECT_EQ(Stored(SettingId::MarginWidth).value_or(""), "20");
    virn_->SetMargin(0);
    EXPECT_EQ(margin(2), 0);

    // A missing EdgeColumn read while a document is active writes 1, checks 3414 and moves the
    // edge to EdgeWidth, whose missing key is written too.
    EXPECT_EQ(virn_->GetEdgeColumn(), 1);
    EXPECT_EQ(Stored(SettingId::EdgeColumn).value_or(""), "1");
    EXPECT_EQ(Stored(SettingId::EdgeWidth).value_or(""), "255");
    EXPECT_TRUE(Checked(3414));
    EXPECT_EQ(edge(), 255);
    virn_->SetEdgeColumn(0);
    // Switching the edge off moves it to column 0; EdgeWidth keeps its stored value.
    EXPECT_EQ(edge(), 0);

    // A missing LineNumbers key clears the margin of the active editor.
    SendMessageW(editor, SCI_SETMARGINWIDTHN, 0, 40);
    Store(SettingId::LineNumbers, nullptr);
    EXPECT_EQ(virn_->GetLineNumbers(), 0);
    EXPECT_EQ(margin(0), 0);
    EXPECT_FALSE(Checked(3407));
}

TEST_F(Settings, AHandEditIsSeenAtTheNextCall) {
    // The first read writes the default 1 to the file. The second must give the edited 0, which a
    // value kept in memory would hide.
    EXPECT_EQ(virn_->GetAskBeforeExit(), 1);
    Store(SettingId::AskBeforeExit, L"0");
    EXPECT_EQ(virn_->GetAskBeforeExit(), 0);
    Store(SettingId::QorCCPath, L"C:\\fb\\fbc.exe");
    EXPECT_EQ(virn_->GetQorCCPath(), "C:\\fb\\fbc.exe");
}

}  // namespace
