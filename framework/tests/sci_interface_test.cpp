// The Scintilla message functions against a real control from SciLexer.dll, through both transports.
#include "framework/sci_interface.h"
#include "framework/sci_library.h"

#include "third_party/scite-src/lexilla/include/SciLexer.h"
#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Gives each direct function of a message with both transports its window function's name, so
// one test body runs with either a window or a direct pointer.
#define VIRN_TEST_DIRECT_OVERLOAD(shape, name, message, ...)                 \
    template <class... A>                                                     \
    auto Sci##name(intptr_t direct, A&&... a) {                               \
        return Sci##name##Direct(direct, std::forward<A>(a)...);              \
    }
// The first argument picks the overload: an HWND goes to the window function, an intptr_t to the
// direct one. The macro uses neither shape nor message, so the five functions added by hand below
// pass an empty shape and 0.
VIRN_SCI_BOTH_TRANSPORTS(VIRN_TEST_DIRECT_OVERLOAD)
VIRN_TEST_DIRECT_OVERLOAD(, GetText, 0)
VIRN_TEST_DIRECT_OVERLOAD(, GetTextBytes, 0)
VIRN_TEST_DIRECT_OVERLOAD(, GetLine, 0)
VIRN_TEST_DIRECT_OVERLOAD(, GetTextRange, 0)
VIRN_TEST_DIRECT_OVERLOAD(, GetSelText, 0)

namespace {
// The length is given because a string built from the literal alone would end at the NUL and hold
// only "a".
const std::string kNulDocument("a\0b", 3);

HMODULE LoadSciLexer() {
    // Loaded once and never freed, since loading the DLL registers the Scintilla window class and
    // the bound functions live in it. A failed load is remembered too, as null.
    static HMODULE library = LoadLibraryW(VIRN_TEST_PROGRAM_DIR L"\\SciLexer.dll");
    return library;
}

// Scintilla messages seen by the control's window, to check what the window transport sends.
struct Sent {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// Global because a window procedure cannot reach the fixture. For messages that carry text, lParam
// is only the sender's pointer, not a copy of the text.
std::vector<Sent> sent;
// Non-null only while RecordingProc is installed; TearDown uses it to tell whether there is
// something to undo.
WNDPROC scintillaProc = nullptr;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Scintilla numbers its messages from 2000, and its lexer messages from 4000, so the range
    // leaves out ordinary window traffic such as painting and focus.
    if (message >= 2000 && message < 5000)
        sent.push_back({message, wParam, lParam});
    return CallWindowProcW(scintillaProc, window, message, wParam, lParam);
}

// Gives each test a live control that can be reached in two ways: window_ for messages and direct_
// for direct calls. Both lead to the same document, so a test may write through one and read
// through the other.
class SciControl : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(LoadSciLexer(), nullptr);
        // Bound again for every test, because direct calls give only zeros without it and the
        // SciLibrary test unbinds the library. The DLL has to be loaded before the window below,
        // whose class it registers.
        ASSERT_TRUE(BindSciLibrary(LoadSciLexer()));
        // Scintilla needs a real (if hidden) parent to lay out and paint; not a message-only one.
        parent_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                                  nullptr, nullptr);
        ASSERT_NE(parent_, nullptr);
        window_ = CreateWindowExW(0, L"Scintilla", L"", WS_CHILD | WS_VISIBLE, 0, 0, 640, 480,
                                  parent_, nullptr, nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        direct_ = SciGetDirectPointer(window_);
        ASSERT_NE(direct_, 0);
    }
    void TearDown() override {
        // The control's own procedure must be back before the window is destroyed: the pointer is
        // cleared next, and RecordingProc would pass the closing messages to null. Destroying the
        // parent takes the control with it.
        if (scintillaProc)
            SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(scintillaProc));
        scintillaProc = nullptr;
        sent.clear();
        DestroyWindow(parent_);
    }

    // Call this at most once in a test. A second call would store RecordingProc as the procedure
    // to pass messages on to, and it would then call itself without end.
    void Record() {
        sent.clear();
        scintillaProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc)));
    }
    // Reads the control's state with a plain message, so the checks do not rest on the wrapper
    // functions under test.
    int Get(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return static_cast<int>(SendMessageW(window_, message, wParam, lParam));
    }
    // Asks twice: with a null buffer Scintilla returns only the length, then it fills the buffer.
    // "Courier New" gives 11 and needs 12 bytes, the extra one for the closing NUL.
    std::string GetString(UINT message, WPARAM wParam = 0) const {
        std::string text(static_cast<size_t>(Get(message, wParam)), '\0');
        std::vector<char> buffer(text.size() + 1, '\0');
        Get(message, wParam, reinterpret_cast<LPARAM>(buffer.data()));
        return std::string(buffer.data(), text.size());
    }
    int StyleAt(int position) const { return Get(SCI_GETSTYLEAT, position); }

    HWND parent_ = nullptr;
    HWND window_ = nullptr;
    intptr_t direct_ = 0;
};

// Runs one test body once for each handle type. The base class depends on the template argument,
// so the test bodies must reach its members through this->.
template <class Handle>
class SciBothTransports : public SciControl {
protected:
    Handle H() const {
        // It has to be if constexpr: the two members have unrelated types, so the branch not taken
        // would not compile.
        if constexpr (std::is_same_v<Handle, HWND>)
            return window_;
        else
            return direct_;
    }
};
using Transports = ::testing::Types<HWND, intptr_t>;
// Puts Window or Direct in the test names, where gtest would otherwise show only 0 or 1.
class TransportName {
public:
    template <class T>
    static std::string GetName(int) { return std::is_same_v<T, HWND> ? "Window" : "Direct"; }
};
TYPED_TEST_SUITE(SciBothTransports, Transports, TransportName);

TYPED_TEST(SciBothTransports, TextReadsBackWhatWasWritten) {
    auto h = this->H();
    EXPECT_EQ(SciGetText(h), "");
    EXPECT_EQ(SciGetTextBytes(h), "");
    SciSetText(h, "one\r\ntwo\nthree");
    EXPECT_EQ(SciGetText(h), "one\r\ntwo\nthree");
    EXPECT_EQ(SciGetTextLength(h), 14);
    EXPECT_EQ(SciGetLineCount(h), 3);
    EXPECT_EQ(SciGetLine(h, 0), "one\r\n");
    EXPECT_EQ(SciGetLine(h, 1), "two\n");
    EXPECT_EQ(SciGetLine(h, 2), "three");
    // A line number past the last line gives an empty string, not the last line.
    EXPECT_EQ(SciGetLine(h, 3), "");
    EXPECT_EQ(SciPositionFromLine(h, 1), 5);
    EXPECT_EQ(SciLineFromPosition(h, 10), 2);
    EXPECT_EQ(SciGetLineEndPosition(h, 0), 3);

    SciInsertText(h, 3, "!");
    SciGotoPos(h, 0);
    SciInsertText(h, -1, ">");  // -1 inserts at the caret
    EXPECT_EQ(SciGetLine(h, 0), ">one!\r\n");
    // SciSetSel exists only for the window, so the direct run uses window_ here as well. Positions
    // 1 to 4 hold "one", after the ">" just inserted.
    SciSetSel(this->window_, 1, 4);
    SciReplaceSel(h, "ONE");
    // Nothing is selected after the first replacement, so putting in an empty text must change
    // nothing.
    SciReplaceSel(h, "");
    EXPECT_EQ(SciGetLine(h, 0), ">ONE!\r\n");

    SciSetText(h, "");
    EXPECT_EQ(SciGetTextLength(h), 0);
    EXPECT_EQ(SciGetText(h), "");
}

TYPED_TEST(SciBothTransports, NulBytesInTheDocument) {
    auto h = this->H();
    // Text with a NUL has to go in through SciAddText, which sends a length; setting the text
    // would stop at the NUL.
    SciAddText(this->window_, kNulDocument);
    ASSERT_EQ(SciGetTextLength(h), 3);
    // The readers treat the NUL differently: SciGetText drops it and keeps what follows,
    // SciGetTextBytes and SciGetLine keep it, and SciGetTextRange ends at it.
    EXPECT_EQ(SciGetText(h), "ab");
    EXPECT_EQ(SciGetTextBytes(h), kNulDocument);
    EXPECT_EQ(SciGetTextRange(h, 0, 3), "a");
    EXPECT_EQ(SciGetTextRange(h, 2, 3), "b");
    EXPECT_EQ(SciGetLine(h, 0), kNulDocument);
    SciSelectAll(this->window_);
    EXPECT_EQ(SciGetSelText(h), "a b");  // Scintilla hands out a selection's NULs as spaces
}

TYPED_TEST(SciBothTransports, TextRangeStaysInsideTheText) {
    auto h = this->H();
    SciSetText(h, "hello world");
    // The text is 11 bytes long. An end beyond that is cut back, so 6 to 400 gives "world"; an
    // empty or reversed range, a start at or past the end, or a negative end gives an empty
    // string.
    struct Case { int start, end; const char* text; } cases[] = {
        {0, 5, "hello"}, {6, 11, "world"}, {0, 11, "hello world"}, {6, 400, "world"},
        {4, 4, ""}, {5, 3, ""}, {11, 20, ""}, {40, 50, ""},
        {0, -1, ""}, {-5, -1, ""},  // Scintilla itself would read -1 as the end of the text
    };
    for (const Case& c : cases)
        EXPECT_EQ(SciGetTextRange(h, c.start, c.end), c.text) << c.start << ".." << c.end;
}

TYPED_TEST(SciBothTransports, SelectionAndCaret) {
    auto h = this->H();
    SciSetText(h, "alpha beta\ngamma");
    EXPECT_EQ(SciGetSelText(h), "");
    // In "alpha beta\ngamma", "beta" is 6 to 10, the line break is at 10, and "gamma" is 11 to 16.
    SciSetSelectionStart(h, 6);
    SciSetSelectionEnd(h, 10);
    EXPECT_EQ(SciGetSelectionStart(h), 6);
    EXPECT_EQ(SciGetSelectionEnd(h), 10);
    EXPECT_EQ(SciGetSelText(h), "beta");
    SciSetAnchor(h, 11);
    SciSetCurrentPos(h, 16);
    EXPECT_EQ(SciGetSelText(h), "gamma");
    // Going to a line or a position moves the anchor along with the caret, so the selection is
    // dropped.
    SciGotoLine(h, 1);
    EXPECT_EQ(SciGetCurrentPos(h), 11);
    EXPECT_EQ(SciGetSelText(h), "");
    SciGotoPos(h, 2);
    EXPECT_EQ(SciGetCurrentPos(h), 2);
    EXPECT_EQ(SciGetSelectionStart(h), 2);
    EXPECT_EQ(SciGetSelectionEnd(h), 2);
}

TYPED_TEST(SciBothTransports, WordsAndColumns) {
    auto h = this->H();
    SciSetText(h, "\tdim value_1 = 2");
    // Position 8 is inside "value_1", which runs from 5 to 12 after the tab, "dim" and a space;
    // the underscore and the digit count as word characters.
    EXPECT_EQ(SciWordStartPosition(h, 8, 1), 5);
    EXPECT_EQ(SciWordEndPosition(h, 8, 1), 12);
    EXPECT_EQ(SciGetTabWidth(h), 8);
    // The tab alone fills 8 columns, so position 1 is column 8 and position 5, four characters on,
    // is column 12.
    EXPECT_EQ(SciGetColumn(h, 1), 8);
    EXPECT_EQ(SciGetColumn(h, 5), 12);
}

TYPED_TEST(SciBothTransports, TargetSearchAndReplace) {
    auto h = this->H();
    SciSetText(h, "Hello World, world");
    SciSetTargetStart(h, 0);
    SciSetTargetEnd(h, SciGetTextLength(h));
    SciSetSearchFlags(h, SCFIND_MATCHCASE);
    // Matching case skips "World" at 6. A successful search shrinks the target to the match, which
    // is why the replacement touches only that word; it returns the new text's length, 6 for
    // "planet".
    EXPECT_EQ(SciSearchInTarget(h, "world"), 13);
    EXPECT_EQ(SciReplaceTarget(h, "planet"), 6);
    EXPECT_EQ(SciGetText(h), "Hello World, planet");

    // The target is now just the last replacement, so it must be set again before each new search.
    // Here it ends at 11, right after "World", and without flags the case is ignored.
    SciSetTargetStart(h, 0);
    SciSetTargetEnd(h, 11);
    SciSetSearchFlags(h, 0);
    EXPECT_EQ(SciSearchInTarget(h, "WORLD"), 6);
    EXPECT_EQ(SciReplaceTarget(h, ""), 0);
    EXPECT_EQ(SciGetText(h), "Hello , planet");
    SciSetTargetStart(h, 0);
    SciSetTargetEnd(h, SciGetTextLength(h));
    EXPECT_EQ(SciSearchInTarget(h, "moon"), -1);
}

TYPED_TEST(SciBothTransports, SettersReachTheControl) {
    auto h = this->H();
    using H = decltype(h);
    // The lambdas capture nothing and so convert to one plain function pointer type, whatever
    // arguments the setters take; they also fill in fixed ones, such as margin 2.
    struct Case {
        const char* what;
        void (*set)(H, int);
        UINT getMessage;
        WPARAM getWParam;
        int value;
    } cases[] = {
        {"view ws", [](H x, int v) { SciSetViewWS(x, v); }, SCI_GETVIEWWS, 0, SCWS_VISIBLEALWAYS},
        {"view eol", [](H x, int v) { SciSetViewEOL(x, v); }, SCI_GETVIEWEOL, 0, 1},
        {"margin 2", [](H x, int v) { SciSetMarginWidthN(x, 2, v); }, SCI_GETMARGINWIDTHN, 2, 17},
        {"use tabs", [](H x, int v) { SciSetUseTabs(x, v); }, SCI_GETUSETABS, 0, 0},
        {"guides", [](H x, int v) { SciSetIndentationGuides(x, v); }, SCI_GETINDENTATIONGUIDES, 0,
         SC_IV_LOOKBOTH},
        {"zoom", [](H x, int v) { SciSetZoom(x, v); }, SCI_GETZOOM, 0, -3},
        {"edge mode", [](H x, int v) { SciSetEdgeMode(x, v); }, SCI_GETEDGEMODE, 0, EDGE_LINE},
        {"edge column", [](H x, int v) { SciSetEdgeColumn(x, v); }, SCI_GETEDGECOLUMN, 0, 72},
        {"search flags", [](H x, int v) { SciSetSearchFlags(x, v); }, SCI_GETSEARCHFLAGS, 0,
         SCFIND_WHOLEWORD | SCFIND_MATCHCASE},
    };
    for (const Case& c : cases) {
        c.set(h, c.value);
        // Read back with Scintilla's own getter message, so a setter that sends the wrong message
        // or swaps its arguments fails here. The zoom of -3 also checks that a negative value gets
        // through.
        EXPECT_EQ(this->Get(c.getMessage, c.getWParam), c.value) << c.what;
    }
    EXPECT_EQ(SciGetMarginWidthN(this->window_, 2), 17);
}

TYPED_TEST(SciBothTransports, FoldingFollowsIndentation) {
    auto h = this->H();
    // Number 8 selects the "vb" lexer, as a test below shows. Fold levels are worked out while the
    // text is styled, so the lexer and the fold property are set before SciColourise runs over the
    // whole text.
    SciSetLexer(this->direct_, 8);
    SciSetProperty(this->direct_, "fold", "1");
    SciSetText(h, "sub x\n    a = 1\n    b = 2\nend sub\n");
    SciColourise(h, 0, -1);
    EXPECT_TRUE(SciGetFoldLevel(h, 0) & SC_FOLDLEVELHEADERFLAG);
    EXPECT_FALSE(SciGetFoldLevel(h, 1) & SC_FOLDLEVELHEADERFLAG);
    EXPECT_EQ(SciGetFoldParent(h, 2), 0);
    EXPECT_EQ(SciGetFoldParent(h, 0), -1);
    EXPECT_EQ(SciGetFoldExpanded(this->direct_, 0), 1);
    SciToggleFold(h, 0);
    EXPECT_EQ(SciGetFoldExpanded(this->direct_, 0), 0);
    SciToggleFold(h, 0);
    EXPECT_EQ(SciGetFoldExpanded(this->direct_, 0), 1);
}

TEST_F(SciControl, WindowTransportSendsWhatTheTableSays) {
    // Starts after SetUp, so the messages sent while the control was made are not in the list.
    Record();
    EXPECT_EQ(SciGetText(window_), "");
    ASSERT_EQ(sent.size(), 1u);  // an empty document needs no SCI_GETTEXT
    EXPECT_EQ(sent[0].message, static_cast<UINT>(SCI_GETLENGTH));

    sent.clear();
    SciSetText(window_, "");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].message, static_cast<UINT>(SCI_SETTEXT));
    // An empty text still has to be sent as a pointer to a closing NUL, not as a null pointer.
    ASSERT_NE(sent[0].lParam, 0);
    EXPECT_EQ(*reinterpret_cast<const char*>(sent[0].lParam), '\0');

    sent.clear();
    SciAddText(window_, std::string("\xC3\xA9t\xC3\xA9", 5));  // 3 characters in UTF-8, 5 bytes
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].message, static_cast<UINT>(SCI_ADDTEXT));
    // The length sent is in bytes; a count of characters would cut the text in the middle of the
    // last one.
    EXPECT_EQ(sent[0].wParam, 5u);
    EXPECT_EQ(SciGetTextBytes(window_), "\xC3\xA9t\xC3\xA9");
}

TEST_F(SciControl, MessageTablesHaveEveryMessageOnce) {
    std::vector<int> numbers;
// Turns each table entry into a push_back of its message number, so the three tables can be
// checked as data.
#define VIRN_TEST_COLLECT(shape, name, message, ...) numbers.push_back(message);
    VIRN_SCI_BOTH_TRANSPORTS(VIRN_TEST_COLLECT)
    VIRN_SCI_WINDOW_ONLY(VIRN_TEST_COLLECT)
    VIRN_SCI_DIRECT_ONLY(VIRN_TEST_COLLECT)
#undef VIRN_TEST_COLLECT
    // Written out: GetText, GetLine, GetTextRange, GetSelText, GetDirectPointer, SetLexer.
    const int special[] = {2182, 2153, 2162, 2161, 2185, 4001};
    numbers.insert(numbers.end(), std::begin(special), std::end(special));
    // Adding a message to a table or removing one means changing this total. The set below is
    // smaller than the list if a number appears twice.
    EXPECT_EQ(numbers.size(), 130u);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
}

TEST_F(SciControl, VbLexerColoursKeywords) {
    SciSetText(window_, "dim total");
    SciSetLexer(direct_, 8);
    // The lexer colours only words it was given, so the list must be set before SciColourise.
    // "dim" covers positions 0 to 2, and "total" starts at 4.
    SciSetKeyWords(direct_, 0, "dim");
    SciColourise(window_, 0, -1);
    EXPECT_EQ(StyleAt(0), SCE_B_KEYWORD);
    EXPECT_EQ(StyleAt(2), SCE_B_KEYWORD);
    EXPECT_NE(StyleAt(4), SCE_B_KEYWORD);
    EXPECT_EQ(StyleAt(4), SCE_B_IDENTIFIER);
}

TEST_F(SciControl, LexerNumbersNameLexillaLexers) {
    // The order matters: all cases run on one control, and the two unknown numbers come after 35
    // so that "cppnocase" shows the lexer was left alone. Every call returns 0, so only the
    // language name tells the outcome.
    struct Case { int number; const char* language; } cases[] = {
        {8, "vb"}, {4, "hypertext"}, {35, "cppnocase"},
        {99, "cppnocase"}, {0, "cppnocase"},  // unknown numbers keep the lexer
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SciSetLexer(direct_, c.number), 0) << c.number;
        EXPECT_EQ(GetString(SCI_GETLEXERLANGUAGE), c.language) << c.number;
    }
    SciSetProperty(direct_, "fold.compact", "0");
    EXPECT_EQ(GetString(SCI_GETPROPERTY, reinterpret_cast<WPARAM>("fold.compact")), "0");
}

TEST_F(SciControl, DirectOnlySettersReachTheControl) {
    // The lambdas fix the style, margin or marker number, and getWParam repeats it for the getter:
    // style 5, margins 1 and 2, marker 3.
    struct Case {
        const char* what;
        void (*set)(intptr_t, int);
        UINT getMessage;
        WPARAM getWParam;
        int value;
    } cases[] = {
        {"code page", [](intptr_t p, int v) { SciSetCodePage(p, v); }, SCI_GETCODEPAGE, 0, 65001},
        {"tab width", [](intptr_t p, int v) { SciSetTabWidth(p, v); }, SCI_GETTABWIDTH, 0, 3},
        {"indent", [](intptr_t p, int v) { SciSetIndent(p, v); }, SCI_GETINDENT, 0, 5},
        {"paste eols", [](intptr_t p, int v) { SciSetPasteConvertEndings(p, v); },
         SCI_GETPASTECONVERTENDINGS, 0, 0},
        {"multi selection", [](intptr_t p, int v) { SciSetMultipleSelection(p, v); },
         SCI_GETMULTIPLESELECTION, 0, 1},
        {"caret fore", [](intptr_t p, int v) { SciSetCaretFore(p, v); }, SCI_GETCARETFORE, 0,
         0x123456},
        {"caret line", [](intptr_t p, int v) { SciSetCaretLineVisible(p, v); },
         SCI_GETCARETLINEVISIBLE, 0, 1},
        {"caret line back", [](intptr_t p, int v) { SciSetCaretLineBack(p, v); },
         SCI_GETCARETLINEBACK, 0, 0x00E0FFFF},
        {"margin type", [](intptr_t p, int v) { SciSetMarginTypeN(p, 1, v); }, SCI_GETMARGINTYPEN,
         1, SC_MARGIN_NUMBER},
        {"margin mask", [](intptr_t p, int v) { SciSetMarginMaskN(p, 2, v); }, SCI_GETMARGINMASKN,
         2, static_cast<int>(SC_MASK_FOLDERS)},
        {"margin sensitive", [](intptr_t p, int v) { SciSetMarginSensitiveN(p, 2, v); },
         SCI_GETMARGINSENSITIVEN, 2, 1},
        {"style fore", [](intptr_t p, int v) { SciStyleSetFore(p, 5, v); }, SCI_STYLEGETFORE, 5,
         0x0000FF},
        {"style back", [](intptr_t p, int v) { SciStyleSetBack(p, 5, v); }, SCI_STYLEGETBACK, 5,
         0xABCDEF},
        {"style size", [](intptr_t p, int v) { SciStyleSetSize(p, 5, v); }, SCI_STYLEGETSIZE, 5, 14},
        {"style bold", [](intptr_t p, int v) { SciStyleSetBold(p, 5, v); }, SCI_STYLEGETBOLD, 5, 1},
        {"style italic", [](intptr_t p, int v) { SciStyleSetItalic(p, 5, v); },
         SCI_STYLEGETITALIC, 5, 1},
        {"style underline", [](intptr_t p, int v) { SciStyleSetUnderline(p, 5, v); },
         SCI_STYLEGETUNDERLINE, 5, 1},
        {"style case", [](intptr_t p, int v) { SciStyleSetCase(p, 5, v); }, SCI_STYLEGETCASE, 5,
         SC_CASE_UPPER},
        {"style charset", [](intptr_t p, int v) { SciStyleSetCharacterSet(p, 5, v); },
         SCI_STYLEGETCHARACTERSET, 5, SC_CHARSET_GREEK},
        {"marker symbol", [](intptr_t p, int v) { SciMarkerDefine(p, 3, v); },
         SCI_MARKERSYMBOLDEFINED, 3, SC_MARK_ARROW},
        {"edge colour", [](intptr_t p, int v) { SciSetEdgeColour(p, v); }, SCI_GETEDGECOLOUR, 0,
         0x00C0C0C0},
    };
    for (const Case& c : cases) {
        c.set(direct_, c.value);
        EXPECT_EQ(Get(c.getMessage, c.getWParam), c.value) << c.what;
    }
    // Nothing in this test sets the tab use, so the direct getter is compared with the window's
    // answer instead of a fixed value.
    EXPECT_EQ(SciGetUseTabs(direct_), Get(SCI_GETUSETABS));

    SciStyleSetFont(direct_, 5, "Courier New");
    EXPECT_EQ(GetString(SCI_STYLEGETFONT, 5), "Courier New");
    SciSetWordChars(direct_, "abc_");
    std::string wordChars = GetString(SCI_GETWORDCHARS);
    // Sorted so that the check does not depend on the order Scintilla returns; the underscore
    // comes before the small letters in ASCII.
    std::sort(wordChars.begin(), wordChars.end());
    EXPECT_EQ(wordChars, "_abc");
    // Clearing copies the default style over style 5.
    SciStyleClearAll(direct_);
    // The table above made style 5 bold, so it matches the default style only if the clearing
    // overwrote it.
    EXPECT_EQ(Get(SCI_STYLEGETBOLD, 5), Get(SCI_STYLEGETBOLD, STYLE_DEFAULT));
}

TEST_F(SciControl, EditingCommands) {
    SciSetText(window_, "first\nsecond\nthird");
    // Setting the text is itself a change that can be undone; without these two calls the checks
    // for a clean start would fail.
    SciEmptyUndoBuffer(window_);
    SciSetSavePoint(window_);
    EXPECT_EQ(SciCanUndo(window_), 0);
    EXPECT_EQ(SciGetModify(window_), 0);

    SciGotoLine(window_, 1);
    SciLineDelete(window_);
    EXPECT_EQ(SciGetText(window_), "first\nthird");
    EXPECT_EQ(SciGetModify(window_), 1);
    EXPECT_EQ(SciCanUndo(window_), 1);
    SciUndo(window_);
    EXPECT_EQ(SciGetText(window_), "first\nsecond\nthird");
    EXPECT_EQ(SciCanRedo(window_), 1);
    SciRedo(window_);
    EXPECT_EQ(SciGetText(window_), "first\nthird");

    // The length of a line includes its line break: 5 letters and "\n" make 6. The selection below
    // stops at 5 and so leaves the break in place.
    EXPECT_EQ(SciLineLength(window_, 0), 6);
    SciSetSel(window_, 0, 5);
    SciClear(window_);
    EXPECT_EQ(SciGetText(window_), "\nthird");
    // The line break grows to two bytes, so "third" now starts at 2, where the caret is put next.
    SciConvertEOLs(window_, SC_EOL_CRLF);
    EXPECT_EQ(SciGetText(window_), "\r\nthird");

    // Makes SciTab insert a real tab character; otherwise it would insert spaces and the expected
    // text would differ.
    SciSetUseTabs(window_, 1);
    SciGotoPos(window_, 2);
    SciTab(window_);
    EXPECT_EQ(SciGetText(window_), "\r\n\tthird");
    SciBackTab(window_);
    EXPECT_EQ(SciGetText(window_), "\r\nthird");

    SciSetReadOnly(window_, 1);
    SciAddText(window_, "x");
    EXPECT_EQ(SciGetText(window_), "\r\nthird");
    // Must be lifted before SciClearAll, which a read-only document would ignore just as it
    // ignored the added text.
    SciSetReadOnly(window_, 0);
    SciClearAll(window_);
    EXPECT_EQ(SciGetTextLength(window_), 0);
}

TEST_F(SciControl, ClipboardRoundTrip) {
    SciSetText(window_, "cut me");
    // Takes "cut " with its space. The caret is left at 0, so the paste puts the text back where
    // it was.
    SciSetSel(window_, 0, 4);
    SciCut(window_);
    EXPECT_EQ(SciGetText(window_), "me");
    EXPECT_EQ(SciCanPaste(window_), 1);
    SciPaste(window_);
    EXPECT_EQ(SciGetText(window_), "cut me");
    SciSelectAll(window_);
    SciCopy(window_);
    // Drops the selection and moves to the end first; pasting over the selected text would only
    // replace it with itself.
    SciGotoPos(window_, SciGetTextLength(window_));
    SciPaste(window_);
    EXPECT_EQ(SciGetText(window_), "cut mecut me");
}

TEST_F(SciControl, MarkersFindTheirLines) {
    SciSetText(window_, "0\n1\n2\n3\n4");
    EXPECT_GE(SciMarkerAdd(window_, 1, 2), 0);
    SciMarkerAdd(window_, 3, 2);
    SciMarkerAdd(window_, 3, 4);
    // The result has one bit for each marker number: markers 2 and 4 give 4 + 16 = 20. The
    // searches below take a mask of the same form.
    EXPECT_EQ(SciMarkerGet(window_, 3), (1 << 2) | (1 << 4));
    EXPECT_EQ(SciMarkerNext(window_, 0, 1 << 2), 1);
    // The search includes its starting line, then goes on to the next match; SciMarkerPrevious
    // does the same upwards.
    EXPECT_EQ(SciMarkerNext(window_, 2, 1 << 2), 3);
    EXPECT_EQ(SciMarkerNext(window_, 0, 1 << 4), 3);
    EXPECT_EQ(SciMarkerPrevious(window_, 4, 1 << 2), 3);
    SciMarkerDelete(window_, 3, 2);
    EXPECT_EQ(SciMarkerGet(window_, 3), 1 << 4);
    SciMarkerDeleteAll(window_, 2);
    EXPECT_EQ(SciMarkerNext(window_, 0, 1 << 2), -1);
    EXPECT_EQ(SciMarkerGet(window_, 3), 1 << 4);
}

TEST_F(SciControl, ViewAndPopups) {
    SciSetText(window_, "abc\ndef");
    SciSetZoom(window_, 0);
    SciZoomIn(window_);
    EXPECT_EQ(Get(SCI_GETZOOM), 1);
    SciZoomOut(window_);
    SciZoomOut(window_);
    EXPECT_EQ(Get(SCI_GETZOOM), -1);
    EXPECT_GT(SciLinesOnScreen(window_), 2);

    const int x = Get(SCI_POINTXFROMPOSITION, 0, 5);
    const int y = Get(SCI_POINTYFROMPOSITION, 0, 5);
    // Position 5 is the "e" in the second line. One pixel right and down puts the point inside the
    // character and not on its edge.
    EXPECT_EQ(SciPositionFromPoint(window_, x + 1, y + 1), 5);

    SciAutoCSetIgnoreCase(window_, 1);
    EXPECT_EQ(Get(SCI_AUTOCGETIGNORECASE), 1);
    SciGotoPos(window_, 2);
    // The 2 says how many letters before the caret are already typed, here "ab", with which every
    // word begins. The words are in alphabetical order, as Scintilla expects by default.
    SciAutoCShow(window_, 2, "abacus abc abcd");
    EXPECT_EQ(Get(SCI_AUTOCACTIVE), 1);
    // Closes the list before the call tip is shown, so that the two checks do not affect each
    // other.
    Get(SCI_AUTOCCANCEL);
    SciCallTipShow(window_, 1, "tip (a, b)");
    EXPECT_EQ(Get(SCI_CALLTIPACTIVE), 1);
    SciCallTipCancel(window_);
    EXPECT_EQ(Get(SCI_CALLTIPACTIVE), 0);
}

TEST(SciLibrary, UnboundDirectCallsGiveZero) {
    // An earlier test may have left the library bound, so it is unbound before anything is
    // checked.
    UnbindSciLibrary();
    EXPECT_FALSE(SciLibraryBound());
    // 1234 is no real control. The calls return only because nothing is bound; with the library
    // bound, the number would be used as a pointer.
    EXPECT_EQ(SciCallDirect(1234, SCI_GETLENGTH, 0, 0), 0);
    EXPECT_EQ(SciGetTextLengthDirect(1234), 0);
    EXPECT_EQ(SciGetTextDirect(1234), "");
    EXPECT_EQ(SciSetLexer(1234, 8), 0);
    EXPECT_EQ(SciCreateLexer("vb"), nullptr);

    EXPECT_FALSE(BindSciLibrary(nullptr));
    // A loaded module without Scintilla's functions is refused like a null one, and neither
    // attempt leaves the library bound.
    EXPECT_FALSE(BindSciLibrary(GetModuleHandleW(L"kernel32.dll")));
    EXPECT_FALSE(SciLibraryBound());
    ASSERT_NE(LoadSciLexer(), nullptr);
    EXPECT_TRUE(BindSciLibrary(LoadSciLexer()));
    EXPECT_TRUE(SciLibraryBound());
}
}  // namespace
