// The frame and its document windows with real windows: layout and minimum size, the close
// sequence, the document window and its editor, the file-changed check, the WM_COPYDATA
// hand-over, tab notifications, and the message and about boxes. The responder answers for the
// user.
#include "testing/editor_frame.h"

#include "testing/dropped_files.h"
#include "testing/test_files.h"
#include "testing/test_folders.h"
#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include "app/language.h"
#include "framework/control_wrappers.h"
#include "framework/rounding.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/frame/about_box.h"
#include "app/command_ids.h"
#include "shell/startup/command_line.h"
#include "shell/bars/document_tabs.h"
#include "shell/documents/open_document.h"
#include "app/message_box.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

// Drives a real frame and its document windows with sent and posted messages, focus changes and
// mouse input, then checks rectangles, tabs, the open-documents list and the boxes shown. The
// fixture fills the table of interface texts and builds a fresh frame before a test, and takes
// both down after it. Tests that expect a question put the answers in a BoxAnswers object first,
// send the message that asks, and then read the recorded questions. Work that the windows post to
// themselves is done only after the queue is drained, so draining comes before such checks.
RECT ChildRect(HWND parent, HWND child) {
    RECT r = {};
    GetWindowRect(child, &r);
    // A RECT is passed as two points, so both corners move from screen coordinates to the parent's
    // client coordinates in one call.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::wstring TempPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    // GetTempPathW returns the folder with its closing backslash, so the name can be appended
    // directly.
    return std::wstring(folder) + name;
}

// Gives each test its own frame with known texts and settings. The settings live in the shared
// Application object, so SetUp sets them again for the next test.
class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        // With 303 entries the highest valid index is 302, the last about text. Entries outside
        // the list stay empty, and a listed one carries its own number, so an expected "text 69"
        // shows which entry the code picked.
        UiText.assign(303, std::string());
        for (int n : {2, 3, 4, 69, 70, 71, 72, 299, 300, 301, 302})
            UiText[n] = "text " + std::to_string(n);
        frame = std::make_unique<EditorFrame>(L"frame under test");
        ASSERT_NE(frame->window, nullptr);
        ASSERT_NE(frame->client, nullptr);
        // Start with no exit question and with documents that are not maximised; a test switches
        // on what it examines.
        Application->SetAskBeforeExit(0);
        Application->SetMaximizeEditWindows(0);
        Application->SetWindowPlacementSetting(0);
    }
    void TearDown() override {
        // The frame goes first, so the texts are still there for whatever its windows do while
        // closing. A test may already have reset it, and then this does nothing.
        frame.reset();
        UiText.clear();
    }
    // Makes a document window for a path that need not exist on disk, and drains the queue so that
    // work posted during creation is finished before the test looks at the result.
    HWND NewDocument(const std::string& path) {
        HWND w = CreateEditorChild(path);
        DrainMessages();
        return w;
    }
    std::unique_ptr<EditorFrame> frame;
};

TEST_F(Frame, LaysOutTheBandsTopToBottomOnEverySize) {
    // The third size is wide and low, which leaves the MDI client the least height of the three.
    for (SIZE size : {SIZE{800, 600}, SIZE{640, 480}, SIZE{1024, 300}}) {
        SetWindowPos(frame->window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        RECT c;
        GetClientRect(frame->window, &c);
        RECT tabs = ChildRect(frame->window, frame->tabs);
        RECT client = ChildRect(frame->window, frame->client);
        RECT second = ChildRect(frame->window, frame->second);
        EXPECT_EQ(tabs.top, kToolbarHeight);
        EXPECT_EQ(tabs.bottom - tabs.top, kTabsHeight);
        // The client takes what the other bands leave: it starts below the toolbar and the tabs
        // and ends where the second toolbar starts, so its height is the client area less the
        // status bar, the tabs and two toolbar heights.
        EXPECT_EQ(client.top, kToolbarHeight + kTabsHeight);
        EXPECT_EQ(client.bottom, second.top);
        EXPECT_EQ(second.bottom - second.top, kToolbarHeight);  // the main toolbar's height
        EXPECT_EQ(second.bottom, c.bottom - kStatusHeight);
        for (const RECT& r : {tabs, client, second}) {
            EXPECT_EQ(r.left, 0);
            // The bands are expected to reach two pixels past the right edge of the frame's client
            // area, not to end on it.
            EXPECT_EQ(r.right, c.right + 2);
        }
    }
    // Minimising leaves the bands alone; restoring lays them out again.
    RECT before = ChildRect(frame->window, frame->client);
    // The message is sent by hand with a size of 0 by 0. A layout run with these numbers would
    // collapse the bands, so equal rectangles show that the minimised case was left out.
    SendMessageW(frame->window, WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
    RECT after = ChildRect(frame->window, frame->client);
    EXPECT_TRUE(EqualRect(&before, &after));
}

TEST_F(Frame, RefusesToShrinkBelowItsMinimumSize) {
    MINMAXINFO info = {};
    SendMessageW(frame->window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, ScaleValue(525, frame->narvo.GetScaleX()));
    EXPECT_EQ(info.ptMinTrackSize.y, ScaleValue(125, frame->narvo.GetScaleY()));

    // 100 by 40 is below both limits. The limit has to hold for a resize by code as well as for
    // the reported numbers, and the checks allow a larger window.
    SetWindowPos(frame->window, nullptr, 0, 0, 100, 40, SWP_NOMOVE | SWP_NOZORDER);
    RECT r;
    GetWindowRect(frame->window, &r);
    EXPECT_GE(r.right - r.left, info.ptMinTrackSize.x);
    EXPECT_GE(r.bottom - r.top, info.ptMinTrackSize.y);

    frame->narvo.SetScaleX(1.5f);
    frame->narvo.SetScaleY(1.5f);
    SendMessageW(frame->window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // 525 * 1.5 is 787.5 and 125 * 1.5 is 187.5; the limits are rounded to 788 and 188, where
    // cutting off the fraction would give 787 and 187.
    EXPECT_EQ(info.ptMinTrackSize.x, 788);
    EXPECT_EQ(info.ptMinTrackSize.y, 188);
}

TEST_F(Frame, CloseAsksOnlyWhenAskBeforeExitIsOn) {
    BoxAnswers user;
    Application->SetAskBeforeExit(1);
    user.answers = {IDNO};
    // The default handling of SC_CLOSE sends WM_CLOSE, so this route meets the same question as a
    // direct WM_CLOSE. The send returns after the box was answered, and the checks can follow at
    // once.
    SendMessageW(frame->window, WM_SYSCOMMAND, SC_CLOSE, 0);  // the system menu's Close
    ASSERT_TRUE(IsWindow(frame->window));
    ASSERT_EQ(user.asked.size(), 1u);
    EXPECT_EQ(user.asked[0].owner, frame->window);
    EXPECT_EQ(user.asked[0].text, L"text 69");
    EXPECT_EQ(user.asked[0].caption, L"text 70");
    EXPECT_EQ(user.asked[0].style, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));

    Application->SetAskBeforeExit(0);
    SendMessageW(frame->window, WM_CLOSE, 0, 0);
    // The count is still 1 from the first half, so this close asked nothing.
    EXPECT_EQ(user.asked.size(), 1u);
    EXPECT_FALSE(IsWindow(frame->window));
}

TEST_F(Frame, DestroyStoresTheLastFolderAndPostsQuitZero) {
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    // A folder other than the current one is stored first; otherwise the final comparison could
    // pass without the frame having stored anything.
    Application->SetLastFolder("C:\\somewhere else");
    DestroyWindow(frame->window);
    MSG m = {};
    bool quit = false;
    // WM_QUIT is handed out only when no other posted message is left, so the loop runs until the
    // queue is empty. Taking it out here also keeps it from ending the message loop of a later
    // test.
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
        if (m.message == WM_QUIT) {
            quit = true;
            EXPECT_EQ(m.wParam, 0u);
        }
    EXPECT_TRUE(quit);
    EXPECT_EQ(Application->GetLastFolder(), WideToAnsi(folder));
}

TEST_F(Frame, CancelInASavePromptKeepsTheEditorOpen) {
    HWND a = NewDocument("C:\\docs\\a.bas");
    HWND b = NewDocument("C:\\docs\\b.bas");
    HWND c = NewDocument("C:\\docs\\c.bas");
    // Replacing the text marks the document as modified, which is what brings up a save prompt
    // when it closes.
    SciSetText(GetDlgItem(a, IDC_EDITOR), "changed");
    SciSetText(GetDlgItem(b, IDC_EDITOR), "changed");  // c stays unmodified
    ASSERT_EQ(frame->DocumentWindows(), 3);

    BoxAnswers user;
    user.answers = {IDNO, IDCANCEL};  // the walk meets c, b, a: b's prompt says No, a's Cancel
    SendMessageW(frame->window, WM_CLOSE, 0, 0);
    DrainMessages();
    ASSERT_TRUE(IsWindow(frame->window));
    // Cancel stops the walk but brings nothing back: c closed without a prompt, b closed after No,
    // and only a, where Cancel was chosen, is left.
    EXPECT_FALSE(IsWindow(c));
    EXPECT_FALSE(IsWindow(b));
    EXPECT_TRUE(IsWindow(a));
    ASSERT_EQ(user.asked.size(), 2u);
    // The prompt names the file without its folder.
    EXPECT_EQ(user.asked[0].text, L"text 3\r\n\r\nb.bas\r\n\r\ntext 4");
    EXPECT_EQ(user.asked[0].style, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(user.asked[0].caption, L"text 299");  // the default caption
    EXPECT_EQ(user.asked[1].owner, a);
    // The list follows the windows that really closed, and its entries are counted from 1.
    EXPECT_EQ(Application->GetOpenDocumentsList().Count(), 1);
    EXPECT_EQ(Application->GetOpenDocumentsList().Get(1), L"C:\\docs\\a.bas");

    // The end of a session is refused the same way, and allowed once nothing is left open.
    user.answers = {IDCANCEL};
    // Returning 0 to WM_QUERYENDSESSION refuses the end of the session; any other value agrees to
    // it.
    EXPECT_EQ(SendMessageW(frame->window, WM_QUERYENDSESSION, 0, 0), 0);
    EXPECT_TRUE(IsWindow(a));
    user.answers = {IDNO};
    EXPECT_NE(SendMessageW(frame->window, WM_QUERYENDSESSION, 0, 0), 0);
    EXPECT_FALSE(IsWindow(a));
    // Agreeing closes the documents but not the frame, since the query is only a question and the
    // session may still go on.
    EXPECT_TRUE(IsWindow(frame->window));
}

TEST_F(Frame, DocumentWindowHoldsAScintillaEditorWithItsTabAndListEntry) {
    HWND doc = NewDocument("C:\\src\\prog.bas");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(GetParent(doc), frame->client);
    EXPECT_EQ(GetWindowClassName(doc), kMdiChildClassName);
    EXPECT_EQ(GetWindowTextString(doc), L"C:\\src\\prog.bas");
    HWND editor = GetDlgItem(doc, IDC_EDITOR);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(GetWindowClassName(editor), L"Scintilla");
    // Scintilla shows and hides its scroll bars itself.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(editor, GWL_STYLE)) & 0x500001C4u, 0x500001C4u);
    EXPECT_EQ(Application->GetActiveEditor(), editor);
    RECT inside, area;
    GetClientRect(doc, &area);
    GetWindowRect(editor, &inside);
    // The two rectangles are in different coordinates, so only width and height are compared: the
    // editor fills the document's client area.
    EXPECT_EQ(inside.right - inside.left, area.right);
    EXPECT_EQ(inside.bottom - inside.top, area.bottom);
    EXPECT_FALSE(IsZoomed(doc));

    ASSERT_EQ(TabGetItemCount(frame->tabs), 1);
    wchar_t text[64] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageW(frame->tabs, TCM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    // The tab shows the bare file name, while the open-documents list keeps the full path.
    EXPECT_STREQ(text, L"prog.bas");
    EXPECT_EQ(Application->GetOpenDocumentsList().Get(1), L"C:\\src\\prog.bas");

    // The setting is read when a document window is made: the first one was created with it off
    // and was not zoomed, the second one is.
    Application->SetMaximizeEditWindows(1);
    HWND second = NewDocument("C:\\src\\two.bas");
    EXPECT_TRUE(IsZoomed(second));

    // Only document windows count, not the editors inside them.
    DocumentCount = 0;
    // EnumChildWindows also visits windows inside the children, so the callback meets the two
    // Scintilla editors as well. It adds to a global counter, which must be set to 0 before the
    // walk.
    EnumChildWindows(frame->client, CountDocumentsProc, 0);
    EXPECT_EQ(DocumentCount, 2);

    // Closing through the MDI client has to take both the list entry and the tab away, or the two
    // would no longer match the open windows.
    SendMessageW(frame->client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(doc), 0);
    EXPECT_EQ(Application->GetOpenDocumentsList().Count(), 1);
    EXPECT_EQ(TabGetItemCount(frame->tabs), 1);
}

// A send returns only when the command has been passed on and handled. If document and frame kept
// handing it to each other, the test would hang or run out of stack instead of failing an
// expectation.
TEST_F(Frame, ContextMenuCommandsReachTheFrameOnce) {
    HWND doc = NewDocument("C:\\src\\prog.bas");
    // The frame does not carry out Undo yet and hands it back: it must not bounce forever.
    EXPECT_EQ(SendMessageW(doc, WM_COMMAND, IDM_EDIT_UNDO, 0), 0);
    EXPECT_EQ(SendMessageW(frame->window, WM_COMMAND, IDM_EDIT_UNDO, 0), 0);
}

TEST_F(Frame, FileChangedOnDiskAsksOnceAndNotAgainAfterNo) {
    std::wstring path = TempPath(L"virn_ftime.bas");
    WriteBytes(path, "PRINT 1\r\n");
    SetWriteTime(path, 10, 11, 12);
    HWND doc = OpenDocumentFile(path);
    ASSERT_NE(doc, nullptr);
    DrainMessages();
    // The stamp is the write time written as decimal digits: 10, 11, 12 gives 10 * 10000 + 11 *
    // 100 + 12 = 101112.
    EXPECT_EQ(GetDocumentStamp(doc), 101112u);

    BoxAnswers user;
    // Focus has to leave the document and come back, because focusing a window that already has it
    // sends no message. The same three steps trigger the check throughout this test.
    SetFocus(frame->client);
    SetFocus(doc);
    DrainMessages();
    EXPECT_TRUE(user.asked.empty());  // unchanged on disk

    SetWriteTime(path, 10, 11, 13);
    user.answers = {IDNO};
    SetFocus(frame->client);
    SetFocus(doc);
    DrainMessages();
    ASSERT_EQ(user.asked.size(), 1u);
    EXPECT_EQ(user.asked[0].owner, doc);
    EXPECT_EQ(user.asked[0].text, path + L"\r\ntext 71");
    EXPECT_EQ(user.asked[0].caption, L"text 72");
    EXPECT_EQ(user.asked[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    // The new stamp is taken over even though the answer was No. That is why the next focus change
    // finds no difference and stays quiet.
    EXPECT_EQ(GetDocumentStamp(doc), 101113u);
    // Focus was given to the document window, which passes it on to the editor inside.
    EXPECT_EQ(GetFocus(), GetDlgItem(doc, IDC_EDITOR));

    SetFocus(frame->client);
    SetFocus(doc);
    DrainMessages();
    EXPECT_EQ(user.asked.size(), 1u);  // not asked again until the next change

    // The file is gone: Yes keeps the text, the only copy left; the failed reload is reported
    // and the question does not come back at the next focus change.
    DeleteFileW(path.c_str());
    user.answers = {IDYES};
    SetFocus(frame->client);
    SetFocus(doc);
    DrainMessages();
    // Two boxes were added to the one from before: the reload question and the report that the
    // reload failed.
    ASSERT_EQ(user.asked.size(), 3u);
    EXPECT_EQ(user.asked[1].text, path + L"\r\ntext 71");
    EXPECT_NE(user.asked[2].text.find(path), std::wstring::npos);
    EXPECT_EQ(SciGetTextBytes(GetDlgItem(doc, IDC_EDITOR)), "PRINT 1\r\n");
    SetFocus(frame->client);
    SetFocus(doc);
    DrainMessages();
    EXPECT_EQ(user.asked.size(), 3u);
}

TEST_F(Frame, UntitledDocumentsNeverAsk) {
    BoxAnswers user;
    // The two names differ in the case of the first letter, so the test for an untitled document
    // must not depend on case.
    for (const char* name : {"Untitled1.bas", "untitled2.bas"}) {
        HWND doc = NewDocument(name);
        // A stamp that is not zero makes the document look as if it had been read from disk; the
        // name alone must keep the question away.
        SetDocumentStamp(doc, 1234);
        SendMessageW(doc, UM_RESTORE_FOCUS, 0, 0);
    }
    EXPECT_TRUE(user.asked.empty());
}

TEST_F(Frame, CopyDataOpensTheFileWithTheLineAtTheTop) {
    const std::string text = NumberedLines(400);
    std::wstring path = TempPath(L"virn copy data.bas");
    WriteBytes(path, text);
    // The blanks around the path must be trimmed while those inside the file name stay. Lines
    // count from 0 here, so 119 is the 120th line, and 400 lines leave enough text below for it to
    // reach the top.
    SendOpenFileCopyData(frame->window, "  " + WideToAnsi(path) + " ", 119);
    HWND editor = Application->GetActiveEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(GetWindowTextString(frame->ActiveDocument()), path);
    EXPECT_EQ(SciGetTextBytes(editor), text);
    EXPECT_EQ(SendMessageW(editor, SCI_GETFIRSTVISIBLELINE, 0, 0), 119);
    EXPECT_EQ(SciLineFromPosition(editor, SciGetCurrentPos(editor)), 119);

    // The same path again only activates it; -1 goes to the first line.
    SendOpenFileCopyData(frame->window, WideToAnsi(path), -1);
    EXPECT_EQ(frame->DocumentWindows(), 1);
    EXPECT_EQ(SendMessageW(editor, SCI_GETFIRSTVISIBLELINE, 0, 0), 0);
    DeleteFileW(path.c_str());
}

// A file that cannot be read opens nothing, and the document in front keeps its caret and view.
TEST_F(Frame, CopyDataOfAFileThatCannotBeReadLeavesTheActiveDocumentWhereItWas) {
    const std::string text = NumberedLines(400);
    std::wstring shown = TempPath(L"virn shown.bas"), locked = TempPath(L"virn locked.bas");
    WriteBytes(shown, text);
    WriteBytes(locked, text);
    EXPECT_TRUE(SendOpenFileCopyData(frame->window, WideToAnsi(shown), 200));
    HWND editor = Application->GetActiveEditor();
    ASSERT_NE(editor, nullptr);
    SciGotoLine(editor, 10);
    int caret = SciGetCurrentPos(editor);
    int top = static_cast<int>(SendMessageW(editor, SCI_GETFIRSTVISIBLELINE, 0, 0));

    // Share mode 0 makes other attempts to open the file fail, also within the same process, until
    // the handle is closed.
    HANDLE held = CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    BoxAnswers user;
    EXPECT_FALSE(SendOpenFileCopyData(frame->window, WideToAnsi(locked), 119));
    CloseHandle(held);
    ASSERT_EQ(user.asked.size(), 1u);  // the read error
    EXPECT_EQ(frame->DocumentWindows(), 1);
    EXPECT_EQ(Application->GetActiveEditor(), editor);
    EXPECT_EQ(SciGetCurrentPos(editor), caret);
    EXPECT_EQ(SendMessageW(editor, SCI_GETFIRSTVISIBLELINE, 0, 0), top);
    DeleteFileW(shown.c_str());
    DeleteFileW(locked.c_str());
}

// A drop arrives as a posted WM_DROPFILES through the message loop, as the shell delivers it.
TEST_F(Frame, DroppedFilesOpenInDropOrderAndFoldersAreSkipped) {
    BoxAnswers user;
    std::wstring folder = TempPath(L"virn dropped");
    // A folder left by an earlier run would make CreateDirectoryW fail, so it is removed first.
    RemoveTree(folder);
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring second = folder + L"\\second.bas", first = folder + L"\\first.bi";
    const std::wstring sub = folder + L"\\sub.bas";  // a folder, whatever its name says
    WriteBytes(second, "second");
    WriteBytes(first, "first");
    ASSERT_TRUE(CreateDirectoryW(sub.c_str(), nullptr));

    ASSERT_TRUE(PostMessageW(frame->window, WM_DROPFILES,
                             reinterpret_cast<WPARAM>(MakeDrop({second, sub, first})), 0));
    DrainMessages();
    ItemList& open = Application->GetOpenDocumentsList();
    ASSERT_EQ(open.Count(), 2);
    // The order is that of the drop, not of the alphabet: "second.bas" was dropped first. The
    // folder between them leaves no gap in the list and brings up no box.
    EXPECT_EQ(open.Get(1), second);
    EXPECT_EQ(open.Get(2), first);
    EXPECT_EQ(GetWindowTextString(frame->ActiveDocument()), first);
    EXPECT_EQ(SciGetTextBytes(Application->GetActiveEditor()), "first");
    EXPECT_EQ(frame->DocumentWindows(), 2);
    EXPECT_TRUE(user.asked.empty());
    frame.reset();  // the documents close before their files go
    RemoveTree(folder);
}

TEST_F(Frame, TabNotificationsActivateDocumentsAndGiveTooltips) {
    // The path has 3 + 300 + 4 = 307 characters, more than the tooltip passes on.
    std::wstring longPath = L"C:\\" + std::wstring(300, L'p') + L".bas";
    HWND first = NewDocument("C:\\src\\first.bas");
    HWND second = NewDocument(WideToAnsi(longPath));
    ASSERT_EQ(frame->ActiveDocument(), second);

    // Setting the selection by message does not make the tab control send TCN_SELCHANGE, so the
    // test sends the notification a click would cause.
    TabSetCurSel(frame->tabs, 0);
    NMHDR change = {frame->tabs, IDC_DOCUMENT_TABS, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(frame->window, WM_NOTIFY, IDC_DOCUMENT_TABS, reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(frame->ActiveDocument(), first);

    TabSetCurSel(frame->tabs, -1);  // no tab: nothing happens
    SendMessageW(frame->window, WM_NOTIFY, IDC_DOCUMENT_TABS, reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(frame->ActiveDocument(), first);

    HWND tooltips = TabGetTooltips(frame->tabs);
    ASSERT_NE(tooltips, nullptr);
    NMTTDISPINFOW tip = {};
    // The id names the tab by its index from 0, so 1 asks for the second document's path.
    tip.hdr = {tooltips, 1, static_cast<UINT>(TTN_GETDISPINFOW)};
    EXPECT_EQ(SendMessageW(frame->window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip)), 0);
    ASSERT_NE(tip.lpszText, nullptr);
    // 259 characters and the closing null fill a buffer of 260; the longer path is cut, not
    // refused.
    EXPECT_EQ(std::wstring(tip.lpszText), longPath.substr(0, 259));
    EXPECT_EQ(tip.hinst, GetModuleHandleW(nullptr));
}

// The pop-up menu that a right click shows, read while its loop runs and then closed.
struct ShownPopup {
    int shown = 0;
    int items = 0;
    UINT firstCommand = 0;
};
// Global because a timer procedure gets no pointer to the test's data; cleared before each case.
ShownPopup shownPopup;

// Runs on each tick while the menu's own loop dispatches timers. Ticks without a visible menu do
// nothing, and the timer stays alive to serve the next case. The menu is read before EndMenu,
// which makes its loop end.
void CALLBACK ReadAndClosePopup(HWND, UINT, UINT_PTR, DWORD) {
    HWND popup = FindWindowW(L"#32768", nullptr);
    if (!popup || !IsWindowVisible(popup))
        return;
    auto menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
    ++shownPopup.shown;
    shownPopup.items = GetMenuItemCount(menu);
    shownPopup.firstCommand = GetMenuItemID(menu, 0);
    EndMenu();
}

// A right click of the mouse at a point of the window, through the input queue.
void RightClickAt(HWND window, POINT point) {
    // SetCursorPos takes screen coordinates, and the button events carry no position of their own:
    // they happen where the cursor is.
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(2, input, sizeof(INPUT));
    // SendInput returns before the click has been handled. The ten rounds give the input time to
    // arrive and the popup timer time to fire.
    for (int i = 0; i < 10; ++i) {
        DrainMessages();
        Sleep(10);
    }
}

// On a tab the click selects it and activates its document; beside every tab it names no
// document and changes nothing. Either way the pop-up offers Close for the active document.
TEST_F(Frame, RightClickOnTheTabStripShowsTheCloseMenu) {
    DestroyWindow(frame->tabs);  // the strip as start-up makes it
    frame->tabs = CreateDocumentTabs(frame->narvo);
    ASSERT_NE(frame->tabs, nullptr);
    // Application must know the new strip before documents are made, or their tabs would go to the
    // one just destroyed.
    Application->SetDocumentTabs(frame->tabs);
    SetWindowPos(frame->window, nullptr, 0, 0, 810, 600, SWP_NOMOVE | SWP_NOZORDER);
    HWND first = NewDocument("C:\\src\\first.bas");
    HWND second = NewDocument("C:\\src\\second.bas");
    // Tab and active document both start at the first one, so the case beside the tabs can show
    // that nothing moved. It has to run before the case that activates the second document.
    TabSetCurSel(frame->tabs, 0);
    SendMessageW(frame->client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first), 0);
    DrainMessages();
    RECT tab = {}, strip = {};
    SendMessageW(frame->tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
    GetClientRect(frame->tabs, &strip);
    struct Case {
        const char* where;
        POINT point;
        HWND active;
        int selected;
    };
    const Case cases[] = {
        {"beside every tab", {strip.right - 20, (tab.top + tab.bottom) / 2}, first, 0},
        {"on the second tab", {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2}, second, 1},
    };
    UINT_PTR timer = SetTimer(nullptr, 0, 30, ReadAndClosePopup);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        shownPopup = {};
        RightClickAt(frame->tabs, c.point);
        EXPECT_EQ(shownPopup.shown, 1);
        EXPECT_EQ(shownPopup.items, 1);
        EXPECT_EQ(shownPopup.firstCommand, static_cast<UINT>(IDM_FILE_CLOSE));
        EXPECT_EQ(frame->ActiveDocument(), c.active);
        EXPECT_EQ(TabGetCurSel(frame->tabs), c.selected);
    }
    KillTimer(nullptr, timer);
    EXPECT_EQ(frame->DocumentWindows(), 2);  // closing the menu chose nothing
}

TEST_F(Frame, FocusComesBackToTheControlThatHadIt) {
    HWND doc = NewDocument("Untitled1.bas");
    HWND editor = GetDlgItem(doc, IDC_EDITOR);
    SetFocus(editor);
    DrainMessages();
    // Deactivating the frame stores the control with the focus. When the frame itself gets the
    // focus, the stored value is cleared at once, but the focus reaches the editor only after the
    // queue is drained.
    SendMessageW(frame->window, WM_NCACTIVATE, FALSE, 0);
    EXPECT_EQ(SavedFrameFocus, editor);
    SetFocus(frame->window);
    EXPECT_EQ(SavedFrameFocus, nullptr);
    DrainMessages();
    EXPECT_EQ(GetFocus(), editor);
}

TEST_F(Frame, MessageBoxCaptionAndAboutTexts) {
    BoxAnswers user;
    // An empty caption is replaced by text 299, while the style 0 is passed on unchanged.
    ShowMessage(frame->window, L"hello", 0, L"");
    ShowMessage(frame->window, L"hello", MB_ICONERROR, L"Own caption");
    ShowAbout(frame->window);
    ASSERT_EQ(user.asked.size(), 3u);
    EXPECT_EQ(user.asked[0].caption, L"text 299");
    EXPECT_EQ(user.asked[0].style, 0u);
    EXPECT_EQ(user.asked[1].caption, L"Own caption");
    EXPECT_EQ(user.asked[2].caption, L"text 300VIRN_FB 1.05");
    EXPECT_EQ(user.asked[2].text.substr(0, 34), L"VIRN_FB 1.05\r\ntext 301\r\ntext 302\r\n");
    EXPECT_EQ(user.asked[2].style, static_cast<UINT>(MB_ICONINFORMATION));

    // Indexes now end at 299, so 300 to 302 are out of range and must count as empty. The caption
    // loses its prefix, and the text keeps its line breaks: 12 + 2 + 2 + 2 = 18 characters.
    UiText.resize(300);  // a language file too short for the about texts
    EXPECT_EQ(AboutCaption(), "VIRN_FB 1.05");
    EXPECT_EQ(AboutText().substr(0, 18), "VIRN_FB 1.05\r\n\r\n\r\n");
}

// A real box, answered by a timer that presses its one button.
struct RealBox {
    bool onlyOk = false;
    bool seen = false;
};
RealBox realBox;

// Tries again on every tick until a dialog with the default caption exists. The buttons are looked
// at before the press, because the box is gone afterwards, and the press is posted so that the box
// handles it in its own loop.
void CALLBACK PressOk(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = FindWindowW(L"#32770", L"text 299");
    if (!box)
        return;
    KillTimer(nullptr, timer);
    realBox.seen = true;
    realBox.onlyOk = GetDlgItem(box, IDOK) && !GetDlgItem(box, IDCANCEL) && !GetDlgItem(box, IDNO);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(Frame, StyleZeroShowsOneOkButtonAndReturnsIdOk) {
    SetMessageResponder(nullptr);  // the real box
    // The timer must be running before the box opens, since ShowMessage does not return until a
    // button is pressed.
    SetTimer(nullptr, 0, 50, PressOk);
    EXPECT_EQ(ShowMessage(frame->window, L"real box", 0, L""), IDOK);
    EXPECT_TRUE(realBox.seen);
    EXPECT_TRUE(realBox.onlyOk);
}

}  // namespace
