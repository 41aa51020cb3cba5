// The notification handler behind a document-like MDI child that forwards its editor's WM_NOTIFY,
// as the document window does. Typing goes to the real control (WM_CHAR, Enter as WM_KEYDOWN),
// so the notifications are Scintilla's own; refreshes, margin clicks and scrolls are sent as
// records, and the status bar is a real one whose parts show what was refreshed. A text put in
// is followed by the messages that bring Scintilla's own update, as in the running editor.
#include "editing/editor_notify.h"
#include "shell/bars/status_bar.h"

#include "app/virn.h"
#include "framework/sci_interface.h"
#include "testing/editor_frame.h"
#include "testing/test_seams.h"

#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a frame, an MDI client, a document child and an editor for each test, sends input, and
// then compares text, selection, folds and status bar parts. The editor's WM_NOTIFY goes to
// DocumentProc, which passes it to OnEditorNotify and refreshes the status bar when the result
// asks for it. Tests call Start first, to place the text and settle its notifications, and then
// Type or one of the Notify methods. TheClient and Application are globals that SetUp sets and
// TearDown clears, so only one fixture can be live at a time.
constexpr wchar_t kFrameClass[] = L"EditorNotifyTestFrame";
constexpr wchar_t kDocumentClass[] = L"EditorNotifyTestDocument";
const std::wstring kUntouched = L"untouched";

// A global because FrameProc has no other way to the MDI client. It is still null while the frame
// itself is created, since the client is made as the frame's child.
HWND TheClient = nullptr;

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefFrameProcW(window, TheClient, message, wParam, lParam);
}

LRESULT CALLBACK DocumentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // For WM_NOTIFY wParam carries the control's identifier, so notifications from other children
    // fall through to the default MDI handling.
    if (message == WM_NOTIFY && LOWORD(wParam) == IDC_EDITOR) {
        // The result is a set of flags, and only the refresh bit is tested here. The handler has
        // finished its own work before the status bar is read again.
        if (OnEditorNotify(window, wParam, lParam) & kEditorNotifyRefreshStatus)
            UpdateStatusBar();
        return 0;
    }
    return DefMDIChildProcW(window, message, wParam, lParam);
}

void RegisterClasses() {
    // A static initialiser runs once per process. Registering the same class name a second time
    // would fail, so later tests reuse the stored result.
    static bool done = [] {
        WNDCLASSW frame = {};
        frame.lpfnWndProc = FrameProc;
        frame.hInstance = GetModuleHandleW(nullptr);
        frame.lpszClassName = kFrameClass;
        WNDCLASSW document = frame;
        document.lpfnWndProc = DocumentProc;
        document.lpszClassName = kDocumentClass;
        return RegisterClassW(&frame) && RegisterClassW(&document);
    }();
    ASSERT_TRUE(done);
}

class EditorNotify : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(LoadTestSciLexer(), nullptr);
        RegisterClasses();
        frame_ = CreateWindowExW(0, kFrameClass, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                                 800, 600, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(frame_, nullptr);
        // The MDICLIENT class reads this structure from the creation parameter. Zeros mean no
        // window menu.
        CLIENTCREATESTRUCT ccs = {};
        TheClient = CreateWindowExW(0, L"MDICLIENT", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                    800, 500, frame_, nullptr, nullptr, &ccs);
        ASSERT_NE(TheClient, nullptr);
        status_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame_,
                                  nullptr, nullptr, nullptr);
        // Right edges, not widths: part 2 runs from 120 to 300, and -1 stretches the last part to
        // the border. The tests read parts 2, 3 and 4.
        int parts[] = {60, 120, 300, 600, -1};
        SendMessageW(status_, SB_SETPARTS, 5, reinterpret_cast<LPARAM>(parts));
        MDICREATESTRUCTW mcs = {kDocumentClass, L"Doc.bas", GetModuleHandleW(nullptr), 0, 0, 600, 400, 0, 0};
        document_ = reinterpret_cast<HWND>(SendMessageW(TheClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
        ASSERT_NE(document_, nullptr);
        // For a child window the menu argument is the control identifier. It must be IDC_EDITOR,
        // or DocumentProc would not recognise the notifications.
        editor_ = CreateWindowExW(0, L"Scintilla", L"", WS_CHILD | WS_VISIBLE, 0, 0, 560, 360, document_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_EDITOR)), nullptr, nullptr);
        ASSERT_NE(editor_, nullptr);
        app_.SetMainWindow(frame_);
        app_.SetMdiClientWindow(TheClient);
        app_.SetStatusBar(status_);
        Application = &app_;
        // Stops here if the application does not find this editor as the active one, before a test
        // can fail for a less obvious reason.
        ASSERT_EQ(app_.GetActiveEditor(), editor_);
        app_.SetAutoIndent(1);
        app_.SetConstructAutocompletion(1);
        app_.SetUseTabs(0);
        app_.SetShowProcedureName(0);
        // Tab width and indent step differ on purpose of the expected texts: 7 columns with tabs
        // on must come out as one tab and three blanks, which neither value alone would give.
        Send(SCI_SETTABWIDTH, 4);
        Send(SCI_SETINDENT, 3);
        Send(SCI_SETEOLMODE, SC_EOL_CRLF);
    }
    void TearDown() override {
        Application = nullptr;
        // Destroys the client, the document and the editor as well. FrameProc still receives
        // messages during this call, so TheClient is cleared only afterwards.
        DestroyWindow(frame_);
        TheClient = nullptr;
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageW(editor_, message, wParam, lParam);
    }

    // The document with the caret at the end of before, once Scintilla's update has followed.
    void Start(const std::string& before, const std::string& after = std::string()) {
        // Both halves go in as one text, and the byte length of the first half is then the caret
        // position.
        SciSetText(editor_, before + after);
        SciGotoPos(editor_, static_cast<int>(before.size()));
        DrainMessages();
        // Setting the text is itself an insertion, and an insertion stays pending until the next
        // update. This update uses it up, so that it cannot cause a refresh in the middle of a
        // test.
        NotifyUpdateUI(SC_UPDATE_CONTENT);
    }

    // Keys as the user presses them; "\r" is the Enter key.
    void Type(const std::string& keys) {
        for (char c : keys) {
            // A sent WM_KEYDOWN does not pass through TranslateMessage, so no second WM_CHAR
            // arises and Enter acts once.
            if (c == '\r') {
                SendMessageW(editor_, WM_KEYDOWN, VK_RETURN, 0);
                SendMessageW(editor_, WM_KEYUP, VK_RETURN, 0);
            } else {
                // The cast keeps bytes from 128 up from being sign-extended into a huge WPARAM.
                SendMessageW(editor_, WM_CHAR, static_cast<unsigned char>(c), 0);
            }
        }
    }

    // Takes the record by value, so the sender fields are filled in on a copy. The call is
    // synchronous: the handler, and any status bar refresh, are done when it returns.
    void Notify(SCNotification n) {
        n.nmhdr.hwndFrom = editor_;
        n.nmhdr.idFrom = IDC_EDITOR;
        EXPECT_EQ(SendMessageW(document_, WM_NOTIFY, IDC_EDITOR, reinterpret_cast<LPARAM>(&n)), 0);
    }
    void NotifyUpdateUI(int updated) {
        SCNotification n = {};
        n.nmhdr.code = SCN_UPDATEUI;
        n.updated = updated;
        Notify(n);
    }
    void NotifyMarginClick(int margin, int line) {
        SCNotification n = {};
        n.nmhdr.code = SCN_MARGINCLICK;
        n.margin = margin;
        // Scintilla reports a margin click by the start position of the clicked line, not by a
        // line number.
        n.position = SciPositionFromLine(editor_, line);
        Notify(n);
    }

    std::wstring StatusText(int part) const {
        wchar_t text[256] = {};
        SendMessageW(status_, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text));
        return text;
    }
    // Writes a text that no refresh produces, so a part that still holds it was not rewritten.
    // This also tells a part set to an empty text from one left alone.
    void MarkStatusParts() {
        for (int part = 0; part < 5; ++part)
            SendMessageW(status_, SB_SETTEXTW, part, reinterpret_cast<LPARAM>(kUntouched.c_str()));
    }

    std::string Text() const { return SciGetTextBytes(editor_); }
    std::string Selected() const { return SciGetSelText(editor_); }

    VIRN app_;
    HWND frame_ = nullptr;
    HWND status_ = nullptr;
    HWND document_ = nullptr;
    HWND editor_ = nullptr;
};

// Enter indents the new line like the line above, one step (3) more after a block opener.
TEST_F(EditorNotify, EnterIndentsTheNewLine) {
    // With a step of 3, "    If a Then" gives 4 + 3 = 7 blanks. With tabs on, the eight-blank FOR
    // line gives 8 + 3 = 11 columns, written as two tabs and three blanks. A line of blanks only
    // passes on its own width.
    struct Case {
        const char* previous;
        int useTabs;
        const char* indent;
    } cases[] = {
        {"    x = 1", 0, "    "},
        {"    If a Then", 0, "       "},
        {"if a then b = 1", 0, ""},  // a single-line IF opens no block
        {"  ElseIf b Then", 0, "     "},
        {"do", 0, "   "},
        {"  loop", 0, "  "},
        {"\tselect case k", 0, "       "},  // a tab counts the tab width
        {"\tselect case k", 1, "\t   "},
        {"        for i = 1 to 3", 1, "\t\t   "},
        {"   ", 0, "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous);
        app_.SetUseTabs(c.useTabs);
        Start(c.previous);
        Type("\r");
        // The line above must stay as it was, and the caret must stand after the new indentation,
        // which is the end of the whole text.
        std::string expected = std::string(c.previous) + "\r\n" + c.indent;
        EXPECT_EQ(Text(), expected);
        EXPECT_EQ(SciGetCurrentPos(editor_), static_cast<int>(expected.size()));
    }
}

TEST_F(EditorNotify, EnterIndentsNothingWhenOffOrWhenEnterGivesOnlyALineFeed) {
    app_.SetAutoIndent(0);
    Start("    If a Then");
    Type("\r");
    EXPECT_EQ(Text(), "    If a Then\r\n");

    app_.SetAutoIndent(1);
    Send(SCI_SETEOLMODE, SC_EOL_LF);
    Start("    If a Then");
    Type("\r");
    EXPECT_EQ(Text(), "    If a Then\n");

    // A lone carriage return indents by 4 + 3 = 7 blanks, while the lone line feed above gave
    // none. The carriage return is what starts the indentation.
    Send(SCI_SETEOLMODE, SC_EOL_CR);
    Start("    If a Then");
    Type("\r");
    EXPECT_EQ(Text(), "    If a Then\r       ");
}

// Every keyword of the table, typed in lower case on a line indented by four blanks.
TEST_F(EditorNotify, BlankAfterABlockKeywordCompletesTheConstruct) {
    struct Case {
        const char* keyword;
        const char* completed;  // what follows the typed keyword and its blank
        const char* selected;
    } cases[] = {
        {"function", "FunName()\r\n       \r\n    END FUNCTION", "FunName"},
        {"sub", "SubName()\r\n       \r\n    END SUB", "SubName"},
        {"interface", "InterfaceName\r\n       \r\n    END INTERFACE", "InterfaceName"},
        {"method", "MethodName()\r\n       \r\n    END METHOD", "MethodName"},
        {"Class Method", "MethodName()\r\n       \r\n    END METHOD", "MethodName"},
        {"property", "PropertyName()\r\n       \r\n    END PROPERTY", "PropertyName"},
        {"if", "x THEN\r\n       \r\n    END IF", "x"},
        {"while", "x\r\n       \r\n    WEND", "x"},
        {"for", "x\r\n       \r\n    NEXT", "x"},
        {"select", "CASE x\r\n       CASE ELSE\r\n    END SELECT", "x"},
        {"type", "TypeName\r\n       \r\n    END TYPE", "TypeName"},
        {"union", "UnionName\r\n       \r\n    END UNION", "UnionName"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        Start("    ");
        Type(std::string(c.keyword) + " ");
        EXPECT_EQ(Text(), "    " + std::string(c.keyword) + " " + c.completed);
        EXPECT_EQ(Selected(), c.selected);
        // The caret is at the front of the selected placeholder, with the anchor behind it.
        EXPECT_EQ(SciGetCurrentPos(editor_), SciGetSelectionStart(editor_));
    }
}

TEST_F(EditorNotify, TypingReplacesThePlaceholder) {
    Start("");
    // The first blank inserts "x THEN" and the lines below with x selected, and "a" then
    // overwrites x. The blanks after "a" and ">" complete nothing, since the line no longer
    // consists of the keyword alone.
    Type("if a > 1");
    EXPECT_EQ(Text(), "if a > 1 THEN\r\n   \r\nEND IF");
}

TEST_F(EditorNotify, TabsGoOnlyIntoTheBodyLine) {
    app_.SetUseTabs(1);
    Start("        ");
    Type("if ");
    // The body needs 8 + 3 = 11 columns, so two tabs and three blanks. The closing line repeats
    // the eight blanks of the keyword's line instead of turning them into tabs.
    EXPECT_EQ(Text(), "        if x THEN\r\n\t\t   \r\n        END IF");
    EXPECT_EQ(Selected(), "x");
}

// The whole line must be the keyword; FUNCTION also needs no END below it before any header.
TEST_F(EditorNotify, BlankCompletesNothingElsewhere) {
    // In the first Calc case the search down from the typed FUNCTION meets End Function before any
    // header, so nothing is added. SUB at the same place is completed, as the search applies to
    // FUNCTION only. In the last case Sub Other comes first and ends the search, so its End Sub
    // does not count.
    struct Case {
        const char* before;
        const char* after;
        const char* typed;
        const char* expected;
    } cases[] = {
        {"", "", "end function ", "end function "},
        {"", "", "x = 1: if ", "x = 1: if "},
        {"", "", "do ", "do "},
        {"", "", "iff ", "iff "},
        {"Function Calc() As Long\r\n", "\r\nEnd Function", "function ",
         "Function Calc() As Long\r\nfunction \r\nEnd Function"},
        {"Function Calc() As Long\r\n", "\r\nEnd Function", "sub ",
         "Function Calc() As Long\r\nsub SubName()\r\n   \r\nEND SUB\r\nEnd Function"},
        {"", "\r\nSub Other\r\nEnd Sub", "function ",
         "function FunName()\r\n   \r\nEND FUNCTION\r\nSub Other\r\nEnd Sub"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Start(c.before, c.after);
        Type(c.typed);
        EXPECT_EQ(Text(), c.expected);
    }
    app_.SetConstructAutocompletion(0);
    Start("");
    Type("if ");
    EXPECT_EQ(Text(), "if ");
}

// A keyword already on its line completes only when the blank goes right behind it, as when it
// was just typed; a blank before it, as when indenting the line, is only a blank.
TEST_F(EditorNotify, OnlyABlankRightAfterTheKeywordCompletes) {
    struct Case {
        const char* before;  // the caret stands here
        const char* after;
        const char* expected;
    } cases[] = {
        {"while", "", "while x\r\n   \r\nWEND"},
        {"  while", "  ", "  while x\r\n     \r\n  WEND  "},
        {"class method", "", "class method MethodName()\r\n   \r\nEND METHOD"},
        {"", "while", " while"},
        {"  ", "while", "   while"},
        {"class", "method", "class method"},
        {"", "  if\r\nx = 1", "   if\r\nx = 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Start(c.before, c.after);
        Type(" ");
        EXPECT_EQ(Text(), c.expected);
    }
}

TEST_F(EditorNotify, ClosingParenthesisCancelsTheCallTip) {
    Start("Calc");
    SciCallTipShow(editor_, 0, "Calc(a AS LONG)");
    Type("(");
    Type("a");
    // Checked between the keys to show that neither "(" nor the argument closes the tip, so it is
    // the ")" that does.
    ASSERT_NE(Send(SCI_CALLTIPACTIVE), 0);
    Type(")");
    EXPECT_EQ(Send(SCI_CALLTIPACTIVE), 0);
    EXPECT_EQ(Text(), "Calc(a)");
}

TEST_F(EditorNotify, MarginClickFoldsAHeaderAndSelectsOtherLines) {
    Start("Sub A\r\n  x = 1\r\nEnd Sub\r\nrest");
    const int levels[] = {SC_FOLDLEVELBASE | SC_FOLDLEVELHEADERFLAG, SC_FOLDLEVELBASE + 1,
                          SC_FOLDLEVELBASE + 1, SC_FOLDLEVELBASE};
    for (int line = 0; line < 4; ++line)
        Send(SCI_SETFOLDLEVEL, line, levels[line]);
    // Clears the selection, so that the empty selection checked after the first click shows that
    // folding selects nothing.
    SciSetSel(editor_, 0, 0);

    NotifyMarginClick(2, 0);
    EXPECT_EQ(Send(SCI_GETFOLDEXPANDED, 0), 0);
    EXPECT_EQ(Send(SCI_GETLINEVISIBLE, 1), 0);
    EXPECT_EQ(Selected(), "");
    NotifyMarginClick(2, 0);
    EXPECT_EQ(Send(SCI_GETLINEVISIBLE, 1), 1);

    // A line without the header flag is selected even in the fold margin, without its line end.
    NotifyMarginClick(2, 1);
    EXPECT_EQ(Selected(), "  x = 1");
    // The same header line that folded from margin 2 is selected from margin 0, and its fold stays
    // open. Both the margin and the flag must fit for a fold.
    NotifyMarginClick(0, 0);
    EXPECT_EQ(Selected(), "Sub A");
    EXPECT_NE(Send(SCI_GETFOLDEXPANDED, 0), 0);
    NotifyMarginClick(1, 3);
    EXPECT_EQ(Selected(), "rest");
}

// A real click in the fold margin reaches the handler as Scintilla reports it.
TEST_F(EditorNotify, ClickInTheFoldMarginTogglesTheFold) {
    // Margins 0 and 1 get no width, so the 16 pixels of margin 2 start at the left edge and a
    // click at x = 8 falls in its middle.
    for (int margin = 0; margin < 3; ++margin)
        SciSetMarginWidthN(editor_, margin, margin == 2 ? 16 : 0);
    // Scintilla sends SCN_MARGINCLICK only for margins marked as sensitive.
    Send(SCI_SETMARGINSENSITIVEN, 2, 1);
    Start("Sub A\r\n  x = 1\r\nEnd Sub");
    Send(SCI_SETFOLDLEVEL, 0, SC_FOLDLEVELBASE | SC_FOLDLEVELHEADERFLAG);
    Send(SCI_SETFOLDLEVEL, 1, SC_FOLDLEVELBASE + 1);
    Send(SCI_SETFOLDLEVEL, 2, SC_FOLDLEVELBASE + 1);
    UpdateWindow(editor_);
    LPARAM point = MAKELPARAM(8, static_cast<int>(Send(SCI_TEXTHEIGHT, 0)) / 2);
    SendMessageW(editor_, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(editor_, WM_LBUTTONUP, 0, point);
    EXPECT_EQ(Send(SCI_GETLINEVISIBLE, 1), 0);
}

// A caret move or a change of text shows also when it scrolled the view; a scroll alone does not.
TEST_F(EditorNotify, UpdateUIRefreshesTheStatusBarUnlessTheViewOnlyScrolled) {
    Start("one\r\ntwo");
    for (int updated : {SC_UPDATE_V_SCROLL, SC_UPDATE_H_SCROLL, SC_UPDATE_V_SCROLL | SC_UPDATE_H_SCROLL}) {
        SCOPED_TRACE(updated);
        MarkStatusParts();
        NotifyUpdateUI(updated);
        EXPECT_EQ(StatusText(2), kUntouched);
        EXPECT_EQ(StatusText(3), kUntouched);
    }
    for (int updated : {SC_UPDATE_SELECTION, SC_UPDATE_CONTENT, SC_UPDATE_NONE,
                        SC_UPDATE_V_SCROLL | SC_UPDATE_SELECTION, SC_UPDATE_H_SCROLL | SC_UPDATE_CONTENT}) {
        SCOPED_TRACE(updated);
        MarkStatusParts();
        NotifyUpdateUI(updated);
        EXPECT_NE(StatusText(2), kUntouched);
        EXPECT_NE(StatusText(3), kUntouched);
        EXPECT_EQ(StatusText(4), kUntouched);  // the procedure name only when it is shown
    }
}

TEST_F(EditorNotify, UpdateUIShowsTheEnclosingProcedureWhenAsked) {
    app_.SetShowProcedureName(1);
    Start("Sub Main\r\n  x = 1", "\r\nEnd Sub\r\nrest");
    MarkStatusParts();
    NotifyUpdateUI(SC_UPDATE_SELECTION);
    EXPECT_EQ(StatusText(4), L"Main");
    SciGotoLine(editor_, 3);
    NotifyUpdateUI(SC_UPDATE_SELECTION);
    EXPECT_EQ(StatusText(4), L"");
    MarkStatusParts();
    NotifyUpdateUI(SC_UPDATE_V_SCROLL);
    EXPECT_EQ(StatusText(4), kUntouched);
}

// One key gives a change of text and then a user-interface update: the refresh comes with the
// update, once, also when that update scrolled the view.
TEST_F(EditorNotify, AChangeOfTextRefreshesWithTheUpdateThatFollows) {
    Start("abc");
    for (int modificationType : {SC_MOD_INSERTTEXT | SC_PERFORMED_USER, SC_MOD_DELETETEXT | SC_PERFORMED_USER}) {
        SCOPED_TRACE(modificationType);
        MarkStatusParts();
        SCNotification n = {};
        n.nmhdr.code = SCN_MODIFIED;
        n.modificationType = modificationType;
        Notify(n);
        EXPECT_EQ(StatusText(2), kUntouched);
        NotifyUpdateUI(SC_UPDATE_V_SCROLL | SC_UPDATE_CONTENT);
        EXPECT_NE(StatusText(2), kUntouched);
        MarkStatusParts();
        NotifyUpdateUI(SC_UPDATE_V_SCROLL);  // the change was refreshed once
        EXPECT_EQ(StatusText(2), kUntouched);
    }
    MarkStatusParts();
    Type("d");  // Scintilla's own notifications of the insertion and the update
    DrainMessages();
    EXPECT_EQ(StatusText(2), L" 1:5");
}

TEST_F(EditorNotify, OtherNotificationsAndAMissingEditorChangeNothing) {
    Start("if");
    MarkStatusParts();
    SCNotification n = {};
    n.nmhdr.code = SCN_SAVEPOINTLEFT;
    Notify(n);
    n.nmhdr.code = SCN_CHARADDED;
    // The blank is only announced, not inserted. The text therefore stays "if" unless the handler
    // writes a completion, which it must not do without an application object.
    n.ch = ' ';
    Application = nullptr;
    Notify(n);
    Application = &app_;
    EXPECT_EQ(Text(), "if");
    EXPECT_EQ(StatusText(2), kUntouched);
}

}  // namespace
