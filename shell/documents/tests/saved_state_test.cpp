// What the editor remembers between runs, on a real frame and real documents: window placement,
// bookmark files, the recent-files list and the file set.
#include "app/virn.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "shell/bars/document_tabs.h"
#include "shell/documents/file_set.h"
#include "testing/saved_state_fixture.h"

#include "third_party/scite-src/scintilla/include/Scintilla.h"

namespace {

using WindowPlacement = SavedStateTest;
using Bookmarks = SavedStateTest;
using RecentFiles = SavedStateTest;
using FileSet = SavedStateTest;

// The length must be set before the call, or Windows refuses the structure. The result is the
// restored rectangle, in workspace coordinates, even while the window is minimized or maximized.
RECT NormalRect(HWND window) {
    WINDOWPLACEMENT p = {};
    p.length = sizeof p;
    GetWindowPlacement(window, &p);
    return p.rcNormalPosition;
}

TEST_F(WindowPlacement, ZeroEdgesGiveTheDefaultSizeAndMissingKeysKeepTheFrame) {
    RECT before = NormalRect(Frame());
    const std::wstring& ini = Application->GetSettingsFilePath();
    // Left and Top are not written, so those two edges must stay as the frame had them, while the
    // two zeros turn into 800 and 570.
    IniWriteString(ini, L"Window placement", L"Right", L"0");
    IniWriteString(ini, L"Window placement", L"Bottom", L"0");
    Application->RestoreWindowPlacement(Frame());
    RECT r = NormalRect(Frame());
    EXPECT_EQ(r.left, before.left);
    EXPECT_EQ(r.top, before.top);
    EXPECT_EQ(r.right, 800);
    EXPECT_EQ(r.bottom, 570);
}

TEST_F(WindowPlacement, SavedRectangleComesBackInsideTheWorkArea) {
    // Sizes above the frame's own minimum size.
    MoveWindow(Frame(), 40, 30, 700, 500, FALSE);
    Application->SaveWindowPlacement(Frame());
    // The file holds edges, not sizes: top 30 and height 500 are stored as Bottom 530, and left 40
    // with width 700 comes back as right 740.
    EXPECT_EQ(Ini(L"Window placement", L"Left"), L"40");
    EXPECT_EQ(Ini(L"Window placement", L"Bottom"), L"530");
    MoveWindow(Frame(), 0, 0, 600, 450, FALSE);
    Application->RestoreWindowPlacement(Frame());
    RECT r = NormalRect(Frame());
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.right, 740);
    // From -50 to 650 the width is 700. The rectangle is shifted right by 50 to 0 and 700, not
    // clipped to 0 and 650, so the size survives.
    IniWriteString(Application->GetSettingsFilePath(), L"Window placement", L"Left", L"-50");
    IniWriteString(Application->GetSettingsFilePath(), L"Window placement", L"Right", L"650");
    Application->RestoreWindowPlacement(Frame());
    r = NormalRect(Frame());
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 700);
}

// Values a damaged or hand-edited settings file can hold: the frame still starts wholly on the
// work area and at least as large as it can be made.
TEST_F(WindowPlacement, DamagedValuesStillGiveAFrameOnTheWorkArea) {
    // In order: left beyond right, top beyond bottom, the largest int as top with an empty bottom,
    // a hexadecimal top with an empty bottom, a width of 400, and a frame that starts at 5000, far
    // to the right.
    struct Case {
        const wchar_t *left, *right, *top, *bottom;
    } cases[] = {
        {L"2000", L"100", L"10", L"500"}, {L"10", L"800", L"900", L"100"},
        {L"10", L"800", L"2147483647", L""}, {L"10", L"800", L"&HFFFFFFFF", L""},
        {L"900", L"1300", L"10", L"500"}, {L"5000", L"5800", L"10", L"500"},
    };
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    MINMAXINFO limits = {};
    SendMessageW(Frame(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    // The row from 900 to 1300 is only a test of the minimum size while 400 is less than this
    // width, so the loop does not start if the limit has changed.
    ASSERT_EQ(limits.ptMinTrackSize.x, 525);
    const std::wstring& ini = Application->GetSettingsFilePath();
    for (const Case& c : cases) {
        SCOPED_TRACE(WideToAnsi(std::wstring(c.left) + L" " + c.right + L" " + c.top + L" " + c.bottom));
        // All four keys are written for each row, since the settings file would otherwise carry an
        // edge over from the row before.
        IniWriteString(ini, L"Window placement", L"Left", c.left);
        IniWriteString(ini, L"Window placement", L"Right", c.right);
        IniWriteString(ini, L"Window placement", L"Top", c.top);
        IniWriteString(ini, L"Window placement", L"Bottom", c.bottom);
        Application->RestoreWindowPlacement(Frame());
        RECT r = {};
        GetWindowRect(Frame(), &r);
        EXPECT_GE(r.left, work.left);
        EXPECT_GE(r.top, work.top);
        EXPECT_LE(r.right, work.right);
        EXPECT_LE(r.bottom, work.bottom);
        EXPECT_GE(r.right - r.left, limits.ptMinTrackSize.x);
        EXPECT_GE(r.bottom - r.top, limits.ptMinTrackSize.y);
        // One rectangle is where the window stands and the other is its restored position. They
        // agree only if the frame is neither minimized nor maximized, so a frame that fits merely
        // by being maximized fails here.
        RECT normal = NormalRect(Frame());
        EXPECT_TRUE(EqualRect(&r, &normal)) << "placed where its placement says";
    }
}

std::string Lines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    return text;
}

TEST_F(Bookmarks, MarkedLinesAndCaretComeBackAndRemovedOnesStayRemoved) {
    Application->SetSaveBookmarksToFile(1);
    std::wstring file = MakeFile(L"marks.bas", Lines(300));
    OpenDocumentFile(file);
    HWND editor = Application->GetActiveEditor();
    SciMarkerAdd(editor, 3, 0);
    SciMarkerAdd(editor, 10, 0);
    SciGotoPos(editor, 120);
    Application->SaveBookmarks(editor, WideToAnsi(file));
    std::wstring marks = file + L".vrbmk";
    // Lines are stored as Scintilla counts them, from 0, with a bar between them.
    EXPECT_EQ(IniReadString(marks, L"Bookmarks", L"Bookmarks", L""), L"3|10");
    EXPECT_EQ(IniReadString(marks, L"Caret position", L"CaretPos", L""), L"120");

    // Marks and caret are wiped in the editor first, so what is found after the load can only come
    // from the file.
    SciMarkerDeleteAll(editor, 0);
    SciGotoPos(editor, 0);
    Application->LoadBookmarks(WideToAnsi(file));
    EXPECT_EQ(SciMarkerNext(editor, 0, 1), 3);
    EXPECT_EQ(SciMarkerNext(editor, 4, 1), 10);
    EXPECT_EQ(SciGetCurrentPos(editor), 120);

    // Far down, the caret line stands about half a screen below the top.
    SciMarkerDeleteAll(editor, 0);
    SciMarkerAdd(editor, 200, 0);
    int lower = SciPositionFromLine(editor, 200);
    SciGotoPos(editor, lower);
    Application->SaveBookmarks(editor, WideToAnsi(file));
    SciGotoPos(editor, 0);
    Application->LoadBookmarks(WideToAnsi(file));
    int top = static_cast<int>(SendMessageW(editor, SCI_GETFIRSTVISIBLELINE, 0, 0));
    int half = SciLinesOnScreen(editor) / 2;
    // With 30 lines on the screen half is 15, and a first visible line from 183 to 187 passes.
    EXPECT_NEAR(200 - top, half, 2);

    SciMarkerDeleteAll(editor, 0);
    Application->SaveBookmarks(editor, WideToAnsi(file));
    EXPECT_EQ(IniReadString(marks, L"Bookmarks", L"Bookmarks", L"<none>"), L"");
    Application->LoadBookmarks(WideToAnsi(file));
    EXPECT_EQ(SciMarkerNext(editor, 0, 1), -1);
}

TEST_F(Bookmarks, NoFileForADocumentWithoutBookmarksOrForABookmarkFile) {
    std::wstring file = MakeFile(L"plain.bas");
    OpenDocumentFile(file);
    HWND editor = Application->GetActiveEditor();
    Application->SaveBookmarks(editor, WideToAnsi(file));
    EXPECT_FALSE(RegularFileExists(file + L".vrbmk"));
    std::wstring own = MakeFile(L"odd.VRBMK");
    // With a mark set, the lack of bookmarks can no longer be the reason that nothing is written:
    // only the name passed in is. Its capitals show that the extension is compared without regard
    // to case.
    SciMarkerAdd(editor, 0, 0);
    Application->SaveBookmarks(editor, WideToAnsi(own));
    EXPECT_FALSE(RegularFileExists(own + L".vrbmk"));
}

// Entries count from 1, the oldest first, so back() is the file added last.
std::vector<std::string> Stored() {
    std::vector<std::string> paths;
    for (int n = 1; n <= Application->GetRecentFilesCount(); ++n)
        paths.push_back(Application->GetRecentFile(n));
    return paths;
}

TEST_F(RecentFiles, AddMovesToTheEndCollapsesCaseAndSkipsUntitled) {
    Application->AddRecentFile("C:\\A.bas");
    Application->AddRecentFile("C:\\B.bas");
    Application->AddRecentFile("C:\\A.bas");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"C:\\B.bas", "C:\\A.bas"}));
    // The same file in other letters replaces its entry: the old spelling goes and the new one is
    // put at the end.
    Application->AddRecentFile("c:\\b.BAS");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"C:\\A.bas", "c:\\b.BAS"}));
    Application->AddRecentFile("Untitled3.bas");
    Application->AddRecentFile("C:\\work\\Untitled3.bas");  // saved: listed like any other
    EXPECT_EQ(Stored().size(), 3u);
    EXPECT_EQ(Stored().back(), "C:\\work\\Untitled3.bas");
}

TEST_F(RecentFiles, TheHundredthDropsTheFirstAndGapsCompactInOrder) {
    for (int i = 1; i <= 100; ++i)
        Application->AddRecentFile("C:\\f" + std::to_string(i) + ".bas");
    std::vector<std::string> paths = Stored();
    // The list holds 99 entries, so the hundredth pushes out f1 and f2 becomes the first.
    ASSERT_EQ(paths.size(), 99u);
    EXPECT_EQ(paths.front(), "C:\\f2.bas");
    EXPECT_EQ(paths.back(), "C:\\f100.bas");

    Application->ClearRecentFiles();
    for (int i = 1; i <= 6; ++i)
        Application->AddRecentFile("C:\\g" + std::to_string(i) + ".bas");
    Application->RemoveRecentFile(2);
    // A removal leaves a gap and moves nothing, so 5 still means g5 after entry 2 is gone, and the
    // count stays 6 until the list is compacted.
    Application->RemoveRecentFile(5);
    EXPECT_EQ(Application->GetRecentFilesCount(), 6);
    Application->CompactRecentFiles();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"C:\\g1.bas", "C:\\g3.bas", "C:\\g4.bas", "C:\\g6.bas"}));
}

TEST_F(RecentFiles, PurgeKeepsExistingFilesAndABadIndexIsBounded) {
    std::string kept = WideToAnsi(MakeFile(L"kept.bas"));
    Application->AddRecentFile("C:\\nowhere\\gone.bas");
    Application->AddRecentFile(kept);
    Application->AddRecentFile(WideToAnsi(folder_));  // a folder is no file
    // Names with wildcards are no files, though the system's search matches them with one.
    Application->AddRecentFile(WideToAnsi(folder_) + "\\k*.bas");
    Application->AddRecentFile(WideToAnsi(folder_) + "\\kept.ba?");
    Application->PurgeRecentFiles();
    EXPECT_EQ(Stored(), (std::vector<std::string>{kept}));
    // Index is the stored count. A number too large is cut to the 99 entries the list can have,
    // and text that is no number counts as 0, so a loop up to the count stays short.
    IniWriteString(Application->GetSettingsFilePath(), L"Recent files", L"Index", L"100000");
    EXPECT_EQ(Application->GetRecentFilesCount(), 99);
    IniWriteString(Application->GetSettingsFilePath(), L"Recent files", L"Index", L"lots");
    EXPECT_EQ(Application->GetRecentFilesCount(), 0);
}

TEST_F(FileSet, SavedDocumentsReopenWithTheirCaretsAndTheFrontOneInFront) {
    std::wstring a = MakeFile(L"a.bas", Lines(10));
    // The file is this long so that a caret position of seven digits fits into it.
    std::wstring b = MakeFile(L"b.bas", std::string(1300000, 'x'));
    OpenDocumentFile(a);
    SciGotoPos(Application->GetActiveEditor(), 25);
    HWND untitled = CreateEditorChild("Untitled7.bas");
    ShowWindow(untitled, SW_SHOW);
    OpenDocumentFile(b);
    SciGotoPos(Application->GetActiveEditor(), 1234567);
    // The document opened first is brought to the front, so the active file cannot be mistaken for
    // the last one opened.
    ActivateDocumentByPath(a);
    SaveFileSet();
    // Positions are padded to six digits but not cut to them: 25 becomes 000025, while 1234567
    // keeps all seven. A reader has to split at the bar, not at a fixed column. The untitled
    // window between the two gets no entry and leaves no gap in the numbers.
    EXPECT_EQ(Ini(L"File set", L"File 1"), L"000025|" + a);
    EXPECT_EQ(Ini(L"File set", L"File 2"), L"1234567|" + b);
    EXPECT_EQ(Ini(L"File set", L"File 3"), L"<none>");
    EXPECT_EQ(Ini(L"File set", L"Active File"), a);

    // The old frame must be gone before the next is built; a plain assignment would construct the
    // new one while the old one still lived.
    frame_.reset();  // the settings file stays: it is the next run's

    frame_ = std::make_unique<EditorFrame>(L"VIRN_FB state again");
    RestoreFileSet();
    ASSERT_EQ(frame_->DocumentWindows(), 2);
    EXPECT_EQ(ActiveCaption(), a);
    EXPECT_EQ(SciGetCurrentPos(Application->GetActiveEditor()), 25);
    ActivateDocumentByPath(b);
    EXPECT_EQ(SciGetCurrentPos(Application->GetActiveEditor()), 1234567);
}

// Only the first empty entry ends the set; a missing file or an entry without its bar is passed over.
TEST_F(FileSet, AMissingFileOrABadEntryIsPassedOverAndAnUnknownFrontChangesNothing) {
    std::wstring a = MakeFile(L"a.bas");
    std::wstring b = MakeFile(L"b.bas");
    std::wstring ini = Application->GetSettingsFilePath();
    IniWriteString(ini, L"File set", L"File 1", L"000000|C:\\nowhere\\gone.bas");
    IniWriteString(ini, L"File set", L"File 2", L"written by hand");
    IniWriteString(ini, L"File set", L"File 3", L"000001|" + a);
    // There is no File 4, so the set ends there and b.bas stays closed, which is why one window is
    // expected.
    IniWriteString(ini, L"File set", L"File 5", L"000000|" + b);
    IniWriteString(ini, L"File set", L"Active File", L"Untitled2.bas");
    RestoreFileSet();
    EXPECT_EQ(frame_->DocumentWindows(), 1);
    EXPECT_EQ(ActiveCaption(), a);
    EXPECT_EQ(SciGetCurrentPos(Application->GetActiveEditor()), 1);
}

}  // namespace
