// The real editor driven as a user drives it: keys and clicks through the main loop, boxes and
// dialogs answered through the seams. The exit question, the frame's caption after every way of
// opening a document, the status bar after jumps, and the reload question after a change on disk.
#include "testing/editor_session.h"
#include "testing/test_files.h"
#include "testing/test_folders.h"
#include "testing/test_seams.h"

#include "app/command_ids.h"
#include "app/language.h"
#include "framework/control_wrappers.h"
#include "framework/text_convert.h"
#include "shell/bars/recent_files_menu.h"
#include "shell/startup/command_line.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <string>
#include <vector>

namespace {


std::wstring Caption(HWND frame) { return GetWindowTextString(frame); }

// What the frame shows while its documents are maximised.
std::wstring CaptionNaming(const std::wstring& document) { return L"VIRN_FB - [" + document + L"]"; }

// The pop-up runs its own loop: a timer presses its OK once it is there.
void CALLBACK ChooseInRecentFilesPopup(HWND, UINT, UINT_PTR timer, DWORD) {
    if (HWND popup = FindWindowW(nullptr, UiTextWide(307).c_str())) {
        KillTimer(nullptr, timer);
        PostMessageW(popup, WM_COMMAND, IDOK, 0);
    }
}

class FrameSession : public ::testing::Test {
protected:
    void TearDown() override {
        SetFileDialogResponder(nullptr);
        RemoveTree(SessionFolder());
    }
    EditorSession session;
};

// ---------------------------------------------------------------------------------------------
// Alt+F4 with the exit question on: only Yes goes on to save the file set and close. A box that
// is left with Escape or its close box answers Cancel.

TEST_F(FrameSession, TheExitQuestionGoesOnOnlyOnYes) {
    std::wstring path = WriteSessionFile(L"kept.bas", "' kept\r\n");
    const struct {
        int answer;
        bool ends;
    } cases[] = {{IDYES, true}, {IDNO, false}, {IDCANCEL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        session.Run([&](HWND frame) {
            OpenWithCtrlO(path);
            ASSERT_EQ(GetWindowTextString(ActiveDocument()), path);
            Application->SetAskBeforeExit(1);
            IniDeleteSection(EditorSession::SettingsFile(), L"File set");

            BoxAnswers user;
            user.answers = {c.answer};
            PressKeys({VK_MENU, VK_F4});
            ASSERT_EQ(user.asked.size(), 1u);
            EXPECT_EQ(user.asked[0].text, UiTextWide(69));
            EXPECT_EQ(user.asked[0].style, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
            EXPECT_EQ(IsWindow(frame) == FALSE, c.ends);
            const std::wstring savedSet =
                IniReadString(EditorSession::SettingsFile(), L"File set", L"File 1", L"");
            if (c.ends) {
                EXPECT_NE(savedSet, L"");
                return;
            }
            EXPECT_EQ(savedSet, L"");
            EXPECT_EQ(GetWindowTextString(ActiveDocument()), path);
        });
    }
}

// ---------------------------------------------------------------------------------------------
// The caption names the document shown after every way in.

struct CaptionRoute {
    const char* name;
    // Opens or activates something while `first` is shown; returns the path now expected in front.
    std::function<std::wstring(HWND frame, const std::wstring& first, const std::wstring& second)> act;
};

const CaptionRoute kCaptionRoutes[] = {
    {"Ctrl+O, one file",
     [](HWND, const std::wstring&, const std::wstring& second) {
         OpenWithCtrlO(second);
         return second;
     }},
    {"Ctrl+O, two files at once",
     [](HWND, const std::wstring&, const std::wstring&) {
         std::wstring third = WriteSessionFile(L"third.bas", "' third\r\n");
         std::wstring fourth = WriteSessionFile(L"fourth.bas", "' fourth\r\n");
         OpenWithCtrlO(SessionFolder() + std::wstring(L"\0third.bas\0fourth.bas\0", 22));
         return fourth;
     }},
    {"Ctrl+N",
     [](HWND, const std::wstring&, const std::wstring&) {
         PressKeys({VK_CONTROL, 'N'});
         return GetWindowTextString(ActiveDocument());
     }},
    {"a second start with a file",
     [](HWND frame, const std::wstring&, const std::wstring& second) {
         SendOpenFileCopyData(frame, WideToAnsi(second), 1);
         Pump();
         return second;
     }},
    {"the recent-files menu",
     [](HWND frame, const std::wstring&, const std::wstring& second) {
         Application->AddRecentFile(WideToAnsi(second));
         RebuildRecentFilesMenu();
         PostMessageW(frame, WM_COMMAND, IDM_FILE_RECENT_FIRST, 0);  // as the menu sends it
         Pump();
         return second;
     }},
    {"the recent-files pop-up",
     [](HWND frame, const std::wstring&, const std::wstring& second) {
         Application->AddRecentFile(WideToAnsi(second));
         // The pop-up runs its own loop; its OK opens the selected (newest) entry.
         SetTimer(nullptr, 0, 100, ChooseInRecentFilesPopup);
         ShowRecentFilesPopup(frame, 10, 10);
         Pump();
         return second;
     }},
};

TEST_F(FrameSession, TheCaptionNamesTheDocumentShownAfterEveryWayOfOpening) {
    for (const CaptionRoute& route : kCaptionRoutes) {
        SCOPED_TRACE(route.name);
        std::wstring first = WriteSessionFile(L"first.bas", "' first\r\n");
        std::wstring second = WriteSessionFile(L"second.bas", "' second\r\n");
        session.Run([&](HWND frame) {
            OpenWithCtrlO(first);
            ASSERT_EQ(Caption(frame), CaptionNaming(first));
            std::wstring expected = route.act(frame, first, second);
            EXPECT_EQ(GetWindowTextString(ActiveDocument()), expected);
            EXPECT_EQ(Caption(frame), CaptionNaming(expected));
        });
    }
}

TEST_F(FrameSession, TheCaptionNamesTheDocumentInFrontAfterTheFileSetIsRestored) {
    std::wstring first = WriteSessionFile(L"first.bas", "' first\r\n");
    std::wstring second = WriteSessionFile(L"second.bas", "' second\r\n");
    for (const std::wstring& active : {second, first}) {
        SCOPED_TRACE(WideToAnsi(active));
        session.Set(L"ReloadFilesAtStartup", L"1");
        session.Set(L"File 1", (L"000000|" + first).c_str(), L"File set");
        session.Set(L"File 2", (L"000000|" + second).c_str(), L"File set");
        session.Set(L"Active File", active.c_str(), L"File set");
        session.Run([&](HWND frame) {
            Pump();
            EXPECT_EQ(GetWindowTextString(ActiveDocument()), active);
            EXPECT_EQ(Caption(frame), CaptionNaming(active));
        });
    }
}

// ---------------------------------------------------------------------------------------------
// The status bar's position follows the caret after a jump, also when the keys that follow
// scroll the view.

std::wstring StatusText(int part) {
    wchar_t text[256] = {};
    SendMessageW(Application->GetStatusBar(), SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring CaretPositionText(HWND editor) {
    int pos = SciGetCurrentPos(editor);
    return L" " + std::to_wstring(SciLineFromPosition(editor, pos) + 1) + L":" +
           std::to_wstring(SciGetColumn(editor, pos) + 1);
}

// Each key moves the caret; the status bar shows where it went.
void ExpectStatusFollowsKeys(HWND editor, std::initializer_list<std::initializer_list<WORD>> keys) {
    for (auto chord : keys) {
        int before = SciGetCurrentPos(editor);
        PressKeys(chord);
        ASSERT_NE(SciGetCurrentPos(editor), before) << "key " << *chord.begin();
        EXPECT_EQ(StatusText(2), CaretPositionText(editor)) << "key " << *chord.begin();
    }
}

TEST_F(FrameSession, TheStatusBarFollowsTheCaretAfterGoToLine) {
    std::wstring path = WriteSessionFile(L"long.bas", NumberedLines(400));
    session.Run([&](HWND) {
        OpenWithCtrlO(path);
        HWND editor = Application->GetActiveEditor();
        ASSERT_NE(editor, nullptr);

        QueueKeys({VK_CONTROL, 'G'});  // the window's own loop takes the rest
        QueueDigits("300");
        QueueKeys({VK_RETURN});
        Pump();
        ASSERT_EQ(SciLineFromPosition(editor, SciGetCurrentPos(editor)), 299);
        EXPECT_EQ(StatusText(2), L" 300:1");
        ExpectStatusFollowsKeys(editor, {{VK_DOWN}, {VK_DOWN}, {VK_END}, {VK_UP}, {VK_HOME},
                                         {VK_NEXT}, {VK_CONTROL, VK_END}, {VK_CONTROL, VK_HOME}});
    });
}

TEST_F(FrameSession, TheStatusBarFollowsTheCaretAfterBookmarkJumps) {
    std::wstring path = WriteSessionFile(L"long.bas", NumberedLines(400));
    session.Run([&](HWND) {
        OpenWithCtrlO(path);
        HWND editor = Application->GetActiveEditor();
        ASSERT_NE(editor, nullptr);
        for (int line : {120, 330})
            SciMarkerAdd(editor, line, 0);

        PressKeys({VK_F2});
        ASSERT_EQ(SciLineFromPosition(editor, SciGetCurrentPos(editor)), 120);
        EXPECT_EQ(StatusText(2), L" 121:1");
        ExpectStatusFollowsKeys(editor, {{VK_DOWN}, {VK_DOWN}, {VK_RIGHT}});

        PressKeys({VK_SHIFT, VK_F2});
        ASSERT_EQ(SciLineFromPosition(editor, SciGetCurrentPos(editor)), 120);
        EXPECT_EQ(StatusText(2), L" 121:1");
        PressKeys({VK_SHIFT, VK_F2});  // back past the first mark to the last one
        ASSERT_EQ(SciLineFromPosition(editor, SciGetCurrentPos(editor)), 330);
        EXPECT_EQ(StatusText(2), L" 331:1");
        ExpectStatusFollowsKeys(editor, {{VK_UP}, {VK_UP}, {VK_DOWN}, {VK_DOWN}, {VK_DOWN}});
    });
}

// ---------------------------------------------------------------------------------------------
// However the last document closes, the frame then shows no document: the status bar keeps
// only the compiler parts and the document buttons are disabled.

TEST_F(FrameSession, ClosingTheLastDocumentAnyWayLeavesNoDocumentShown) {
    std::wstring path = WriteSessionFile(L"closed.bas", NumberedLines(5));
    const struct {
        const char* name;
        std::function<void(HWND frame, HWND document)> close;
    } routes[] = {
        {"Ctrl+F4", [](HWND, HWND) { PressKeys({VK_CONTROL, VK_F4}); }},
        {"its close command", [](HWND, HWND document) {
             PostMessageW(document, WM_SYSCOMMAND, SC_CLOSE, 0);
             Pump();
         }},
        {"File > Close", [](HWND frame, HWND) {
             PostMessageW(frame, WM_COMMAND, IDM_FILE_CLOSE, 0);
             Pump();
         }},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.name);
        session.Run([&](HWND frame) {
            OpenWithCtrlO(path);
            HWND document = ActiveDocument();
            ASSERT_NE(document, nullptr);
            HWND toolbar = Application->GetMainToolbar();
            ASSERT_TRUE(SendMessageW(toolbar, TB_ISBUTTONENABLED, IDM_FILE_CLOSE, 0));
            ASSERT_EQ(StatusText(2), L" 1:1");

            route.close(frame, document);
            ASSERT_FALSE(IsWindow(document));
            EXPECT_EQ(StatusText(2), L"");
            EXPECT_EQ(StatusText(3), L"");
            EXPECT_FALSE(SendMessageW(toolbar, TB_ISBUTTONENABLED, IDM_FILE_CLOSE, 0));
            EXPECT_TRUE(SendMessageW(toolbar, TB_ISBUTTONENABLED, IDM_FILE_OPEN, 0));
        });
    }
}

// ---------------------------------------------------------------------------------------------
// One change on disk, one reload question, whatever the number of focus changes that bring the
// document in front.

// Answers as a user who reads the box a moment first: meanwhile the box's own loop dispatches
// what is queued, as a real box does.
class ReadingUser {
public:
    ReadingUser() {
        SetMessageResponder([this](HWND, const std::wstring& text, UINT, const std::wstring&) {
            asked.push_back(text);
            MSG msg;
            for (int quiet = 0; quiet < 5;) {
                if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    Sleep(10);
                    ++quiet;
                    continue;
                }
                quiet = 0;
                if (msg.message == WM_QUIT) {
                    PostQuitMessage(static_cast<int>(msg.wParam));
                    break;
                }
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            if (answers.empty())
                return IDNO;
            int answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~ReadingUser() { InstallUnexpectedBoxGuard(); }
    ReadingUser(const ReadingUser&) = delete;
    ReadingUser& operator=(const ReadingUser&) = delete;

    std::deque<int> answers;
    std::vector<std::wstring> asked;
};

// Brings the second of two documents in front, as a user does.
struct SwitchRoute {
    const char* name;
    void (*act)();
};

void ClickSecondTab() {
    HWND tabs = Application->GetDocumentTabs();
    RECT r = {};
    SendMessageW(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(tabs, &centre);
    ClickAt(centre);
}

void PressControlTab() { PressKeys({VK_CONTROL, VK_TAB}); }

void ChooseSecondInWindowMenu() {
    QueueKeys({VK_MENU, 'W'});  // the menu's own loop takes the next key
    QueueKeys({'2'});
    Pump();
}

const SwitchRoute kSwitchRoutes[] = {
    {"a click on its tab", ClickSecondTab},
    {"Ctrl+Tab", PressControlTab},
    {"the Window menu", ChooseSecondInWindowMenu},
};

TEST_F(FrameSession, OneChangeOnDiskAsksOnceWhateverBringsTheDocumentInFront) {
    for (const SwitchRoute& route : kSwitchRoutes) {
        for (int answer : {IDYES, IDNO}) {
            SCOPED_TRACE(std::string(route.name) + (answer == IDYES ? ", Yes" : ", No"));
            std::wstring a = WriteSessionFile(L"a.bas", "' a\r\n");
            std::wstring b = WriteSessionFile(L"b.bas", "' b\r\n");
            SetWriteTime(b, 1, 2, 3);
            session.Run([&](HWND) {
                OpenWithCtrlO(SessionFolder() + std::wstring(L"\0a.bas\0b.bas\0", 14));
                HWND second = ActiveDocument();
                ASSERT_EQ(GetWindowTextString(second), b);
                PressKeys({VK_CONTROL, VK_TAB});
                ASSERT_EQ(GetWindowTextString(ActiveDocument()), a);

                std::ofstream(b.c_str(), std::ios::binary | std::ios::app) << "' appended\r\n";
                SetWriteTime(b, 4, 5, 6);
                ReadingUser user;
                user.answers = {answer};
                route.act();
                ASSERT_EQ(ActiveDocument(), second);
                ASSERT_EQ(user.asked.size(), 1u);
                EXPECT_EQ(user.asked[0], b + L"\r\n" + UiTextWide(71));
                EXPECT_EQ(SciGetTextBytes(GetDlgItem(second, IDC_EDITOR)),
                          answer == IDYES ? "' b\r\n' appended\r\n" : "' b\r\n");

                // Back and forth: the change was answered.
                PressKeys({VK_CONTROL, VK_TAB});
                PressKeys({VK_CONTROL, VK_TAB});
                EXPECT_EQ(ActiveDocument(), second);
                EXPECT_EQ(user.asked.size(), 1u);
            });
        }
    }
}

}  // namespace
