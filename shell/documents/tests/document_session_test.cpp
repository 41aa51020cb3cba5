// Documents in the real editor, driven as a user drives it (keys through the main loop, dialogs
// through the seams, a real message box where its closing matters): what the shown document
// shows after an insertion or a refused reload, the reload question at open, and the selected
// tab after a question during a multi-file Open.
#include "testing/editor_session.h"
#include "testing/test_files.h"
#include "testing/test_folders.h"
#include "testing/test_seams.h"

#include "app/command_ids.h"
#include "app/language.h"
#include "framework/room_seam.h"
#include "framework/tab_wrappers.h"
#include "framework/text_convert.h"
#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

std::wstring Several(const std::vector<std::wstring>& names) {
    std::wstring chosen = SessionFolder();
    for (const std::wstring& name : names)
        chosen += std::wstring(1, L'\0') + name;
    return chosen + std::wstring(1, L'\0');
}

HWND ActiveEditor() { return GetDlgItem(ActiveDocument(), IDC_EDITOR); }

LRESULT Sci(HWND editor, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(editor, message, wParam, lParam);
}

// A folded Sub at the top, then numbered lines up to 300 lines, each ended by CR LF.
std::string LongSource() {
    std::string text = "Sub Folded()\r\n";
    for (int i = 1; i < 10; ++i)
        text += "    Print " + std::to_string(i) + "\r\n";
    text += "End Sub\r\n";
    for (int i = 11; i < 300; ++i)
        text += "Print " + std::to_string(i) + "\r\n";
    return text;
}

// What the editor shows of its document: the lines it shows, the fold, where the view stands
// and how far its scroll bar reaches.
struct View {
    int lines;
    int shownLines;
    bool headerExpanded;
    int firstVisible;
    int scrollMax;
    bool operator==(const View& o) const {
        return lines == o.lines && shownLines == o.shownLines && headerExpanded == o.headerExpanded &&
               firstVisible == o.firstVisible && scrollMax == o.scrollMax;
    }
};

std::ostream& operator<<(std::ostream& out, const View& v) {
    return out << v.lines << " lines, " << v.shownLines << " shown, fold "
               << (v.headerExpanded ? "open" : "closed") << ", first visible " << v.firstVisible
               << ", scroll max " << v.scrollMax;
}

View ViewOf(HWND editor) {
    SCROLLINFO info = {sizeof(info), SIF_RANGE};
    GetScrollInfo(editor, SB_VERT, &info);
    return {static_cast<int>(Sci(editor, SCI_GETLINECOUNT)),
            static_cast<int>(Sci(editor, SCI_VISIBLEFROMDOCLINE, Sci(editor, SCI_GETLINECOUNT))),
            Sci(editor, SCI_GETFOLDEXPANDED, 0) != 0,
            static_cast<int>(Sci(editor, SCI_GETFIRSTVISIBLELINE)),
            info.nMax};
}

// Every line that no fold hides is shown in its place and can be scrolled to.
void ExpectEveryLineReachable(HWND editor) {
    const int lines = static_cast<int>(Sci(editor, SCI_GETLINECOUNT));
    const int hidden = 9;  // the folded Sub's body
    EXPECT_EQ(Sci(editor, SCI_VISIBLEFROMDOCLINE, 200), 200 - hidden);
    EXPECT_EQ(Sci(editor, SCI_VISIBLEFROMDOCLINE, lines - 1), lines - 1 - hidden);
    const int first = static_cast<int>(Sci(editor, SCI_GETFIRSTVISIBLELINE));
    Sci(editor, SCI_SETFIRSTVISIBLELINE, 150);
    EXPECT_EQ(Sci(editor, SCI_GETFIRSTVISIBLELINE), 150);
    Sci(editor, SCI_SETFIRSTVISIBLELINE, first);
    SCROLLINFO info = {sizeof(info), SIF_RANGE};
    GetScrollInfo(editor, SB_VERT, &info);
    EXPECT_GE(info.nMax, lines - 1 - hidden);
}

// Opens the long source, folds its Sub and goes to the end with Ctrl+End.
HWND OpenLongSourceAtItsEnd(const std::wstring& path) {
    OpenWithCtrlO(path);
    HWND editor = ActiveEditor();
    Sci(editor, SCI_COLOURISE, 0, -1);
    Sci(editor, SCI_FOLDLINE, 0, SC_FOLDACTION_CONTRACT);
    PressKeys({VK_CONTROL, VK_END});
    return editor;
}

// Answers as a user who reads the box a moment first: meanwhile the box's own loop dispatches
// what is queued, as a real box does. Every box is answered with its first button.
class ReadingUser {
public:
    ReadingUser() {
        SetMessageResponder([this](HWND, const std::wstring& text, UINT style, const std::wstring&) {
            asked.push_back(text);
            Pump(50);
            return (style & MB_TYPEMASK) == MB_YESNO ? answerToQuestions : IDOK;
        });
    }
    ~ReadingUser() { InstallUnexpectedBoxGuard(); }
    ReadingUser(const ReadingUser&) = delete;
    ReadingUser& operator=(const ReadingUser&) = delete;

    int answerToQuestions = IDNO;
    std::vector<std::wstring> asked;
};

class DocumentSession : public ::testing::Test {
protected:
    void TearDown() override {
        RefuseRoomAtStep(0);
        SetFileDialogResponder(nullptr);
        RemoveTree(SessionFolder());
    }
    EditorSession session;
};

// ---------------------------------------------------------------------------------------------
// Asking for room for an insertion, and a reload that finds none, leave the view of the shown
// document as it was: its lines, its fold, where it stands and its scroll bar.

TEST_F(DocumentSession, InsertFileAtTheEndKeepsTheViewOfTheWholeDocument) {
    std::wstring path = WriteSessionFile(L"long.bas", LongSource());
    std::wstring part = WriteSessionFile(L"part.bas", "' one\r\n' two\r\n");
    session.Run([&](HWND) {
        HWND editor = OpenLongSourceAtItsEnd(path);
        const View before = ViewOf(editor);
        ASSERT_EQ(before.lines, 301);
        ASSERT_FALSE(before.headerExpanded);
        ASSERT_GT(before.firstVisible, 200);

        SetFileDialogResponder([part](const FileDialogRequest&) { return part; });
        QueueKeys({VK_MENU, 'F'});  // the menu's own loop takes the next key
        QueueKeys({'I'});
        Pump();
        ASSERT_EQ(SciGetTextBytes(editor), LongSource() + "' one\r\n' two\r\n");
        const View after = ViewOf(editor);
        EXPECT_EQ(after, (View{303, 303 - 9, false, before.firstVisible, before.scrollMax + 2}));
        ExpectEveryLineReachable(editor);
    });
}

TEST_F(DocumentSession, AReloadThatFindsNoRoomKeepsTheViewOfTheDocument) {
    std::wstring path = WriteSessionFile(L"long.bas", LongSource());
    session.Run([&](HWND frame) {
        HWND editor = OpenLongSourceAtItsEnd(path);
        const View before = ViewOf(editor);
        WriteBytes(path, LongSource() + "' more\r\n");
        BoxAnswers user;
        RefuseRoomAtStep(2);  // the read finds room, the editing component none
        PostMessageW(frame, WM_COMMAND, IDM_FILE_RELOAD, 0);  // as its toolbar button does
        Pump();
        RefuseRoomAtStep(0);
        ASSERT_EQ(user.asked.size(), 1u);
        EXPECT_EQ(user.asked[0].text, UiTextWide(2) + L" 8" + UiTextWide(245) + L"\r\n" + path);
        EXPECT_EQ(SciGetTextBytes(editor), LongSource());
        EXPECT_EQ(ViewOf(editor), before);
        ExpectEveryLineReachable(editor);
    });
}

// ---------------------------------------------------------------------------------------------
// A keyword file that the set-up of a resource script reads is missing: its message is all that
// opening an unchanged script shows. The box's loop runs the focus checks meanwhile; the file
// has not changed since it was read.

TEST_F(DocumentSession, OpeningAnUnchangedFileAsksNothingWhileTheSetUpShowsAMessage) {
    for (const wchar_t* file : {L"CPP", L"RC", L"JS", L"IDL"})
        editor_session::CopyFromProgramFolder(std::wstring(L"Keywords\\VIRN_") + file + L"_KEYWORDS.TXT");
    std::wstring path = WriteSessionFile(L"t3.rc", "#include <windows.h>\r\n");
    session.Run([&](HWND) {
        ReadingUser user;
        OpenWithCtrlO(path);
        ASSERT_EQ(GetWindowTextString(ActiveDocument()), path);
        Pump();
        ASSERT_FALSE(user.asked.empty());
        for (const std::wstring& text : user.asked) {
            EXPECT_EQ(text.find(UiTextWide(71)), std::wstring::npos) << "asked about a change";
            EXPECT_NE(text.find(L"VIRN_JAVA_KEYWORDS.TXT"), std::wstring::npos) << text;
        }

        // A change after the read is asked about once, also while the set-up shows its message.
        user.asked.clear();
        std::string later = "// later\r\n";
        WriteBytes(path, later);
        SetWriteTime(path, 1, 2, 3);
        PressKeys({VK_CONTROL, 'N'});
        user.answerToQuestions = IDYES;
        PressKeys({VK_CONTROL, VK_TAB});
        Pump();
        int questions = 0;
        for (const std::wstring& text : user.asked)
            questions += text == path + L"\r\n" + UiTextWide(71);
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(SciGetTextBytes(GetDlgItem(FindWindowExW(Application->GetMdiClientWindow(), nullptr,
                                                           nullptr, path.c_str()), IDC_EDITOR)), later);
    });
}

// ---------------------------------------------------------------------------------------------
// A multi-file Open whose first file is open with unsaved edits asks whether to reload it; the
// real box closes (No) and gives that document the focus back while the next file opens. The
// document in front is the last one opened, and so is the selected tab.

// Answers the next message box of this process with No, as a click on its button does.
std::thread AnswerNextBoxWithNo(std::atomic<bool>& answered) {
    return std::thread([&answered] {
        for (int waited = 0; waited < 10000 && !answered; waited += 20) {
            HWND box = FindWindowW(L"#32770", nullptr);
            DWORD process = 0;
            if (box)
                GetWindowThreadProcessId(box, &process);
            if (box && process == GetCurrentProcessId() && IsWindowVisible(box)) {
                Sleep(100);
                PostMessageW(box, WM_COMMAND, IDNO, 0);
                answered = true;
                return;
            }
            Sleep(20);
        }
    });
}

std::wstring SelectedTabText() {
    HWND tabs = Application->GetDocumentTabs();
    wchar_t text[MAX_PATH] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = MAX_PATH;
    SendMessageW(tabs, TCM_GETITEMW, SendMessageW(tabs, TCM_GETCURSEL, 0, 0), reinterpret_cast<LPARAM>(&item));
    return text;
}

TEST_F(DocumentSession, AfterAQuestionDuringAMultiFileOpenTheSelectedTabIsTheDocumentInFront) {
    for (const wchar_t* name : {L"a.bas", L"f61.bas", L"b.bas", L"loop.bas"})
        WriteSessionFile(name, "' " + WideToAnsi(name) + "\r\n");
    session.Run([&](HWND) {
        OpenWithCtrlO(Several({L"a.bas", L"f61.bas", L"b.bas"}));
        PressKeys({VK_CONTROL, VK_TAB});
        PressKeys({VK_CONTROL, VK_TAB});
        ASSERT_EQ(SelectedTabText(), L"f61.bas");
        PressKeys({'X'});
        ASSERT_TRUE(SciGetModify(ActiveEditor()));

        SetMessageResponder(nullptr);  // the real box, whose closing moves the focus
        std::atomic<bool> answered{false};
        std::thread user = AnswerNextBoxWithNo(answered);
        OpenWithCtrlO(Several({L"f61.bas", L"loop.bas"}));
        user.join();
        InstallUnexpectedBoxGuard();
        Pump(300);
        ASSERT_TRUE(answered);
        ASSERT_EQ(GetWindowTextString(ActiveDocument()), SessionFolder() + L"\\loop.bas");
        EXPECT_EQ(SelectedTabText(), L"loop.bas");
        PressKeys({'Y'});
        EXPECT_EQ(SciGetTextBytes(ActiveEditor()), "y' loop.bas\r\n");
    });
}

}  // namespace
