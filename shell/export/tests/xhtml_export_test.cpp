// The export commands on a real editor frame: a new untitled document holding the page, the
// selection only for printing, the document's own encoding and the system's code page.
#include "shell/export/xhtml_export.h"

#include "app/command_ids.h"
#include "app/virn.h"
#include "framework/room_seam.h"
#include "framework/sci_interface.h"
#include "shell/export/ansi_code_page.h"
#include "testing/editor_frame.h"
#include "testing/numbered_texts.h"
#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs the export inside a real editor frame that SetUp builds anew for each test. A test fills a
// document through NewSource, which also makes it the one exported, and then either calls
// ExportDocumentToXhtml for the page itself or sends the menu command to the frame and looks at
// the windows, captions and error boxes that result. Application, the ANSI code page override and
// UiText are global, so a change to them must be undone before the next test.
class XhtmlExport : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = std::make_unique<EditorFrame>(L"VIRN_FB export");
        // Should this fail, gtest skips the test body, so no test runs without a frame.
        ASSERT_NE(frame_->window, nullptr);
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        Application->SetKeywordList("| print | dim | ");
    }
    // gtest runs this even after a failed ASSERT has left the test early, so the code page
    // override can't reach the next test's pages; APageIsInTheSystemsAnsiCodePage ends with 932
    // still set.
    void TearDown() override {
        SetSystemAnsiCodePage(0);
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        frame_.reset();
    }

    // Each call takes the next untitled number, so the first source in a frame is Untitled1.bas.
    HWND NewSource(const std::string& text) {
        HWND document = CreateEditorChild("Untitled" + std::to_string(Application->NextUntitledNumber()) + ".bas");
        ShowWindow(document, SW_SHOW);
        DrainMessages();
        SciSetText(Application->GetActiveEditor(), text);
        return document;
    }
    std::wstring ActiveCaption() const {
        wchar_t caption[MAX_PATH] = {};
        GetWindowTextW(frame_->ActiveDocument(), caption, MAX_PATH);
        return caption;
    }

    std::unique_ptr<EditorFrame> frame_;
};

TEST_F(XhtmlExport, ExportCommandMakesANewUntitledDocumentHoldingThePage) {
    NewSource("print x ' note\r\n");
    // Taken before the command is sent, because afterwards the active document is the new page and
    // no longer the source.
    std::string page = ExportDocumentToXhtml(0, 0);
    // The source has "print" in lower case; the capitals show that the keyword list from SetUp was
    // used.
    ASSERT_NE(page.find("PRINT</span>"), std::string::npos);
    ASSERT_EQ(frame_->DocumentWindows(), 1);

    SendMessageW(frame_->window, WM_COMMAND, IDM_EDIT_EXPORT_XHTML, 0);
    DrainMessages();
    EXPECT_EQ(frame_->DocumentWindows(), 2);
    std::wstring caption = ActiveCaption();
    EXPECT_EQ(caption.substr(caption.size() - 5), L".html") << caption.c_str();
    EXPECT_EQ(SciGetTextBytes(Application->GetActiveEditor()), page);
    EXPECT_NE(page.find("<title>Untitled1.bas</title>"), std::string::npos);
}

TEST_F(XhtmlExport, PrintExportsOnlyTheSelectionWhenThereIsOne) {
    NewSource("dim first\r\ndim second\r\n");
    HWND editor = Application->GetActiveEditor();
    // "dim first" and its line end take 9 + 2 = 11 bytes, so the second line starts at 11 and its
    // 10 characters end at 21.
    SciSetSel(editor, 11, 21);  // "dim second"
    std::string selected = ExportDocumentToXhtml(0, 1);
    EXPECT_NE(selected.find("second"), std::string::npos);
    EXPECT_EQ(selected.find("first"), std::string::npos);
    // An empty selection counts as none, so the whole text is exported.
    SciSetSel(editor, 0, 0);
    std::string whole = ExportDocumentToXhtml(0, 1);
    EXPECT_NE(whole.find("first"), std::string::npos);
    EXPECT_NE(whole.find("second"), std::string::npos);
    EXPECT_EQ(frame_->DocumentWindows(), 1);  // printing makes no document
}

TEST_F(XhtmlExport, NothingToExportGivesNoPageAndNoDocument) {
    // The first call finds no document at all, the second an empty one.
    EXPECT_EQ(ExportDocumentToXhtml(1, 0), "");
    NewSource("");
    EXPECT_EQ(ExportDocumentToXhtml(1, 0), "");
    EXPECT_EQ(frame_->DocumentWindows(), 1);
}

// No room for the page, or in the new document for it: the export's write error with the page's
// name and no new document; printing makes no page and names the document. The source stays as
// it was, and with room the same export goes through.
TEST_F(XhtmlExport, NoRoomForThePageIsTheWriteErrorAndMakesNoDocument) {
    // UseNumberedTexts replaces the global texts; the copy is put back at the end.
    const std::vector<std::string> texts = UiText;
    UseNumberedTexts();
    HWND source = NewSource("print x\r\n");
    HWND editor = Application->GetActiveEditor();
    BoxAnswers boxes;
    // A refused export has already used up its number: the source is 1, the first attempt 2 and
    // the second 3. Printing takes no number and names the source.
    struct Row { int command; int step; std::wstring text; } rows[] = {
        {IDM_EDIT_EXPORT_XHTML, 1, L"T2 8T255\r\nUntitled2.html"},
        {IDM_EDIT_EXPORT_XHTML, 2, L"T2 8T255\r\nUntitled3.html"},
        {IDM_FILE_PRINT, 1, L"T2 8\r\nUntitled1.bas"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        boxes.asked.clear();
        RefuseRoomAtStep(row.step);
        SendMessageW(frame_->window, WM_COMMAND, row.command, 0);
        DrainMessages();
        // Lifted before the checks, so that reading the editor's text has room and a failed ASSERT
        // doesn't leave the refusal on.
        RefuseRoomAtStep(0);
        ASSERT_EQ(boxes.asked.size(), 1u);
        EXPECT_EQ(boxes.asked[0].text, row.text);
        EXPECT_EQ(boxes.asked[0].style, UINT(MB_ICONERROR));
        EXPECT_EQ(frame_->DocumentWindows(), 1);
        EXPECT_EQ(frame_->ActiveDocument(), source);
        EXPECT_EQ(SciGetTextBytes(editor), "print x\r\n");
        // Scintilla holds an error status until it is cleared, so 0 means the refusal left none on
        // the source editor.
        EXPECT_EQ(SendMessageW(editor, SCI_GETSTATUS, 0, 0), 0);
    }
    boxes.asked.clear();
    SendMessageW(frame_->window, WM_COMMAND, IDM_EDIT_EXPORT_XHTML, 0);
    DrainMessages();
    EXPECT_TRUE(boxes.asked.empty());
    EXPECT_EQ(frame_->DocumentWindows(), 2);
    EXPECT_NE(SciGetTextBytes(Application->GetActiveEditor()).find("PRINT</span>"), std::string::npos);
    UiText = texts;
}

TEST_F(XhtmlExport, UnicodeDocumentsGiveAUtf8Page) {
    Application->SetUnicodeEnabled(1);
    // The literal is split before the "e", which would otherwise be read as one more hex digit of
    // \x9F.
    NewSource("s = \"Gr\xC3\xBC\xC3\x9F" "e\"");
    std::string page = ExportDocumentToXhtml(0, 0);
    EXPECT_EQ(page.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_NE(page.find("\"Gr\xC3\xBC\xC3\x9F" "e\""), std::string::npos);
    Application->SetUnicodeEnabled(0);
    NewSource("x");
    page = ExportDocumentToXhtml(0, 0);
    // No override is set here, so this needs a system whose ANSI code page is 1252.
    EXPECT_EQ(page.rfind("<?xml version=\"1.0\" encoding=\"windows-1252\"?>", 0), 0u);
}

// A Cyrillic and a Japanese system, through the seam: the page names their code page, keeps the
// document's letters and gives the title in the same code page.
TEST_F(XhtmlExport, APageIsInTheSystemsAnsiCodePage) {
    struct Case {
        unsigned codePage;
        std::string charset;
        std::string text;
        std::wstring caption;
        std::string title;
    };
    // Windows-1252 leaves the five bytes of the Cyrillic text undefined, so a page made for it
    // would lose them. The Japanese title's trail byte 0x5C is a backslash.
    const Case cases[] = {
        {1251, "windows-1251", "s = \"\x81\x8D\x8F\x90\x9D\"", L"\u0422\u0435\u0441\u0442.bas",
         "\xD2\xE5\xF1\xF2.bas"},
        {932, "Shift_JIS", "s = \"\x83\x41\x95\x5C\"", L"\u8868.bas", "\x95\x5C.bas"},
    };
    for (const Case& c : cases) {
        SetSystemAnsiCodePage(c.codePage);
        SetWindowTextW(NewSource(c.text), c.caption.c_str());
        std::string page = ExportDocumentToXhtml(0, 0);
        EXPECT_EQ(page.rfind("<?xml version=\"1.0\" encoding=\"" + c.charset + "\"?>", 0), 0u) << c.codePage;
        EXPECT_NE(page.find("charset=" + c.charset + "\" />"), std::string::npos) << c.codePage;
        // substr(4) drops "s = " and keeps the quoted string, which the page wraps in a span of
        // its own; the whole line would not be found in one piece.
        EXPECT_NE(page.find(c.text.substr(4)), std::string::npos) << c.codePage;
        EXPECT_NE(page.find("<title>" + c.title + "</title>"), std::string::npos) << c.codePage;
    }
}

}  // namespace
