// Code templates on a real frame: the scan, the pop-up's sorted list, the new document with its
// caret at the mark, errors, the version-2 compiler selector and the shipped templates.
#include "app/program_folder.h"
#include "app/paths.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "shell/bars/document_tabs.h"
#include "shell/documents/template_file.h"
#include "shell/documents/templates.h"
#include "testing/saved_state_fixture.h"

#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <vector>

namespace {

// Gives each test an empty Templates folder beside the program, to be filled with Template()
// before the scan. The base fixture is set up first and torn down last, so the frame is there for
// as long as the folder is in use.
class Templates : public SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        templates_ = JoinPath(ProgramFolder(), L"Templates");
        // CreateDirectoryW fails on a folder that exists, so one left by a broken run has to go
        // first. If the creation still fails, the assertion keeps the test body from running.
        RemoveTree(templates_);
        ASSERT_TRUE(CreateDirectoryW(templates_.c_str(), nullptr));
    }
    void TearDown() override {
        RemoveTree(templates_);
        SavedStateTest::TearDown();
    }
    // The text is the whole file. Version 1 has the lines version, extension and description, then
    // the body; version 2 has a compiler selector after the version.
    void Template(const std::wstring& name, const std::string& text) {
        WriteBytes(templates_ + L"\\" + name, text);
    }
    // Index (from 1) of the template whose description is d.
    static int Numbered(const std::string& d) {
        // Looking the number up frees a test from the order in which the scan found the files. The
        // result is one more than the position in the list, as 0 means not found.
        const auto& all = Application->GetTemplateDescriptions();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == d)
                return static_cast<int>(i) + 1;
        return 0;
    }
    // Tabs count from 0, unlike templates, which count from 1.
    static std::wstring TabText(int index) {
        wchar_t text[MAX_PATH] = {};
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = MAX_PATH;
        SendMessageW(Application->GetDocumentTabs(), TCM_GETITEMW, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item));
        return text;
    }
    std::wstring templates_;
};

TEST_F(Templates, VersionOneHtmlTemplateMakesAnUnmodifiedDocumentWithTheCaretAtTheMark) {
    Template(L"page.fbtpl", "1\r\nHTML\r\nMy page\r\n<p>a || b</p>\r\n<p> | </p>\r\n");
    ScanTemplateFolder(Frame());
    ASSERT_EQ(Application->GetTemplateDescriptions(), (std::vector<std::string>{"My page"}));
    NewDocumentFromTemplate(Frame(), 1);
    HWND editor = Application->GetActiveEditor();
    ASSERT_NE(editor, nullptr);
    std::wstring caption = ActiveCaption();
    EXPECT_EQ(caption.rfind(L"Untitled", 0), 0u);
    EXPECT_EQ(caption.substr(caption.size() - 5), L".HTML");
    // Only a single bar is the mark: the pair in "a || b" stays, though a blank stands before it
    // too. The first line takes 15 bytes with its line end, then come "<p>" and a blank, so the
    // bar stood at 19, where the caret is left once the bar is taken out.
    EXPECT_EQ(SciGetTextBytes(editor), "<p>a || b</p>\r\n<p>  </p>\r\n");
    EXPECT_EQ(SciGetCurrentPos(editor), 19);
    EXPECT_EQ(SciGetModify(editor), 0);
    EXPECT_EQ(DocumentTabPath(0), caption);
    // The first call, without a buffer, returns the length without the final zero. The second also
    // writes that zero, which lands on the string's own terminator.
    std::string lexer(static_cast<size_t>(SendMessageW(editor, SCI_GETLEXERLANGUAGE, 0, 0)), '\0');
    SendMessageW(editor, SCI_GETLEXERLANGUAGE, 0, reinterpret_cast<LPARAM>(lexer.data()));
    EXPECT_EQ(lexer, "hypertext");  // coloured as HTML
}

// The template file itself can be open: the user's window keeps its tab and entry, and the new
// document gets its own, so tabs, Save As and closing act on the right window.
TEST_F(Templates, AnOpenTemplateFileKeepsItsTabBesideTheNewDocument) {
    Template(L"page.fbtpl", "1\r\nbas\r\nPage\r\nPrint |\r\n");
    std::wstring file = templates_ + L"\\page.fbtpl";
    // The template is opened as a document before it is used, so a lookup by its path would find
    // this window instead of the new one.
    HWND user = OpenDocumentFile(file);
    ASSERT_NE(user, nullptr);
    ScanTemplateFolder(Frame());
    NewDocumentFromTemplate(Frame(), 1);
    HWND made = frame_->ActiveDocument();
    ASSERT_NE(made, user);
    std::wstring title = GetWindowTextString(made);
    EXPECT_EQ(title.rfind(L"Untitled", 0), 0u);
    EXPECT_EQ(GetWindowTextString(user), file);
    EXPECT_EQ(DocumentTabPath(0), file);
    EXPECT_EQ(DocumentTabPath(1), title);
    // A saved file shows its bare name on the tab and an untitled document its whole title.
    EXPECT_EQ(TabText(0), L"page.fbtpl");
    EXPECT_EQ(TabText(1), title);

    ActivateDocumentByPath(file);  // a click on the first tab
    EXPECT_EQ(frame_->ActiveDocument(), user);
    // Closing the second document must take away the second entry; if the windows were mixed up,
    // the tab of the template file would vanish instead.
    SendMessageW(frame_->client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(made), 0);
    ASSERT_EQ(Application->GetOpenDocumentsList().Count(), 1);
    EXPECT_EQ(DocumentTabPath(0), file);
    EXPECT_EQ(TabText(0), L"page.fbtpl");
}

TEST_F(Templates, PopupListsSortedDescriptionsAndOpensTheChosenFile) {
    // The file names sort as a, m, z, but their descriptions as Zulu, Middle, Alpha. Row 2 of the
    // list is therefore a.fbtpl, and a pop-up that took the row for a place among the sorted file
    // names would open z.fbtpl. The middle one has an empty extension line and a description with
    // a semicolon and a bar, which must be shown whole.
    Template(L"z.fbtpl", "1\r\nbas\r\nAlpha\r\n' alpha\r\n");
    Template(L"a.fbtpl", "1\r\nbi\r\nZulu\r\n' zulu\r\n");
    Template(L"m.fbtpl", "1\r\n\r\nMiddle; with | bar\r\n' middle\r\n");
    std::vector<std::wstring> shown;
    WithPopup([&] { ShowTemplatesPopup(Frame(), 10, 10); }, [&](HWND popup) {
        HWND list = GetDlgItem(popup, 101);
        for (int i = 0; i < SendMessageW(list, LB_GETCOUNT, 0, 0); ++i) {
            wchar_t text[256] = {};
            SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            shown.push_back(text);
        }
        SendMessageW(list, LB_SETCURSEL, 2, 0);  // "Zulu", from a.fbtpl
        SendMessageW(popup, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"Alpha", L"Middle; with | bar", L"Zulu"}));
    EXPECT_EQ(SciGetTextBytes(Application->GetActiveEditor()), "' zulu\r\n");
    std::wstring caption = ActiveCaption();
    EXPECT_EQ(caption.substr(caption.size() - 3), L".bi");
    // The frame must take input again once the pop-up has closed.
    EXPECT_TRUE(IsWindowEnabled(Frame()));
}

TEST_F(Templates, CancelAndAnEmptyFolderLeaveTheFrameEnabled) {
    WithPopup([&] { ShowTemplatesPopup(Frame(), 10, 10); },
              [&](HWND popup) { SendMessageW(popup, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_TRUE(IsWindowEnabled(Frame()));
    EXPECT_EQ(frame_->DocumentWindows(), 0);
    // The close button is a second way out beside Cancel and has to enable the frame as well.
    WithPopup([&] { ShowTemplatesPopup(Frame(), 10, 10); },
              [&](HWND popup) { SendMessageW(popup, WM_CLOSE, 0, 0); });
    EXPECT_TRUE(IsWindowEnabled(Frame()));
}

TEST_F(Templates, AnUnreadableTemplateShowsItsMessageAndTheScanGoesOn) {
    Template(L"good.fbtpl", "1\r\nbas\r\nGood\r\n");
    Template(L"locked.fbtpl", "1\r\nbas\r\nLocked\r\n");
    Template(L"three.fbtpl", "3\r\nbas\r\nThree\r\n");
    // A share mode of 0 makes any other attempt to open the file fail while this handle is held,
    // even from the same process.
    HANDLE held = CreateFileW((templates_ + L"\\locked.fbtpl").c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    BoxAnswers boxes;
    ScanTemplateFolder(Frame());
    // The handle is released before the checks, as an open one would keep TearDown from deleting
    // the folder.
    CloseHandle(held);
    // One box for three files: the locked file is reported, the one of version 3 is passed over
    // without a message.
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_NE(boxes.asked[0].text.find(L"locked.fbtpl"), std::wstring::npos);
    EXPECT_EQ(boxes.asked[0].caption, L"T2");
    // Files that cannot be used still keep their place, with an empty description.
    EXPECT_EQ(Application->GetTemplateFiles().size(), 3u);
    EXPECT_NE(Numbered("Good"), 0);
    int empty = 0;  // the locked and the version-3 ones
    for (const std::string& d : Application->GetTemplateDescriptions())
        empty += d.empty();
    EXPECT_EQ(empty, 2);
}

TEST_F(Templates, VersionTwoSelectorSwitchesTheCompilerAndItsStatusText) {
    HWND status = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, Frame(),
                                  nullptr, nullptr, nullptr);
    int parts[] = {60, 120, 210, 510, -1};
    SendMessageW(status, SB_SETPARTS, 5, reinterpret_cast<LPARAM>(parts));
    Application->SetStatusBar(status);
    // Starting from compiler 1 makes sure that the 2 found below comes from the selector line "fb
    // 2".
    Application->SetSelectedCompiler(1);
    Template(L"two.fbtpl", "2\r\nfb 2\r\nbas\r\nSecond\r\nPrint 1 |\r\n");
    ScanTemplateFolder(Frame());
    NewDocumentFromTemplate(Frame(), 1);
    EXPECT_EQ(Application->GetSelectedCompiler(), 2);
    wchar_t text[64] = {};
    SendMessageW(status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::wstring(text), L" FB n\u00B02");
    EXPECT_EQ(SciGetTextBytes(Application->GetActiveEditor()), "Print 1 \r\n");
}

TEST(ShippedTemplates, AllLoadWithADescriptionAndACaretMark) {
    std::wstring folder = VIRN_TEST_PROGRAM_DIR L"\\Templates\\";
    WIN32_FIND_DATAW found = {};
    HANDLE search = FindFirstFileW((folder + L"*.fbtpl").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    // Indexed by version, so slot 0 stays at zero. A failed EXPECT does not end the loop, hence
    // the check of the version before it is used as an index.
    int versions[3] = {};
    do {
        TemplateFile t = ParseTemplateFile(ReadBytes(folder + found.cFileName));
        EXPECT_TRUE(t.version == 1 || t.version == 2) << found.cFileName;
        EXPECT_FALSE(t.description.empty()) << found.cFileName;
        EXPECT_NE(t.text.find(" |"), std::string::npos) << found.cFileName;
        if (t.version == 1 || t.version == 2)
            ++versions[t.version];
        if (t.version == 2) {
            EXPECT_NE(TemplateCompilerOf(t.selector), 0) << found.cFileName;
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // At least one file of each version must have been seen, otherwise the selector check above
    // might never have run.
    EXPECT_GE(versions[1], 1);
    EXPECT_GE(versions[2], 1);
}

}  // namespace
