// The editor set-up on a hidden Scintilla control, with the settings file beside the test
// program (deleted at every start) and a menu bar holding the View commands.
#include "editing/editor_setup.h"

#include "app/program_folder.h"
#include "editor_fixture.h"
#include "framework/text_convert.h"
#include "app/command_ids.h"
#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

constexpr int kViewCommands[] = {IDM_VIEW_USE_TABS,       IDM_VIEW_AUTO_INDENT,
                                 IDM_VIEW_LINE_NUMBERS,   IDM_VIEW_MARGIN,
                                 IDM_VIEW_INDENT_GUIDES,  IDM_VIEW_END_OF_LINE,
                                 IDM_VIEW_WHITE_SPACE,    IDM_VIEW_EDGE_COLUMN};

const char* const kCFamilyFiles[] = {"VIRN_CPP_KEYWORDS.TXT", "VIRN_RC_KEYWORDS.TXT",
                                     "VIRN_JS_KEYWORDS.TXT", "VIRN_IDL_KEYWORDS.TXT",
                                     "VIRN_JAVA_KEYWORDS.TXT"};

// Each test changes settings on app_, runs ConfigureEditor on the control and then reads the
// result back from Scintilla itself, so what is checked is what the editor holds and not what the
// settings say.
class EditorSetup : public EditorTest {
protected:
    void SetUp() override {
        settingsFile_ = ProgramFolder() + L"\\VIRN_FB.ini";
        keywordsFolder_ = ProgramFolder() + L"\\Keywords";
        // Deleted before the base set-up runs, so a file left by an aborted run cannot feed old
        // settings into this test.
        DeleteFileW(settingsFile_.c_str());
        EditorTest::SetUp();
        menuBar_ = CreateMenu();
        HMENU view = CreatePopupMenu();
        for (int id : kViewCommands)
            AppendMenuW(view, MF_STRING, static_cast<UINT_PTR>(id), L"item");
        AppendMenuW(menuBar_, MF_POPUP, reinterpret_cast<UINT_PTR>(view), L"View");
        // The popup now belongs to the bar, so destroying menuBar_ in TearDown destroys both. The
        // items start without a check mark.
        app_.SetMainMenu(menuBar_);
        // Just enough words for the samples here. A sample that relies on another keyword needs it
        // added to this list, or the word is styled as an identifier (7) and not as a keyword (3).
        app_.SetKeywordList("| sub end print dim as integer ");
    }
    void TearDown() override {
        // The application lets go of the menu before it is destroyed, so it never holds a dead
        // handle.
        app_.SetMainMenu(nullptr);
        DestroyMenu(menuBar_);
        for (const char* name : kCFamilyFiles)
            DeleteFileW((keywordsFolder_ + L"\\" + AnsiToWide(name)).c_str());
        // RemoveDirectoryW removes only an empty folder, so a file copied under a name that is not
        // in kCFamilyFiles would keep the folder alive for later tests. Failed deletes of files
        // the test never copied do no harm.
        RemoveDirectoryW(keywordsFolder_.c_str());
        EditorTest::TearDown();
        DeleteFileW(settingsFile_.c_str());
    }

    LRESULT Send(UINT message, WPARAM w = 0, LPARAM l = 0) const {
        return SendMessageW(editor_, message, w, l);
    }
    // Scintilla styles text lazily, when it is painted, and this control is hidden. The explicit
    // pass from 0 to -1 (the end of the text) is what makes StyleAt and the fold levels
    // meaningful.
    void Show(const std::string& text) {
        SciSetText(editor_, text);
        SciColourise(editor_, 0, -1);
    }
    // Reads the style of the first character of the first occurrence, so a fragment must be long
    // enough to be unique up to there.
    int StyleAt(const std::string& fragment) const {
        const size_t at = SciGetText(editor_).find(fragment);
        EXPECT_NE(at, std::string::npos) << fragment;
        return static_cast<int>(Send(SCI_GETSTYLEAT, at));
    }
    int Fore(int style) const { return static_cast<int>(Send(SCI_STYLEGETFORE, style)); }
    int Back(int style) const { return static_cast<int>(Send(SCI_STYLEGETBACK, style)); }
    // The first call passes a null pointer and only returns the length; the second fills a buffer
    // of that size. A length of 0 gives an empty string, which is how a control without a lexer
    // answers Lexer().
    std::string Text(UINT message, WPARAM w = 0) const {
        std::string buffer(static_cast<size_t>(Send(message, w, 0)), '\0');
        Send(message, w, reinterpret_cast<LPARAM>(buffer.data()));
        return buffer;
    }
    std::string Lexer() const { return Text(SCI_GETLEXERLANGUAGE); }
    // The default of -1 tells a property that was never set from one that was set to 0.
    int Property(const char* key) const {
        return static_cast<int>(Send(SCI_GETPROPERTYINT, reinterpret_cast<WPARAM>(key), -1));
    }
    // GetMenuState returns -1, with all bits set, for an unknown command, which would read as
    // checked. A command tested here must therefore be in kViewCommands.
    bool Checked(int command) const {
        return (GetMenuState(menuBar_, static_cast<UINT>(command), MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    // The folder may exist from an earlier copy, so the result of creating it is ignored. A failed
    // ASSERT leaves only this helper; the calling test runs on with the failure recorded.
    void CopyKeywordFile(const char* name) {
        CreateDirectoryW(keywordsFolder_.c_str(), nullptr);
        const std::wstring file = L"\\" + AnsiToWide(name);
        ASSERT_TRUE(CopyFileW((std::wstring(VIRN_TEST_PROGRAM_DIR) + L"\\Keywords" + file).c_str(),
                              (keywordsFolder_ + file).c_str(), FALSE));
    }

    std::wstring settingsFile_;
    std::wstring keywordsFolder_;
    HMENU menuBar_ = nullptr;
};

// One piece for each style under test: the identifier n at offset 4, the comment at 17, the string
// at 32 and the number at 38.
const std::string kBasicSample = "dim n as integer ' count\r\nprint \"hi\", 42\r\n";

}  // namespace

TEST_F(EditorSetup, BasicFileColoursWithTheColourSettings) {
    // Four different values, so that two swapped settings would show. Scintilla colours are
    // 0x00BBGGRR: 0x112233 has blue 0x11, green 0x22 and red 0x33.
    app_.SetKeywordForeColor(0x112233);
    app_.SetCommentForeColor(0x445566);
    app_.SetStringForeColor(0x778899);
    app_.SetNumberForeColor(0x0A0B0C);
    // Both spellings must select BASIC, so the extension is matched without regard to case.
    for (const char* extension : {".bas", ".BAS"}) {
        ConfigureEditor(editor_, extension);
        Show(kBasicSample);
        EXPECT_EQ(Lexer(), "vb") << extension;
        struct Case { const char* fragment; int style; int fore; } cases[] = {
            {"dim", 3, 0x112233}, {"print", 3, 0x112233}, {"' count", 1, 0x445566},
            {"\"hi\"", 4, 0x778899}, {"42", 2, 0x0A0B0C}, {"n as", 7, 0},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(StyleAt(c.fragment), c.style) << extension << " " << c.fragment;
            EXPECT_EQ(Fore(c.style), c.fore) << extension << " " << c.fragment;
        }
    }
    // BASIC takes its words from SetKeywordList, so no keyword file is reported as missing.
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(EditorSetup, BackColoursAndFontsFollowTheDefaultSwitches) {
    app_.SetDefaultBackColor(0x00F0F0F0);
    app_.SetKeywordBackColor(0x00102030);
    app_.SetKeywordFontName("Arial");
    app_.SetKeywordFontSize(14);
    app_.SetDefaultFontName("Courier New");
    app_.SetDefaultFontSize(11);
    // On first, then off: the second round also shows that the shared values from the first do not
    // stick to the styles. Keywords go from 0x00F0F0F0 back to their own 0x00102030, while the
    // other styles go to white (16777215), since no back colour is set for them here.
    for (int use : {1, 0}) {
        app_.SetUseAlwaysDefaultBackColor(use);
        app_.SetUseAlwaysDefaultFont(use);
        app_.SetUseAlwaysDefaultFontSize(use);
        ConfigureEditor(editor_, ".bas");
        for (int style : {1, 2, 4, 5, 6, 7, 13})
            EXPECT_EQ(Back(style), use ? 0x00F0F0F0 : 16777215) << style << " use " << use;
        EXPECT_EQ(Back(3), use ? 0x00F0F0F0 : 0x00102030) << use;
        EXPECT_EQ(Text(SCI_STYLEGETFONT, 3), std::string(use ? "Courier New" : "Arial"));
        EXPECT_EQ(Send(SCI_STYLEGETSIZE, 3), use ? 11 : 14);
        EXPECT_EQ(Send(SCI_STYLEGETSIZE, 10), use ? 11 : 14);  // keyword size, constant colours
        EXPECT_EQ(Fore(10), 13030);
    }
}

TEST_F(EditorSetup, DefaultAndLineNumberStylesTakeTheirSettings) {
    app_.SetDefaultFontName("Arial");
    app_.SetDefaultFontCharset("Greek");
    app_.SetDefaultFontSize(12);
    app_.SetDefaultFontBold(1);
    app_.SetDefaultForeColor(0x00010203);
    // Scintilla's case values are 0 for as typed, 1 for upper and 2 for lower. Comments (style 1)
    // follow the default's 1 below, while keywords keep their own 2.
    app_.SetDefaultCase(1);
    app_.SetKeywordCase(2);
    // A name that is not recognised falls back to character set 0, whereas "Greek" above becomes
    // 161.
    app_.SetLineNumberFontCharset("no such set");
    app_.SetLineNumberBackColor(0x00445566);
    app_.SetUseAlwaysDefaultFont(1);
    ConfigureEditor(editor_, ".bi");
    EXPECT_EQ(Text(SCI_STYLEGETFONT, 32), std::string("Arial"));
    EXPECT_EQ(Send(SCI_STYLEGETCHARACTERSET, 32), 161);
    EXPECT_EQ(Send(SCI_STYLEGETSIZE, 32), 12);
    EXPECT_EQ(Send(SCI_STYLEGETBOLD, 32), 1);
    EXPECT_EQ(Fore(32), 0x00010203);
    EXPECT_EQ(Send(SCI_STYLEGETCASE, 32), 1);
    EXPECT_EQ(Send(SCI_STYLEGETCASE, 3), 2);
    EXPECT_EQ(Send(SCI_STYLEGETCASE, 1), 1);
    // The line numbers take the default name but their own charset and colours.
    EXPECT_EQ(Text(SCI_STYLEGETFONT, 33), std::string("Arial"));
    EXPECT_EQ(Send(SCI_STYLEGETCHARACTERSET, 33), 0);
    EXPECT_EQ(Back(33), 0x00445566);
    // Not a BASIC file: the default style shows the text as typed.
    for (const char* name : kCFamilyFiles)
        CopyKeywordFile(name);
    ConfigureEditor(editor_, ".cpp");
    // The upper case asked for above is still in the settings; it is simply not applied to a
    // C-family file, where changing the case on screen would mislead.
    EXPECT_EQ(Send(SCI_STYLEGETCASE, 32), 0);
}

TEST_F(EditorSetup, WithoutHighlightingBasicKeepsLexerAndKeywordsOnly) {
    app_.SetSyntaxHighlighting(5);  // only 1 is on
    app_.SetKeywordForeColor(0x112233);
    ConfigureEditor(editor_, ".bas");
    Show(kBasicSample);
    EXPECT_EQ(Lexer(), "vb");
    // The lexer still marks the word as a keyword; only the colour is left out. That is why the
    // loop compares each style with the default style 32 and not with a fixed colour.
    EXPECT_EQ(StyleAt("dim"), 3);
    for (int style : {1, 2, 3, 4, 10})
        EXPECT_EQ(Fore(style), Fore(32)) << style;
    // This needs a control that no earlier call in the test has set up with highlighting, because
    // -1 means the property was never given.
    EXPECT_EQ(Property("fold"), -1);
}

TEST_F(EditorSetup, HtmlAndCFamilyFilesGetTheirLexers) {
    // Level 0 must be written out as 0, not merely left unset, which Property would report as -1.
    app_.SetFoldLevel(0);
    ConfigureEditor(editor_, ".Html");
    Show("<p class=\"x\">text</p>");
    EXPECT_EQ(Lexer(), "hypertext");
    EXPECT_EQ(Fore(1), 0x00FF0000);  // tags blue
    EXPECT_EQ(Property("fold.html"), 0);
    EXPECT_EQ(Property("html.tags.case.sensitive"), 0);
    app_.SetFoldLevel(1);
    ConfigureEditor(editor_, ".xml");
    EXPECT_EQ(Lexer(), "hypertext");
    EXPECT_EQ(Property("fold.compact"), 1);

    // The keyword files are read again for every C-family set-up; the missing ones are reported
    // and the others still make up the list.
    CopyKeywordFile("VIRN_CPP_KEYWORDS.TXT");
    ConfigureEditor(editor_, ".cpp");
    Show("int x; // note\r\n");
    EXPECT_EQ(Lexer(), "cppnocase");
    EXPECT_EQ(StyleAt("int"), 5);
    EXPECT_EQ(Fore(5), 0x00FF0000);
    EXPECT_EQ(Fore(2), 0x00969696);
    EXPECT_EQ(Property("fold"), 1);
    // One of the five keyword files was copied, so four are reported. The .h set-up reports the
    // same four again, making 8, which proves that nothing is cached between set-ups.
    EXPECT_EQ(boxes_.asked.size(), 4u);
    ConfigureEditor(editor_, ".h");
    EXPECT_EQ(boxes_.asked.size(), 8u);
}

TEST_F(EditorSetup, UnknownExtensionKeepsTheLexerKeywordsAndColours) {
    ConfigureEditor(editor_, ".txt");
    EXPECT_EQ(Lexer(), "");  // a fresh editor stays plain text

    ConfigureEditor(editor_, ".bas");
    // Changed after the BASIC set-up, so the new colour can only reach style 3 through the .txt
    // call: colours follow the lexer in place, not the extension.
    app_.SetKeywordForeColor(0x00123456);
    ConfigureEditor(editor_, ".txt");  // a Save As to another extension
    Show(kBasicSample);
    EXPECT_EQ(Lexer(), "vb");
    EXPECT_EQ(StyleAt("dim"), 3);
    EXPECT_EQ(Fore(3), 0x00123456);
    EXPECT_EQ(Property("fold"), 1);

    // A lexer handed over again gets its keywords and properties again.
    for (const char* name : kCFamilyFiles)
        CopyKeywordFile(name);
    ConfigureEditor(editor_, ".cpp");
    // The first .inc call puts the vb lexer back after cppnocase; the second repeats the set-up
    // with vb already there. Keywords and folding must survive both.
    ConfigureEditor(editor_, ".inc");
    ConfigureEditor(editor_, ".inc");
    Show(kBasicSample);
    EXPECT_EQ(Lexer(), "vb");
    EXPECT_EQ(StyleAt("print"), 3);
    EXPECT_EQ(Property("fold"), 1);
}

TEST_F(EditorSetup, FoldMarginFoldsASubBlock) {
    const std::string text = "sub Work()\r\n   print 1\r\n   print 2\r\nend sub\r\n";
    for (int level : {1, 0}) {
        app_.SetFoldLevel(level);
        ConfigureEditor(editor_, ".bas");
        Show(text);
        // The fold level packs the depth and the flags into one number, so the header bit has to
        // be masked out.
        const bool header = (SciGetFoldLevel(editor_, 0) & SC_FOLDLEVELHEADERFLAG) != 0;
        EXPECT_EQ(header, level == 1) << level;
    }
    app_.SetFoldLevel(1);
    ConfigureEditor(editor_, ".bas");
    Show(text);
    SciToggleFold(editor_, 0);
    EXPECT_EQ(Send(SCI_GETLINEVISIBLE, 0), 1);
    EXPECT_EQ(Send(SCI_GETLINEVISIBLE, 1), 0);
    EXPECT_EQ(Send(SCI_GETLINEVISIBLE, 2), 0);
    EXPECT_EQ(Send(SCI_GETLINEVISIBLE, 3), 1);
}

TEST_F(EditorSetup, FoldMarkersFollowFoldSymbolAndOtherSymbolsKeepThem) {
    app_.SetFoldSymbol(4);
    ConfigureEditor(editor_, ".bas");
    // Marker 31 is Scintilla's open fold header and 27 a nested fold's tail: symbol 4 gives them a
    // boxed minus (14) and a T-corner (11).
    EXPECT_EQ(Send(SCI_MARKERSYMBOLDEFINED, 31), 14);
    EXPECT_EQ(Send(SCI_MARKERSYMBOLDEFINED, 27), 11);
    // Neither value has markers of its own, so the ones from symbol 4 stay. The order matters:
    // this only shows something because symbol 4 was applied first. Symbol 1 afterwards proves
    // that the markers can still change.
    for (int symbol : {0, 5}) {
        app_.SetFoldSymbol(symbol);
        ConfigureEditor(editor_, ".bas");
        EXPECT_EQ(Send(SCI_MARKERSYMBOLDEFINED, 31), 14) << symbol;
    }
    app_.SetFoldSymbol(1);
    ConfigureEditor(editor_, ".bas");
    EXPECT_EQ(Send(SCI_MARKERSYMBOLDEFINED, 31), 6);
    EXPECT_EQ(Send(SCI_MARKERSYMBOLDEFINED, 29), 5);
}

// Every View flag on and then off: the editor and the check marks follow.
TEST_F(EditorSetup, ViewFlagsReachEditorAndCheckMarks) {
    app_.SetLineNumbersWidth(44);
    app_.SetMarginWidth(18);
    // One row for each View flag: the setter, its menu command and the question that reads the
    // result from the editor. For SetMargin, margin 2 must be 18 wide when on and 0 when off; 18
    // and 44 are the widths set above, so a flag that is merely copied as 1 fails.
    struct Flag {
        void (VIRN::*set)(int);
        int command;
        UINT query;  // what the editor holds, or 0
        WPARAM argument;
        LRESULT on, off;
    };
    const Flag flags[] = {
        {&VIRN::SetUseTabs, IDM_VIEW_USE_TABS, SCI_GETUSETABS, 0, 1, 0},
        {&VIRN::SetAutoIndent, IDM_VIEW_AUTO_INDENT, 0, 0, 0, 0},
        {&VIRN::SetLineNumbers, IDM_VIEW_LINE_NUMBERS, SCI_GETMARGINWIDTHN, 0, 44, 0},
        {&VIRN::SetMargin, IDM_VIEW_MARGIN, SCI_GETMARGINWIDTHN, 2, 18, 0},
        {&VIRN::SetIndentGuides, IDM_VIEW_INDENT_GUIDES, SCI_GETINDENTATIONGUIDES, 0, 1, 0},
        {&VIRN::SetEndOfLine, IDM_VIEW_END_OF_LINE, SCI_GETVIEWEOL, 0, 1, 0},
        {&VIRN::SetWhiteSpace, IDM_VIEW_WHITE_SPACE, SCI_GETVIEWWS, 0, 1, 0},
        {&VIRN::SetEdgeColumn, IDM_VIEW_EDGE_COLUMN, SCI_GETEDGEMODE, 0, 1, 0},
    };
    for (int value : {1, 0}) {
        for (const Flag& f : flags)
            (app_.*f.set)(value);
        // The setters keep the marks themselves: start from the opposite marks.
        for (const Flag& f : flags)
            CheckMenuItem(menuBar_, f.command, MF_BYCOMMAND | (value ? MF_UNCHECKED : MF_CHECKED));
        ConfigureEditor(editor_, ".txt");
        for (const Flag& f : flags) {
            EXPECT_EQ(Checked(f.command), value == 1) << f.command << " value " << value;
            // Auto indent has no counterpart to ask the editor for, so only its check mark is
            // compared.
            if (f.query) {
                EXPECT_EQ(Send(f.query, f.argument), value ? f.on : f.off)
                    << f.command << " value " << value;
            }
        }
    }
}

TEST_F(EditorSetup, MarginsTabsAndCodePageFollowTheSettings) {
    app_.SetTabSize(5);
    app_.SetIndentSize(4);
    app_.SetEdgeWidth(80);
    app_.SetMagnification(2);
    app_.SetUnicodeEnabled(1);
    app_.SetShowCaretLine(0);
    app_.SetMultipleSelection(1);
    app_.SetIndentGuides(0);
    ConfigureEditor(editor_, ".bas");
    EXPECT_EQ(Send(SCI_GETTABWIDTH), 5);
    EXPECT_EQ(Send(SCI_GETINDENT), 4);  // the block step, with or without guides
    EXPECT_EQ(Send(SCI_GETEDGECOLUMN), 80);
    EXPECT_EQ(Send(SCI_GETZOOM), 2);
    EXPECT_EQ(Send(SCI_GETCODEPAGE), SC_CP_UTF8);
    EXPECT_EQ(Send(SCI_GETCARETLINEVISIBLE), 0);
    EXPECT_EQ(Send(SCI_GETMULTIPLESELECTION), 1);
    // Letters, digits and "~._:\\", in the component's own order.
    std::string words;
    // Builds the expected set in ascending order, so the editor's answer can be compared once it
    // is sorted. The range stops at 127: bytes above ASCII are not expected among the word
    // characters.
    for (int c = 1; c < 128; ++c)
        if (isalnum(c) || std::string_view("~._:\\").find(static_cast<char>(c)) != std::string_view::npos)
            words += static_cast<char>(c);
    std::string given = Text(SCI_GETWORDCHARS);
    std::sort(given.begin(), given.end());
    EXPECT_EQ(given, words);
    // Margin 0 has width 0 because line numbers are off; margin 1 shows only marker 0 (mask 1);
    // margin 2 shows the fold markers. SC_MASK_FOLDERS uses the top bit, so both sides are
    // compared as int to keep the sign equal.
    struct Margin { int type, mask, width; } margins[] = {
        {SC_MARGIN_NUMBER, 0, 0}, {SC_MARGIN_SYMBOL, 1, 16},
        {SC_MARGIN_SYMBOL, static_cast<int>(SC_MASK_FOLDERS), 20}};
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(Send(SCI_GETMARGINTYPEN, m), margins[m].type) << m;
        EXPECT_EQ(static_cast<int>(Send(SCI_GETMARGINMASKN, m)), margins[m].mask) << m;
        EXPECT_EQ(Send(SCI_GETMARGINWIDTHN, m), margins[m].width) << m;
        EXPECT_EQ(Send(SCI_GETMARGINSENSITIVEN, m), 1) << m;
    }

    // The same control is set up again with the opposite values, so both settings must be written
    // when off as well as when on.
    app_.SetUnicodeEnabled(0);
    app_.SetShowCaretLine(1);
    ConfigureEditor(editor_, ".bas");
    EXPECT_EQ(Send(SCI_GETCODEPAGE), 0);
    EXPECT_EQ(Send(SCI_GETCARETLINEVISIBLE), 1);
}

TEST_F(EditorSetup, EditorWithoutDirectPointerIsLeftAlone) {
    ConfigureEditor(frame_, ".bas");  // not a Scintilla window
    ConfigureEditor(nullptr, ".bas");
    // SetUp deleted the file, so its absence shows that neither call led to settings being
    // written.
    EXPECT_EQ(GetFileAttributesW(settingsFile_.c_str()), INVALID_FILE_ATTRIBUTES);
}
