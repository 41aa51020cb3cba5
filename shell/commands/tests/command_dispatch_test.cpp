// The frame's command dispatch on a real frame: FrameWindowProc with the dispatch in front of it,
// the MDI client of EditorChildProc documents holding real editors, the application object and
// the settings file. Message boxes, file dialogs and the prompt are answered by responders.
#include "shell/commands/command_dispatch.h"

#include "app/language.h"
#include "app/virn.h"
#include "editing/procedure_bounds.h"
#include "framework/control_wrappers.h"
#include "framework/dialog_responders.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/commands/command_dispatch_text.h"
#include "testing/test_files.h"
#include "app/command_ids.h"
#include "shell/documents/document_paths.h"
#include "shell/bars/document_tabs.h"
#include "shell/bars/main_menu.h"
#include "shell/documents/open_document.h"
#include "shell/startup/temp_cleanup.h"
#include "testing/editor_frame.h"
#include "testing/numbered_texts.h"
#include "testing/test_clipboard.h"

#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Scintilla queries the editor wrappers do not carry.
constexpr UINT kSciGetUseTabs = 2125;
constexpr UINT kSciGetIndentationGuides = 2133;
constexpr UINT kSciGetViewEol = 2355;
constexpr UINT kSciGetViewWs = 2020;
constexpr UINT kSciGetEdgeMode = 2362;
constexpr UINT kSciGetZoom = 2374;
// These three set editor state instead of reading it. EditCommandsActOnTheActiveEditor uses them
// to pin the indentation, so its expected texts do not depend on the stored settings.
constexpr UINT kSciSetUseTabs = 2124;
constexpr UINT kSciSetTabWidth = 2036;
constexpr UINT kSciSetIndent = 2122;

// The window procedure that DispatchingFrameProc displaced. It is a global because a window
// procedure has no object to reach it through, and it must be refilled whenever a new frame window
// is subclassed.
WNDPROC framePrevious = nullptr;

// Until the frame procedure calls the dispatch itself, the test puts it in front.
LRESULT CALLBACK DispatchingFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The result counts only when the dispatch returns true. A false answer lets the message go on
    // to the frame's own procedure, which is how ids without a row reach the default route.
    if (message == WM_COMMAND && DispatchFrameCommand(window, wParam, lParam, result))
        return result;
    // The displaced procedure has to be reached through CallWindowProcW, because the value
    // SetWindowLongPtrW hands back may be a handle and not a callable address.
    return CallWindowProcW(framePrevious, window, message, wParam, lParam);
}

// The commands a document window receives.
std::vector<int>* documentCommands = nullptr;
// The document's own procedure, kept while RecordingDocumentProc stands in front of it. The test
// that installs the recorder also puts this one back.
WNDPROC documentPrevious = nullptr;

LRESULT CALLBACK RecordingDocumentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Recording is off while the pointer is null. The message is passed on whether or not it was
    // recorded, so the document behaves as it would without the recorder.
    if (message == WM_COMMAND && documentCommands)
        documentCommands->push_back(LOWORD(wParam));
    return CallWindowProcW(documentPrevious, window, message, wParam, lParam);
}

std::wstring StatusText(HWND status, int part) {
    // SB_GETTEXTW is given no buffer size, so the text of a part must fit into 259 characters and
    // the terminator.
    wchar_t text[260] = {};
    SendMessageW(status, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text));
    return text;
}

bool Checked(int command) {
    // MF_BYCOMMAND also searches the submenus, so the main menu's handle is enough for an item at
    // any depth. The id must be in the menu: for an unknown id GetMenuState returns -1, which has
    // the MF_CHECKED bit set as well.
    return (GetMenuState(Application->GetMainMenu(), command, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// Each test gets its own frame, menu, status bar and temporary folder. Tests drive the frame
// through Send and then look at the windows, the settings or the files, while boxes_ and chosen_
// supply the answers a user would give.
class CommandDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        UseNumberedTexts();
        frame_ = std::make_unique<EditorFrame>(L"VIRN_FB commands");
        ASSERT_NE(frame_->window, nullptr);
        // Settings left in the file by an earlier run must not reach this test, so the file is
        // removed here and again in TearDown.
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        Application->SetMaximizeEditWindows(0);
        // With this setting off, closing the frame raises no exit question that a test would have
        // to answer.
        Application->SetAskBeforeExit(0);
        BuildMainMenu(frame_->narvo);
        status_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                  frame_->window, nullptr, nullptr, nullptr);
        // These are right edges, not widths; -1 lets the fifth part run to the end of the bar.
        // That part, index 4, is where the tests read the procedure name.
        int parts[] = {100, 200, 300, 400, -1};
        SendMessageW(status_, SB_SETPARTS, 5, reinterpret_cast<LPARAM>(parts));
        Application->SetStatusBar(status_);
        // The exchange returns the displaced procedure, which DispatchingFrameProc needs for each
        // message it does not handle itself. Both run on this thread, so no message is dispatched
        // between the exchange and the assignment.
        framePrevious = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            frame_->window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DispatchingFrameProc)));

        // File dialogs take their answers from chosen_, oldest first. With the queue empty the
        // answer is an empty path, which stands for a cancelled dialog; the "Save As cancelled"
        // case depends on that.
        SetFileDialogResponder([this](const FileDialogRequest&) {
            std::wstring answer = chosen_.empty() ? std::wstring() : chosen_.front();
            if (!chosen_.empty())
                chosen_.pop_front();
            return answer;
        });
        folder_ = UserTempFolder() + L"virn_dispatch_test";
        // A folder left by a run that broke off would make CreateDirectoryW fail, so it is removed
        // first.
        RemoveTree(folder_);
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
        // One test changes the process's current folder, so the starting one is kept for TearDown.
        GetCurrentDirectoryW(MAX_PATH, startFolder_);
    }

    void TearDown() override {
        // This has to come before RemoveTree, because Windows does not remove a folder that is a
        // process's current directory.
        SetCurrentDirectoryW(startFolder_);
        // The pointer refers to a vector local to the test body, which is gone by now, so it is
        // cleared before the windows are destroyed and can send further messages.
        documentCommands = nullptr;
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        // The frame goes while the responders are still set, so a box raised during its
        // destruction would be answered and not wait for a user.
        frame_.reset();
        SetMessageResponder(nullptr);
        SetFileDialogResponder(nullptr);
        SetPromptOrCancelResponder(nullptr);
        RemoveTree(folder_);
    }

    HWND Frame() const { return frame_->window; }
    HWND Client() const { return frame_->client; }
    HWND Active() const { return frame_->ActiveDocument(); }
    static HWND Editor() { return Application->GetActiveEditor(); }
    int Documents() const { return frame_->DocumentWindows(); }
    std::wstring Path(const std::wstring& name) const { return folder_ + L"\\" + name; }

    // A code of 0 is what a menu sends and 1 what an accelerator sends; the lParam of 0 says that
    // no control is the source. Draining the queue afterwards lets posted follow-up work finish
    // before the test checks anything.
    void Send(int id, int code = 0) {
        SendMessageW(Frame(), WM_COMMAND, MAKEWPARAM(id, code), 0);
        DrainMessages();
    }

    // A new untitled document holding the text, unmodified, caret at the given position.
    HWND NewDocument(const std::string& text = "", int caret = 0) {
        // Going through the command makes the new document the active one, so Editor() on the next
        // line is its editor.
        Send(IDM_FILE_NEW);
        HWND editor = Editor();
        SciSetText(editor, text);
        // The order matters: setting the text is itself an undoable change, so the undo history
        // and the modified state are reset after it, and the caret is placed last because
        // replacing the text moves it.
        SciEmptyUndoBuffer(editor);
        SciSetSavePoint(editor);
        SciSetSel(editor, caret, caret);
        return Active();
    }

    // Writes the bytes to disk first and then opens the file, so the document has a real path and
    // counts as saved. A name may include a subfolder, but that folder must already exist.
    HWND OpenFile(const std::wstring& name, const std::string& text) {
        WriteBytes(Path(name), text);
        OpenDocumentFile(Path(name));
        DrainMessages();
        return Active();
    }

    std::unique_ptr<EditorFrame> frame_;
    HWND status_ = nullptr;
    std::wstring folder_;
    wchar_t startFolder_[MAX_PATH] = {};
    // Answers message boxes and lists in asked the ones that came up. Tests clear asked just
    // before the step they measure, so that boxes from the preparation are not counted.
    BoxAnswers boxes_{IDNO};
    // Paths the coming file dialogs will return, in order. A test queues a path before it sends
    // the command that opens the dialog.
    std::deque<std::wstring> chosen_;
};

// Every id of the groups has one row, no id two; the ids of the tool commands and the ids the
// default route serves have none.
TEST(CommandTable, EachIdHasOneRowAndOthersNone) {
    const std::vector<FrameCommandRow>& rows = FrameCommandRows();
    // One set for all rows, so an overlap between two ranges is found as well as a repeated single
    // id.
    std::set<int> seen;
    for (const FrameCommandRow& row : rows) {
        // A range running backwards would make the loop below do nothing and the row would pass
        // unchecked, so it ends the test here.
        ASSERT_LE(row.first, row.last);
        ASSERT_NE(row.handler, nullptr) << row.first;
        // A row covers all ids from first to last inclusive, and a single command has the two
        // equal. The insertion fails when an earlier row has already claimed the id.
        for (int id = row.first; id <= row.last; ++id)
            EXPECT_TRUE(seen.insert(id).second) << "id in two rows: " << id;
    }
    // The check above finds only duplicates, not a command that was left out, so the expected ids
    // are listed here. For the recent files and the macros both ends of the range are named, which
    // catches a range cut short.
    const int handled[] = {
        IDM_FILE_NEW, IDM_FILE_OPEN, IDM_FILE_INSERT, IDM_FILE_SAVE, IDM_FILE_SAVE_AS,
        IDM_FILE_SAVE_ALL, IDM_FILE_PRINT, IDM_FILE_CLOSE, IDM_FILE_CLOSE_ALL, IDM_FILE_RELOAD,
        IDM_FILE_EXIT, IDM_FILE_CHANGE_TO_DOCUMENT_FOLDER, IDM_FILE_RECENT_FIRST, 3021,
        IDM_FILE_RECENT_LAST, IDM_EDIT_FORMAT_DOCUMENT, IDM_EDIT_UNDO, IDM_EDIT_REDO,
        IDM_EDIT_CLEAR, IDM_EDIT_CLEAR_ALL, IDM_EDIT_CUT, IDM_EDIT_COPY, IDM_EDIT_PASTE,
        IDM_EDIT_SELECT_ALL, IDM_EDIT_DELETE_LINE, IDM_EDIT_BLOCK_INDENT, IDM_EDIT_BLOCK_OUTDENT,
        IDM_EDIT_BLOCK_COMMENT, IDM_EDIT_BLOCK_COMMENT_KEY, IDM_EDIT_BLOCK_UNCOMMENT,
        IDM_EDIT_BLOCK_UNCOMMENT_KEY, IDM_EDIT_CASE_UPPER, IDM_EDIT_CASE_LOWER,
        IDM_EDIT_CASE_MIXED, IDM_EDIT_BLOCK_OPERATOR_SPACING, IDM_EDIT_BLOCK_ALIGN_COLUMNS,
        IDM_EDIT_LINE_ENDS_CRLF, IDM_EDIT_LINE_ENDS_CR, IDM_EDIT_LINE_ENDS_LF,
        IDM_EDIT_TABS_TO_SPACES, IDM_EDIT_COMPLETE_WORD, IDM_EDIT_EXPORT_XHTML,
        IDM_EDIT_GOTO_PREVIOUS_PROCEDURE, IDM_EDIT_GOTO_NEXT_PROCEDURE,
        IDM_EDIT_GOTO_PROCEDURE_START, IDM_EDIT_GOTO_PROCEDURE_END, IDM_EDIT_INSERT_GUID,
        IDM_SEARCH_FIND, IDM_SEARCH_REPLACE, IDM_SEARCH_FIND_NEXT, IDM_SEARCH_FIND_PREVIOUS,
        IDM_SEARCH_FIND_AGAIN, IDM_SEARCH_GOTO_LINE, IDM_SEARCH_TOGGLE_BOOKMARK,
        IDM_SEARCH_NEXT_BOOKMARK, IDM_SEARCH_PREVIOUS_BOOKMARK, IDM_SEARCH_CLEAR_BOOKMARKS,
        IDM_SEARCH_PROCEDURE_LIST, IDM_VIEW_TOGGLE_FOLD, IDM_VIEW_TOGGLE_FOLD_AND_BELOW,
        IDM_VIEW_COLLAPSE_ALL, IDM_VIEW_EXPAND_ALL, IDM_VIEW_USE_TABS, IDM_VIEW_AUTO_INDENT,
        IDM_VIEW_LINE_NUMBERS, IDM_VIEW_MARGIN, IDM_VIEW_INDENT_GUIDES, IDM_VIEW_END_OF_LINE,
        IDM_VIEW_WHITE_SPACE, IDM_VIEW_EDGE_COLUMN, IDM_VIEW_SHOW_PROCEDURE_NAME,
        IDM_VIEW_ZOOM_IN, IDM_VIEW_ZOOM_OUT, IDM_RUN_COMPILE, IDM_RUN_COMPILE_AND_RUN,
        IDM_RUN_COMPILE_DLL, IDM_RUN_EXECUTE, IDM_RUN_COMMAND_LINE, IDM_WINDOW_CASCADE,
        IDM_WINDOW_TILE_HORIZONTAL, IDM_WINDOW_TILE_VERTICAL, IDM_WINDOW_ARRANGE_ICONS,
        IDM_WINDOW_CLOSE, IDM_WINDOW_CLOSE_ALL, IDM_WINDOW_RECENTER, IDM_WINDOW_NEXT,
        IDM_MACRO_ALT_FIRST, IDM_MACRO_ALT_LAST, IDM_MACRO_CTRL_FIRST, IDM_MACRO_CTRL_LAST,
        IDM_OPTIONS_EDITOR, IDM_OPTIONS_COMPILER, IDM_OPTIONS_COLORS_AND_FONTS,
        IDM_OPTIONS_FOLDING, IDM_OPTIONS_LANGUAGE, IDCANCEL,
    };
    for (int id : handled)
        EXPECT_NE(FindFrameCommandRow(id), nullptr) << id;
    // 3004, 3504 and 3016 are gaps; the rest belong to the tool commands or the default route.
    const int unhandled[] = {IDOK, 13, 3004, 3016, 3504, IDM_FILE_COMMAND_PROMPT,
                             IDM_RUN_SHELL_RUN_DIALOG, IDM_EDIT_CHARACTER_MAP, IDM_HELP_ABOUT,
                             IDM_TOOLS_MANAGER, IDM_CONTEXT_OPEN_FILE_AT_CARET, 4201, 4501,
                             IDM_DROPDOWN_BOOKMARKS};
    for (int id : unhandled)
        EXPECT_EQ(FindFrameCommandRow(id), nullptr) << id;
}

TEST_F(CommandDispatch, NewMakesNumberedUntitledDocuments) {
    Send(IDM_FILE_NEW);
    Send(IDM_FILE_NEW);
    ASSERT_EQ(Documents(), 2);
    EXPECT_EQ(GetWindowTextString(Active()), L"Untitled2.bas");
    EXPECT_TRUE(IsWindowVisible(Active()));
    ItemList& list = Application->GetOpenDocumentsList();
    // The list counts from 1, so two documents are entries 1 and 2. Window, list and tab bar are
    // checked together because one command has to keep all three in step.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(1), L"Untitled1.bas");
    EXPECT_EQ(list.Get(2), L"Untitled2.bas");
    EXPECT_EQ(TabGetItemCount(frame_->tabs), 2);
}

TEST_F(CommandDispatch, OpenSaveSaveAllAndReloadGoThroughTheFiles) {
    // The path is queued and the file written before the command is sent, since the dialog is
    // answered and the file read while Send is still running.
    chosen_.push_back(Path(L"opened.bas"));
    WriteBytes(Path(L"opened.bas"), "from disk");
    Send(IDM_FILE_OPEN);
    ASSERT_EQ(Documents(), 1);
    EXPECT_EQ(SciGetTextBytes(Editor()), "from disk");

    SciSetText(Editor(), "saved text");
    Send(IDM_FILE_SAVE);
    EXPECT_EQ(ReadBytes(Path(L"opened.bas")), "saved text");
    EXPECT_EQ(SciGetModify(Editor()), 0);

    HWND second = OpenFile(L"second.bas", "two");
    SciSetText(Editor(), "second changed");
    // The first document is made active again, so that Save All has one changed document in front
    // and one behind it and must write both.
    MdiActivate(Client(), FindOpenDocument(Path(L"opened.bas")));
    DrainMessages();
    SciSetText(Editor(), "first changed");
    Send(IDM_FILE_SAVE_ALL);
    EXPECT_EQ(ReadBytes(Path(L"opened.bas")), "first changed");
    EXPECT_EQ(ReadBytes(Path(L"second.bas")), "second changed");

    MdiActivate(Client(), second);
    DrainMessages();
    // The file changes behind the editor's back. The document was just saved, so its old text,
    // "second changed", can give way to the new bytes only through the reload.
    WriteBytes(Path(L"second.bas"), "changed on disk");
    Send(IDM_FILE_RELOAD);
    EXPECT_EQ(SciGetTextBytes(Editor()), "changed on disk");
}

TEST_F(CommandDispatch, ReloadOfAnUntitledDocumentDoesNothingButASavedFileSoNamedReloads) {
    NewDocument("typed");
    SciSetText(Editor(), "typed more");
    boxes_.asked.clear();
    Send(IDM_FILE_RELOAD);
    EXPECT_EQ(SciGetTextBytes(Editor()), "typed more");
    EXPECT_TRUE(boxes_.asked.empty());

    // This name also begins with "Untitled" but belongs to a file on disk, so the reload must not
    // be refused because of how the name starts.
    OpenFile(L"UntitledNotes.bas", "notes");
    WriteBytes(Path(L"UntitledNotes.bas"), "notes changed on disk");
    Send(IDM_FILE_RELOAD);
    EXPECT_EQ(SciGetTextBytes(Editor()), "notes changed on disk");
}

TEST_F(CommandDispatch, ChangeToDocumentFolderMakesItCurrent) {
    ASSERT_TRUE(CreateDirectoryW(Path(L"sub").c_str(), nullptr));
    OpenFile(L"sub\\x.bas", "x");
    Send(IDM_FILE_CHANGE_TO_DOCUMENT_FOLDER);
    wchar_t current[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, current);
    // Both sides are put in capitals because Windows paths do not distinguish case and the system
    // may report the folder in another spelling.
    EXPECT_EQ(UpperAscii(current), UpperAscii(Path(L"sub")));
}

// Close asks about a modified document only; Cancel, a Save As that is cancelled and a box
// that gives no answer keep it. The commands and the document window's own close ask alike.
TEST_F(CommandDispatch, CloseAsksAndOnlyYesOrNoCloses) {
    // An answer of 0 stands for a box that returned nothing. In the Yes case no path is queued, so
    // the Save As dialog for the untitled document comes back empty and the document must stay.
    struct Case {
        const char* what;
        bool modified;
        int answer;
        bool closed;
    } cases[] = {
        {"unmodified", false, 0, true},       {"No", true, IDNO, true},
        {"Cancel", true, IDCANCEL, false},    {"Yes, Save As cancelled", true, IDYES, false},
        {"no answer", true, 0, false},
    };
    // Four ways to close, each run with all five cases, so a path that skips the question or asks
    // it twice shows up as a wrong count of boxes.
    struct Way {
        const char* name;
        std::function<void(HWND document)> close;
    } ways[] = {
        {"File > Close", [&](HWND) { Send(IDM_FILE_CLOSE); }},
        {"Window > Close", [&](HWND) { Send(IDM_WINDOW_CLOSE); }},
        {"WM_CLOSE", [&](HWND d) { SendMessageW(d, WM_CLOSE, 0, 0); DrainMessages(); }},
        {"SC_CLOSE", [&](HWND d) { SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); DrainMessages(); }},
    };
    for (const Way& way : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << way.name << ", " << c.what);
            HWND document = NewDocument("text");
            if (c.modified)
                SciSetText(Editor(), "changed");
            // The caption is read before closing, because the window may no longer exist when the
            // question's text is compared.
            std::wstring caption = GetWindowTextString(document);
            boxes_.asked.clear();
            boxes_.answers = {c.answer};
            way.close(document);
            EXPECT_EQ(IsWindow(document) == FALSE, c.closed);
            // The count must stop the test when it is wrong, because the lines below read the
            // first box.
            ASSERT_EQ(boxes_.asked.size(), c.modified ? 1u : 0u);
            if (c.modified) {
                EXPECT_EQ(boxes_.asked[0].owner, document);
                EXPECT_EQ(boxes_.asked[0].text, ClosePromptText(L"T3", caption, L"T4"));
                EXPECT_EQ(boxes_.asked[0].style, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
            }
            // A document that the case kept open is removed here, so the next case starts without
            // it.
            if (IsWindow(document))
                MdiDestroy(Client(), document);
            DrainMessages();
        }
    }
}

TEST_F(CommandDispatch, ClosingTheLastDocumentKeepsOpenEnabled) {
    NewDocument();
    // Open is greyed by hand first, so the final check holds only if closing the last document
    // enables it again.
    EnableMenuItem(Application->GetFileMenu(), IDM_FILE_OPEN, MF_BYCOMMAND | MF_GRAYED);
    Send(IDM_FILE_CLOSE);
    EXPECT_EQ(Documents(), 0);
    EXPECT_FALSE(GetMenuState(Application->GetFileMenu(), IDM_FILE_OPEN, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(CommandDispatch, CloseAllStopsAtCancel) {
    for (int id : {IDM_FILE_CLOSE_ALL, IDM_WINDOW_CLOSE_ALL}) {
        NewDocument("a");
        SciSetText(Editor(), "a changed");
        NewDocument("b");
        SciSetText(Editor(), "b changed");
        NewDocument("c");
        boxes_.asked.clear();
        // Of the three documents c is unmodified and closes without a box. No closes one of the
        // changed two and Cancel keeps the other, which gives two boxes and one document left. The
        // second run answers No for that one and ends at 0.
        boxes_.answers = {IDNO, IDCANCEL};
        Send(id);
        EXPECT_EQ(boxes_.asked.size(), 2u) << id;
        EXPECT_EQ(Documents(), 1) << id;
        boxes_.answers = {IDNO};
        Send(id);
        EXPECT_EQ(Documents(), 0) << id;
    }
}

TEST_F(CommandDispatch, ExitAndEscapeCloseTheFrame) {
    struct Case {
        int id;
        int code;
        bool closes;
    } cases[] = {{IDM_FILE_EXIT, 0, true}, {IDCANCEL, 0, true}, {IDCANCEL, 1, false}};
    for (const Case& c : cases) {
        // The old frame is destroyed before the new one is made. A plain assignment would build
        // the new frame first, and both would exist for a moment.
        frame_.reset();
        frame_ = std::make_unique<EditorFrame>(L"VIRN_FB commands");
        // The subclassing from SetUp belonged to the earlier window, so the dispatch has to be put
        // in front of this one too.
        framePrevious = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            Frame(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DispatchingFrameProc)));
        NewDocument("unchanged");
        boxes_.answers = {IDYES};  // to the exit question, should AskBeforeExit be on
        Send(c.id, c.code);
        // The handle is still the value stored at creation; once the window is destroyed, IsWindow
        // reports it as no longer valid.
        EXPECT_EQ(IsWindow(Frame()) == FALSE, c.closes) << c.id << " " << c.code;
    }
}

// Ids without a row go to the active document, then to the default processing; handled ones
// stop at the frame.
TEST_F(CommandDispatch, UnhandledIdsReachTheActiveDocument) {
    HWND document = NewDocument("x");
    std::vector<int> seen;
    documentCommands = &seen;
    documentPrevious = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        document, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingDocumentProc)));
    Send(9999);
    Send(IDOK);
    // With code 1 the dispatch does not take IDCANCEL, so it travels on like an unknown id and
    // must appear in the record. The zoom and select-all commands that follow have rows and must
    // not.
    Send(IDCANCEL, 1);
    Send(IDM_VIEW_ZOOM_IN);
    Send(IDM_EDIT_SELECT_ALL);
    EXPECT_EQ(seen, (std::vector<int>{9999, IDOK, IDCANCEL}));
    EXPECT_TRUE(IsWindow(Frame()));
    // The recorder is taken out while the vector still exists. After that nothing writes through
    // documentCommands, which keeps pointing at it until TearDown.
    SetWindowLongPtrW(document, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(documentPrevious));
}

// Without a document the commands that need an editor are taken and change nothing.
TEST_F(CommandDispatch, EditorCommandsWithoutADocumentChangeNothing) {
    int useTabs = Application->GetUseTabs();
    int lineNumbers = Application->GetLineNumbers();
    int whiteSpace = Application->GetWhiteSpace();
    // Some of these commands flip settings when a document is open, so the values taken above are
    // compared afterwards. A row that covers several ids is tried with its first id only.
    for (const FrameCommandRow& row : FrameCommandRows())
        if (row.flags & kNeedsEditor)
            Send(row.first);
    EXPECT_EQ(Documents(), 0);
    EXPECT_EQ(Application->GetUseTabs(), useTabs);
    EXPECT_EQ(Application->GetLineNumbers(), lineNumbers);
    EXPECT_EQ(Application->GetWhiteSpace(), whiteSpace);
    EXPECT_TRUE(IsWindow(Frame()));
}

// The editing commands on the active editor; the clipboard is given "before" first, and one
// indentation step is one tab.
TEST_F(CommandDispatch, EditCommandsActOnTheActiveEditor) {
    // The second line starts at 5 and ends at 8, so a selection from 5 to 8 is exactly "two", and
    // a caret at 6 is inside that line.
    const std::string lines = "one\r\ntwo\r\nthree";
    struct Case {
        const char* what;
        std::string text;
        // Equal values mean a caret without a selection. In "indent in one line" position 6 is
        // between b and c; the tab goes in at the line's start, 3, and the caret is expected there
        // too, not moved along with the text.
        int anchor, caret;
        std::vector<int> commands;
        std::string expected;
        int expectedCaret;      // -1: not checked
        // Block indent and outdent also change the clipboard: across lines it ends up with the
        // selected text as it was before the change, and within one line it ends up empty. That is
        // why those rows do not expect "before".
        std::string clipboard;  // afterwards; "" means empty
    } cases[] = {
        {"select all", lines, 2, 2, {IDM_EDIT_SELECT_ALL, IDM_EDIT_CUT}, "", 0, lines},
        {"delete line", lines, 6, 6, {IDM_EDIT_DELETE_LINE}, "one\r\nthree", -1, "before"},
        {"cut", lines, 5, 8, {IDM_EDIT_CUT}, "one\r\n\r\nthree", 5, "two"},
        {"copy", lines, 5, 8, {IDM_EDIT_COPY}, lines, 8, "two"},
        {"cut and paste", lines, 5, 8, {IDM_EDIT_CUT, IDM_EDIT_PASTE}, lines, 8, "two"},
        {"clear", lines, 5, 8, {IDM_EDIT_CLEAR}, "one\r\n\r\nthree", 5, "before"},
        {"clear all", lines, 5, 8, {IDM_EDIT_CLEAR_ALL}, "", 0, "before"},
        {"undo", lines, 6, 6, {IDM_EDIT_DELETE_LINE, IDM_EDIT_UNDO}, lines, -1, "before"},
        {"redo", lines, 6, 6, {IDM_EDIT_DELETE_LINE, IDM_EDIT_UNDO, IDM_EDIT_REDO},
         "one\r\nthree", -1, "before"},
        {"line ends LF", "a\r\nb\rc", 0, 0, {IDM_EDIT_LINE_ENDS_LF}, "a\nb\nc", -1, "before"},
        {"line ends CR", "a\r\nb\nc", 0, 0, {IDM_EDIT_LINE_ENDS_CR}, "a\rb\rc", -1, "before"},
        {"line ends CR LF", "a\nb\rc", 0, 0, {IDM_EDIT_LINE_ENDS_CRLF}, "a\r\nb\r\nc", -1,
         "before"},
        {"indent in one line", "a\r\n  bc\r\nd", 6, 6, {IDM_EDIT_BLOCK_INDENT},
         "a\r\n\t  bc\r\nd", 3, ""},
        {"indent of an empty line", "a\r\n\r\nd", 3, 3, {IDM_EDIT_BLOCK_INDENT}, "a\r\n\t\r\nd",
         3, ""},
        {"indent across lines", "a\r\nb\r\nc", 0, 7, {IDM_EDIT_BLOCK_INDENT},
         "\ta\r\n\tb\r\n\tc", -1, "a\r\nb\r\nc"},
        {"outdent in one line", "a\r\n\tbc\r\nd", 6, 6, {IDM_EDIT_BLOCK_OUTDENT},
         "a\r\nbc\r\nd", 3, ""},
        {"outdent across lines", "\ta\r\n\tb", 0, 6, {IDM_EDIT_BLOCK_OUTDENT}, "a\r\nb", -1,
         "\ta\r\n\tb"},
        {"procedure start", "Sub Alpha()\r\n  x = 1\r\nEnd Sub\r\n", 16, 16,
         {IDM_EDIT_GOTO_PROCEDURE_START}, "Sub Alpha()\r\n  x = 1\r\nEnd Sub\r\n", 0, "before"},
    };
    NewDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND editor = Editor();
        // Set again for each case so that none depends on the one before. An indent of 0 makes
        // Scintilla use the tab width, so one step is 4 columns and is written as a single tab.
        SendMessageW(editor, kSciSetUseTabs, 1, 0);
        SendMessageW(editor, kSciSetTabWidth, 4, 0);
        SendMessageW(editor, kSciSetIndent, 0, 0);
        SciSetText(editor, c.text);
        // Without this the text just set would be an undoable step of its own, and the history
        // from the previous case would still be there for the undo and redo cases.
        SciEmptyUndoBuffer(editor);
        SciSetSel(editor, c.anchor, c.caret);
        PutOnClipboard("before");
        for (int id : c.commands)
            Send(id);
        EXPECT_EQ(SciGetTextBytes(editor), c.expected);
        if (c.expectedCaret >= 0) {
            EXPECT_EQ(SciGetCurrentPos(editor), c.expectedCaret);
        }
        // No value means that the clipboard holds no text at all, which is a different result from
        // text of length zero.
        if (c.clipboard.empty())
            EXPECT_EQ(ClipboardText(), std::nullopt);
        else
            EXPECT_EQ(ClipboardText(), c.clipboard);
    }
}

// The document window hands its context menu's commands to the frame.
TEST_F(CommandDispatch, ContextMenuCommandsArriveFromTheDocument) {
    HWND document = NewDocument("abc def", 2);
    // The command is sent to the document window, not the frame, so the selection can grow from
    // the caret at 2 to all 7 characters only if the document passes the command on.
    SendMessageW(document, WM_COMMAND, IDM_EDIT_SELECT_ALL, 0);
    EXPECT_EQ(SciGetSelectionStart(Editor()), 0);
    EXPECT_EQ(SciGetSelectionEnd(Editor()), 7);
}

TEST_F(CommandDispatch, InsertGuidPutsABracedCapitalGuidAtTheCaret) {
    NewDocument("x = \r\ny", 4);
    Send(IDM_EDIT_INSERT_GUID);
    std::string first = SciGetTextBytes(Editor());
    const std::regex form(
        "x = GUID\\$\\(\"\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}\"\\)\r\ny");
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    // The 38 characters are 32 hexadecimal digits, 4 hyphens and 2 braces. The caret was at 4, so
    // the text lands between "x = " and the line end.
    EXPECT_EQ(first.size(), std::string("x = GUID$(\"\")\r\ny").size() + 38);
    SciSetText(Editor(), "");
    Send(IDM_EDIT_INSERT_GUID);
    // Cutting 4 characters from the front and 3 from the back, "x = " and the line end with y,
    // leaves the inserted text alone. The second GUID must differ from it.
    EXPECT_NE(SciGetTextBytes(Editor()), first.substr(4, first.size() - 7));
}

// Each toggle flips its setting, its check mark and (where it has one) the active editor's
// state, and flips back.
TEST_F(CommandDispatch, ViewTogglesFlipSettingCheckMarkAndEditor) {
    // The setting is read through a pointer to member, so one loop serves all the toggles. A query
    // of 0 marks a toggle with no editor state to compare.
    struct Case {
        int id;
        int (VIRN::*setting)();
        UINT query;  // 0: the setting only
    } cases[] = {
        {IDM_VIEW_USE_TABS, &VIRN::GetUseTabs, kSciGetUseTabs},
        {IDM_VIEW_AUTO_INDENT, &VIRN::GetAutoIndent, 0},
        {IDM_VIEW_INDENT_GUIDES, &VIRN::GetIndentGuides, kSciGetIndentationGuides},
        {IDM_VIEW_END_OF_LINE, &VIRN::GetEndOfLine, kSciGetViewEol},
        {IDM_VIEW_WHITE_SPACE, &VIRN::GetWhiteSpace, kSciGetViewWs},
        {IDM_VIEW_EDGE_COLUMN, &VIRN::GetEdgeColumn, kSciGetEdgeMode},
    };
    // The first document's editor stays in the background after the second is made. It shows that
    // a toggle changes the active editor only.
    HWND other = GetDlgItem(NewDocument(), IDC_EDITOR);
    NewDocument();
    for (const Case& c : cases) {
        LRESULT otherBefore = c.query ? SendMessageW(other, c.query, 0, 0) : 0;
        // The second round flips the setting back, so both directions are checked whichever value
        // it starts from, and the next case finds it as it was.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(testing::Message() << c.id << " round " << round);
            int before = (Application->*c.setting)();
            Send(c.id);
            int after = (Application->*c.setting)();
            EXPECT_EQ(after, before ? 0 : 1);
            EXPECT_EQ(Checked(c.id), after == 1);
            if (c.query) {
                // The setting can be compared directly because Scintilla uses 0 for off and 1 for
                // the plain "on" mode in each of these queries, the edge line and white space
                // included.
                EXPECT_EQ(SendMessageW(Editor(), c.query, 0, 0), after);
                EXPECT_EQ(SendMessageW(other, c.query, 0, 0), otherBefore);
            }
        }
    }
}

// Shown for the first time with a width setting of 0, a margin gets the default width.
TEST_F(CommandDispatch, MarginTogglesStoreTheDefaultWidth) {
    // The margin number is Scintilla's index: 0 for the line numbers, 2 for the other margin. The
    // getters and setters are held as pointers to members so that both margins run through the
    // same steps.
    struct Case {
        int id;
        int margin;
        int (VIRN::*shown)();
        void (VIRN::*setShown)(int);
        int (VIRN::*width)();
        void (VIRN::*setWidth)(int);
        int defaultWidth;
    } cases[] = {
        {IDM_VIEW_LINE_NUMBERS, 0, &VIRN::GetLineNumbers, &VIRN::SetLineNumbers,
         &VIRN::GetLineNumbersWidth, &VIRN::SetLineNumbersWidth, 50},
        {IDM_VIEW_MARGIN, 2, &VIRN::GetMargin, &VIRN::SetMargin, &VIRN::GetMarginWidth,
         &VIRN::SetMarginWidth, 20},
    };
    NewDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        (Application->*c.setShown)(0);
        (Application->*c.setWidth)(0);
        // The editor's margin is closed by hand to agree with the two settings above. The first
        // command must then supply the default width to both the setting and the editor, and the
        // second must close the margin again.
        SciSetMarginWidthN(Editor(), c.margin, 0);
        Send(c.id);
        EXPECT_EQ((Application->*c.shown)(), 1);
        EXPECT_EQ((Application->*c.width)(), c.defaultWidth);
        EXPECT_EQ(SciGetMarginWidthN(Editor(), c.margin), c.defaultWidth);
        EXPECT_TRUE(Checked(c.id));
        Send(c.id);
        EXPECT_EQ((Application->*c.shown)(), 0);
        EXPECT_EQ(SciGetMarginWidthN(Editor(), c.margin), 0);
        EXPECT_FALSE(Checked(c.id));
    }
}

TEST_F(CommandDispatch, ProcedureNameTogglesWithAndWithoutADocument) {
    Application->SetShowProcedureName(0);
    Send(IDM_VIEW_SHOW_PROCEDURE_NAME);
    EXPECT_EQ(Application->GetShowProcedureName(), 1);
    EXPECT_TRUE(Checked(IDM_VIEW_SHOW_PROCEDURE_NAME));
    // With no document there is no procedure to name, so the part stays empty although the setting
    // is now on.
    EXPECT_EQ(StatusText(status_, 4), L"");
    Send(IDM_VIEW_SHOW_PROCEDURE_NAME);
    EXPECT_EQ(Application->GetShowProcedureName(), 0);
    EXPECT_FALSE(Checked(IDM_VIEW_SHOW_PROCEDURE_NAME));

    // The first line takes 13 bytes with its line end, so position 16 is inside the procedure's
    // second line and not on its heading.
    NewDocument("Sub Alpha()\r\n  x = 1\r\nEnd Sub\r\n", 16);
    Send(IDM_VIEW_SHOW_PROCEDURE_NAME);
    EXPECT_EQ(StatusText(status_, 4), AnsiToWide(ProcedureName("Sub Alpha()")));
    // The comparison above would also hold if both sides were empty, so the name is required to
    // have characters.
    EXPECT_FALSE(StatusText(status_, 4).empty());
    Send(IDM_VIEW_SHOW_PROCEDURE_NAME);
    EXPECT_EQ(StatusText(status_, 4), L"");
}

// A UTF-8 document's procedure name keeps its characters on each way into the status bar: the
// View toggle, the document's activation and the caret's move.
TEST_F(CommandDispatch, ProcedureNameOfAUtf8DocumentKeepsItsCharacters) {
    Application->SetUnicodeEnabled(1);
    Application->SetShowProcedureName(0);
    const std::wstring name = L"Gr\u00F6\u00DFe";
    // The literal is split before the e because a hexadecimal escape takes in all the hex digits
    // that follow, and the e would become part of \x9F.
    HWND document = OpenFile(L"utf8.bas", "Sub Gr\xC3\xB6\xC3\x9F" "e()\r\n  x = 1\r\nEnd Sub\r\n");
    // Positions count bytes. The two accented letters take two each, so the first line with its
    // line end is 15 bytes and 16 is inside the procedure.
    SciGotoPos(Editor(), 16);
    Send(IDM_VIEW_SHOW_PROCEDURE_NAME);
    EXPECT_EQ(StatusText(status_, 4), name);

    // This file has no procedure, so its activation empties the part. The name seen after
    // switching back must therefore have been written anew.
    OpenFile(L"other.bas", "x = 1\r\n");
    EXPECT_EQ(StatusText(status_, 4), L"");
    MdiActivate(Client(), document);
    DrainMessages();
    EXPECT_EQ(StatusText(status_, 4), name);

    // The part is emptied by hand, so that only the notification sent below can bring the name
    // back.
    StatusSetText(status_, 4, L"");
    SCNotification update = {};
    update.nmhdr = {Editor(), static_cast<UINT_PTR>(IDC_EDITOR), static_cast<UINT>(SCN_UPDATEUI)};
    // The flag says that the selection may have changed, as when the caret moves. The structure
    // can live on the stack because SendMessageW returns only after the document has handled it.
    update.updated = SC_UPDATE_SELECTION;
    SendMessageW(document, WM_NOTIFY, IDC_EDITOR, reinterpret_cast<LPARAM>(&update));
    EXPECT_EQ(StatusText(status_, 4), name);
}

TEST_F(CommandDispatch, ZoomInAndOutChangeTheZoom) {
    NewDocument("text");
    LRESULT start = SendMessageW(Editor(), kSciGetZoom, 0, 0);
    Send(IDM_VIEW_ZOOM_IN);
    EXPECT_EQ(SendMessageW(Editor(), kSciGetZoom, 0, 0), start + 1);
    // Starting one step above the initial zoom, two steps out must end one below it, which shows
    // that zooming out is not just a return to the start.
    Send(IDM_VIEW_ZOOM_OUT);
    Send(IDM_VIEW_ZOOM_OUT);
    EXPECT_EQ(SendMessageW(Editor(), kSciGetZoom, 0, 0), start - 1);
}

// Cancel keeps the stored command line; OK stores the text, an empty one too.
TEST_F(CommandDispatch, CommandLinePromptStoresOnlyOnOk) {
    struct Case {
        // No value stands for Cancel and an empty string for OK on an empty field. They must stay
        // apart, as the first keeps "-old" and the second stores an empty command line.
        std::optional<std::wstring> answer;
        std::string stored;
    } cases[] = {{std::nullopt, "-old"}, {L"-new args", "-new args"}, {L"", ""}};
    for (const Case& c : cases) {
        Application->SetCommandLineSetting("-old");
        std::wstring caption, prompt, initial;
        // The lambda refers to variables of this round, so it may be called only during the Send
        // below. The next round replaces it and TearDown removes it.
        SetPromptOrCancelResponder([&](const std::wstring& cap, const std::wstring& p,
                                       const std::wstring& i) {
            caption = cap;
            prompt = p;
            initial = i;
            return c.answer;
        });
        Send(IDM_RUN_COMMAND_LINE);
        EXPECT_EQ(Application->GetCommandLineSetting(), c.stored);
        EXPECT_EQ(caption, L"T5");
        EXPECT_EQ(prompt, L"T6");
        EXPECT_EQ(initial, L"-old");
    }
}

TEST_F(CommandDispatch, WindowCommandsArrangeTheDocuments) {
    HWND documents[] = {NewDocument("1"), NewDocument("2"), NewDocument("3")};
    auto rectOf = [this](HWND document) {
        RECT r = {};
        GetWindowRect(document, &r);
        // GetWindowRect gives screen coordinates. Both corners are converted to the client area's,
        // so that they can be compared with its own rectangle further down.
        MapWindowPoints(nullptr, Client(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    struct Case {
        int id;
        // Tiling horizontally stacks the documents, giving one common left edge and three tops;
        // tiling vertically does the reverse, and cascading shifts both edges for each document.
        bool sameLeft, sameTop;
    } cases[] = {
        {IDM_WINDOW_TILE_HORIZONTAL, true, false},
        {IDM_WINDOW_TILE_VERTICAL, false, true},
        {IDM_WINDOW_CASCADE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // All documents are first laid on the same spot, so any difference in their edges comes
        // from the command and not from the arrangement before it.
        for (HWND d : documents)
            MoveWindow(d, 5, 5, 100, 80, TRUE);
        Send(c.id);
        // A set keeps equal edges once, so its size is the number of distinct positions: 1 when
        // the documents share the edge and 3 when each has its own.
        std::set<LONG> lefts, tops;
        for (HWND d : documents) {
            RECT r = rectOf(d);
            lefts.insert(r.left);
            tops.insert(r.top);
        }
        EXPECT_EQ(lefts.size(), c.sameLeft ? 1u : 3u);
        EXPECT_EQ(tops.size(), c.sameTop ? 1u : 3u);
    }

    // Minimised documents are lined up again along the client's bottom.
    for (HWND d : documents)
        ShowWindow(d, SW_MINIMIZE);
    DrainMessages();
    // One minimised document is dragged near the top, so that it can be found in the lower half
    // only if the command moved it back.
    MoveWindow(documents[0], 200, 10, 160, 24, TRUE);
    Send(IDM_WINDOW_ARRANGE_ICONS);
    RECT client = {};
    GetClientRect(Client(), &client);
    EXPECT_GT(rectOf(documents[0]).top, client.bottom / 2);
    for (HWND d : documents)
        ShowWindow(d, SW_RESTORE);
    DrainMessages();

    // Next activates the following document and selects its tab.
    HWND before = Active();
    Send(IDM_WINDOW_NEXT);
    EXPECT_NE(Active(), before);
    EXPECT_EQ(TabGetCurSel(frame_->tabs), FindDocumentTabIndex(GetWindowTextString(Active())));
}

TEST_F(CommandDispatch, RecenterFillsTheWorkArea) {
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The frame starts at a size of its own, so the result does not come from where it already
    // stood. Only width and height are compared with the work area, not the position.
    MoveWindow(Frame(), 40, 40, 600, 400, TRUE);
    Send(IDM_WINDOW_RECENTER);
    RECT r = {};
    GetWindowRect(Frame(), &r);
    EXPECT_EQ(r.right - r.left, work.right - work.left);
    EXPECT_EQ(r.bottom - r.top, work.bottom - work.top);
}

}  // namespace
