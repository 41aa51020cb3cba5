// Opening documents into real document windows: exact bytes, the UTF-16 conversion, the trim,
// reloading an open document, include files, dropped files and the Open dialog.
#include "shell/documents/open_document.h"

#include "shell/documents/save_document.h"
#include "testing/document_fixture.h"
#include "testing/dropped_files.h"
#include "framework/room_seam.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "third_party/scite-src/lexilla/include/SciLexer.h"
#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <commdlg.h>

using namespace std::string_literals;

TEST_F(DocumentTest, OpensFilesByteForByte) {
    // The s suffix keeps the NUL bytes inside a literal; without it the string would end at the
    // first one. The late.bas literal is split after \xFE because a hex escape takes in the hex
    // digits that follow, and c is one.
    struct Case { const wchar_t* name; std::string bytes; } cases[] = {
        {L"zeros.bas", "a\0b\0\0c\r\n"s},
        {L"cr.bas", "one\rtwo\r\rthree"},
        {L"lf.bas", "one\ntwo\n"},
        {L"long.bas", std::string(200000, 'x') + "\r\nend"},
        {L"empty.bas", ""},
        {L"mark.bas", "\xFF"},                 // one byte: not UTF-16
        {L"late.bas", "ab\xFF\xFE" "c\0"s},    // FF FE not at the start: raw
        {L"utf8.bas", "\xEF\xBB\xBF" "x"},     // UTF-8 keeps its mark
    };
    // The documents stay open from case to case, so the document count grows by one with each
    // file.
    for (const Case& c : cases) {
        WriteBytes(Path(c.name), c.bytes);
        HWND doc = OpenDocumentFile(Path(c.name));
        ASSERT_NE(doc, nullptr) << c.name;
        EXPECT_EQ(TextOf(doc), c.bytes) << c.name;
        // Loading must not count as an edit. An undo step left here would let the first Undo empty
        // the document, and a modified flag would bring up the reload question for a file nobody
        // has touched.
        EXPECT_FALSE(SciGetModify(EditorOf(doc))) << c.name;
        EXPECT_FALSE(SciCanUndo(EditorOf(doc))) << c.name;
        EXPECT_EQ(GetDocumentStamp(doc), GetFileTimeStamp(Path(c.name))) << c.name;
        // List positions start at 1 and a new document goes to the end, so the position of the
        // file just opened equals the number of open documents: 1 after zeros.bas, 2 after cr.bas.
        EXPECT_EQ(Application->GetOpenDocumentsList().Find(Path(c.name)), DocumentCount()) << c.name;
    }
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(DocumentTest, ConvertsUtf16WithTheMark) {
    // Twenty bytes: two for the mark, then nine code units. The eighth unit is a NUL, which must
    // become one zero byte within the text and not end it, so that the z after it survives.
    WriteBytes(Path(L"wide.bas"), "\xFF\xFE" "P\0r\0i\0n\0t\0\r\0\n\0" "\0\0" "z\0"s);
    HWND doc = OpenDocumentFile(Path(L"wide.bas"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(TextOf(doc), "Print\r\n\0z"s);

    // The mark with no units after it is still UTF-16: the text is empty and the two mark bytes do
    // not show up in it, unlike the single FF of mark.bas, which is kept as raw text.
    WriteBytes(Path(L"markonly.bas"), "\xFF\xFE");
    doc = OpenDocumentFile(Path(L"markonly.bas"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(TextOf(doc), "");
}

// With Unicode on the editor holds UTF-8: a UTF-16 file keeps characters that no ANSI code page
// has, on screen and in the file written by the next save (UTF-8, without a byte-order mark).
TEST_F(DocumentTest, Utf16KeepsEveryCharacterWhenTheEditorHoldsUnicode) {
    Application->SetUnicodeEnabled(1);
    // Greek, Cyrillic, CJK and a character beyond the 16-bit range: none of them is in Windows-1252.
    const std::wstring units = L"Print \"\u03A9\u03BC\u03AD\u03B3\u03B1 \u0416 \u6F22\u5B57 \U0001F600\"\r\n";
    const std::string utf8 = "Print \"\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 \xD0\x96 \xE6\xBC\xA2\xE5\xAD\x97 "
                             "\xF0\x9F\x98\x80\"\r\n";
    std::string utf16 = "\xFF\xFE";
    // Each unit is written low byte first, so U+03A9 becomes A9 03. The character beyond 16 bits
    // is two units in a Windows wchar_t and takes four bytes here; the editor must then hold it as
    // the one sequence F0 9F 98 80.
    for (wchar_t u : units)
        utf16 += {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    WriteBytes(Path(L"greek.bas"), utf16);

    HWND doc = OpenDocumentFile(Path(L"greek.bas"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(SendMessageW(EditorOf(doc), SCI_GETCODEPAGE, 0, 0), SC_CP_UTF8);
    EXPECT_EQ(TextOf(doc), utf8);
    // With 0 as the last argument the document is saved under its own name, and -1 is the result
    // of a save that went through. From here the file on disk is UTF-8, so the reload below needs
    // UTF-16 written to it again.
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), -1);
    EXPECT_EQ(ReadBytes(Path(L"greek.bas")), utf8);

    // Reloading an open document converts the same way.
    WriteBytes(Path(L"greek.bas"), utf16 + "'\0"s);
    // A reload makes no window and returns null, so the text is checked through the handle kept
    // from the first open. The one added unit, an apostrophe, shows that the file was really read
    // again.
    EXPECT_EQ(OpenDocumentFile(Path(L"greek.bas")), nullptr);
    EXPECT_EQ(TextOf(doc), utf8 + "'");
    EXPECT_TRUE(boxes_.asked.empty());
}

// Builds the bytes of a UTF-16 file from code units: the mark FF FE, then each unit with its low
// byte first, so 0x4E2D is written as 2D 4E.
std::string Utf16File(const std::wstring& units) {
    std::string bytes = "\xFF\xFE";
    for (wchar_t u : units)
        bytes += {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    return bytes;
}

// In the ANSI code page a UTF-16 file can lose characters ("?" or a look-alike in their place):
// the user is told as it opens, and at each reload, naming the file, before anything can be saved
// over it. A file whose characters all convert opens without a word.
TEST_F(DocumentTest, Utf16ThatTheAnsiCodePageCannotHoldIsToldAtOpenNamingTheFile) {
    // The expected results need an ANSI code page like Windows-1252. It holds the accented e of
    // cafe.bas, but has no Chinese characters and no omega, for which it puts the look-alike O.
    // Both kinds of loss must be told.
    const struct {
        const wchar_t* name;
        std::wstring units;
        bool told;
    } cases[] = {
        {L"chinese.bas", L"Print \"\u4E2D\u6587\"\r\n", true},
        {L"omega.bas", L"' \u03A9\r\n", true},
        {L"cafe.bas", L"Print \"caf\u00E9\"\r\n", false},
    };
    for (const auto& c : cases) {
        // Narrows the name unit by unit, which gives the right text only because these names are
        // plain ASCII.
        SCOPED_TRACE(std::string(c.name, c.name + wcslen(c.name)));
        boxes_.asked.clear();
        const std::wstring path = Path(c.name);
        WriteBytes(path, Utf16File(c.units));
        for (int time = 0; time < 2; ++time) {  // opened, then reloaded
            // Counting from here checks each pass by itself: for chinese.bas the total goes from 0
            // to 1 at the open and from 1 to 2 at the reload, while for cafe.bas it stays 0.
            const size_t before = boxes_.asked.size();
            HWND doc = OpenDocumentFile(path);
            EXPECT_EQ(doc != nullptr, time == 0);
            // The reload returns null, so the document is looked up by its path in both passes.
            // The converted text is loaded even when characters were lost; the message does not
            // stop the open.
            EXPECT_EQ(TextOf(FindOpenDocument(path)), WideToAnsi(c.units));
            ASSERT_EQ(boxes_.asked.size(), before + (c.told ? 1 : 0));
            if (c.told) {
                EXPECT_EQ(boxes_.asked.back().text, path + L"\r\nT510");
                EXPECT_EQ(boxes_.asked.back().style, static_cast<UINT>(MB_ICONEXCLAMATION));
                EXPECT_EQ(boxes_.asked.back().owner, FindOpenDocument(path));
            }
        }
    }
}

// The lexer that a Save As to a name of no group kept (with its keywords and properties) stays
// through a reload, which reads the file again into the document's window.
TEST_F(DocumentTest, AReloadKeepsTheLexerThatASaveAsToAnotherExtensionKept) {
    // The VB lexer lowers a word before it looks it up, so the list holds print in lower case. The
    // word Print at the start of a.bas then shows by its style whether the keywords outlived the
    // reload.
    Application->SetKeywordList("print");
    const struct {
        const wchar_t* name;
        const char* text;
        int lexer;
        const char* key;  // a property the set-up of the first name gives
        int keywordStyle;
    } cases[] = {
        {L"a.bas", "Print 1\r\n", SCLEX_VB, "fold", SCE_B_KEYWORD},
        {L"b.xml", "<a>\r\n</a>\r\n", SCLEX_HTML, "fold.compact", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + wcslen(c.name)));
        WriteBytes(Path(c.name), c.text);
        HWND doc = OpenDocumentFile(Path(c.name));
        ASSERT_NE(doc, nullptr);
        HWND editor = EditorOf(doc);
        // Adding .txt to the full name, as in a.bas.txt, gives an extension of no group. Had the
        // reload chosen the set-up afresh from the new name, the lexer and the property checked
        // below would not be those of the first name.
        const std::wstring renamed = Path(std::wstring(c.name) + L".txt");
        chosen_ = {renamed};
        // The last argument 1 makes this a Save As, which takes its name from chosen_. The window
        // title must follow, since the reload below finds the document by its new path.
        ASSERT_EQ(SaveDocument(frameWindow_, editor, 1), -1);
        ASSERT_EQ(GetWindowTextString(doc), renamed);
        const std::string value = SciGetProperty(editor, c.key);
        ASSERT_EQ(SendMessageW(editor, SCI_GETLEXER, 0, 0), c.lexer);
        // Without this check the comparison after the reload would prove nothing: a property that
        // was never set reads as an empty string both times and would still be equal.
        ASSERT_NE(value, "");

        // The extra line end makes the file differ from the text in the editor, so the text check
        // shows that the reload took place and did not just leave the window alone.
        WriteBytes(renamed, std::string(c.text) + "\r\n");
        EXPECT_EQ(OpenDocumentFile(renamed), nullptr);
        EXPECT_EQ(TextOf(doc), std::string(c.text) + "\r\n");
        EXPECT_EQ(SendMessageW(editor, SCI_GETLEXER, 0, 0), c.lexer);
        EXPECT_EQ(SciGetProperty(editor, c.key), value);
        EXPECT_EQ(SciGetProperty(editor, "fold.html"), "");  // given to .html and .htm only
        if (c.keywordStyle >= 0) {
            // The editing component styles text only when it is needed, for instance to paint it.
            // Styling the whole text now gives the byte at position 0 its style before it is read.
            SendMessageW(editor, SCI_COLOURISE, 0, -1);
            EXPECT_EQ(SendMessageW(editor, SCI_GETSTYLEAT, 0, 0), c.keywordStyle);
        }
    }
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(DocumentTest, TrimsTrailingBlanksOnlyWhenTheSettingIsOn) {
    // One sample with four kinds of line end: CR LF, CR alone, LF alone and none. With the setting
    // on, blanks go after a and b but stay after c and last, since only a run that stands before a
    // CR is cut.
    const std::string bytes = "a \t \r\nb\t\rc  \nlast  ";
    WriteBytes(Path(L"off.bas"), bytes);
    EXPECT_EQ(TextOf(OpenDocumentFile(Path(L"off.bas"))), bytes);

    Application->SetTrimTrailingBlanks(1);
    WriteBytes(Path(L"on.bas"), bytes);
    EXPECT_EQ(TextOf(OpenDocumentFile(Path(L"on.bas"))), "a\r\nb\rc  \nlast  ");
    EXPECT_EQ(ReadBytes(Path(L"on.bas")), bytes);  // the file itself is not touched
}

TEST_F(DocumentTest, ReopeningAnUnmodifiedDocumentReloadsItSilently) {
    WriteBytes(Path(L"prog.bas"), "old");
    HWND doc = OpenDocumentFile(Path(L"prog.bas"));
    ASSERT_NE(doc, nullptr);
    // A second document is opened to put prog.bas in the background. Only then does the check of
    // the active window show that the reload brought its document to the front.
    WriteBytes(Path(L"other.bas"), "other");
    ASSERT_NE(OpenDocumentFile(Path(L"other.bas")), nullptr);

    WriteBytes(Path(L"prog.bas"), "new\0text"s);
    std::wstring otherCase = folder_ + L"\\PROG.BAS";
    EXPECT_EQ(OpenDocumentFile(otherCase), nullptr);  // letter case aside, the same document
    EXPECT_EQ(MdiGetActive(client_), doc);
    EXPECT_EQ(TextOf(doc), "new\0text"s);
    EXPECT_FALSE(SciGetModify(EditorOf(doc)));
    EXPECT_EQ(DocumentCount(), 2);
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(DocumentTest, ReopeningAModifiedDocumentAsksFirst) {
    WriteBytes(Path(L"prog.bas"), "disk 1");
    HWND doc = OpenDocumentFile(Path(L"prog.bas"));
    ASSERT_NE(doc, nullptr);
    HWND editor = EditorOf(doc);
    // The text goes in at the caret, which stands at the start after an open, hence "edit disk 1"
    // below. It also sets the modified flag, without which the reload would ask nothing.
    SciAddText(editor, "edit ");
    // Taken before the file is written again, so it belongs to "disk 1". After a No the document
    // must keep it, because its text still comes from that reading of the file; after a Yes it
    // must match the file again.
    unsigned stamp = GetDocumentStamp(doc);
    WriteBytes(Path(L"prog.bas"), "disk 2");

    boxes_.answers = {IDNO};
    EXPECT_EQ(OpenDocumentFile(Path(L"prog.bas")), nullptr);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"T246\r\nT247");
    EXPECT_EQ(boxes_.asked[0].style, UINT(MB_YESNO | MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes_.asked[0].caption, L"T248");
    EXPECT_EQ(TextOf(doc), "edit disk 1");
    EXPECT_TRUE(SciGetModify(editor));
    EXPECT_EQ(GetDocumentStamp(doc), stamp);

    boxes_.answers = {IDYES};
    EXPECT_EQ(OpenDocumentFile(Path(L"prog.bas")), nullptr);
    EXPECT_EQ(boxes_.asked.size(), 2u);
    EXPECT_EQ(TextOf(doc), "disk 2");
    EXPECT_FALSE(SciGetModify(editor));
    EXPECT_EQ(GetDocumentStamp(doc), GetFileTimeStamp(Path(L"prog.bas")));
}

TEST_F(DocumentTest, ReloadingAVanishedFileKeepsTheTextAndMakesNoFile) {
    WriteBytes(Path(L"gone.bas"), "the only copy");
    HWND doc = OpenDocumentFile(Path(L"gone.bas"));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(DeleteFileW(Path(L"gone.bas").c_str()));

    EXPECT_EQ(OpenDocumentFile(Path(L"gone.bas")), nullptr);
    EXPECT_EQ(TextOf(doc), "the only copy");
    // Opening an unknown name makes an empty file, as the next test shows. A reload must not go
    // that way, or an empty file would take the place of the lost one while the editor holds the
    // only copy.
    EXPECT_FALSE(FileThere(Path(L"gone.bas")));
    ASSERT_EQ(boxes_.asked.size(), 1u);
    // UI texts appear here as T and their number. The message is text 2, a space, the Windows
    // error code, text 245 and the path on a new line; code 2 means that the file was not found.
    EXPECT_EQ(boxes_.asked[0].text, L"T2 2T245\r\n" + Path(L"gone.bas"));
    EXPECT_EQ(boxes_.asked[0].style, UINT(MB_ICONERROR | MB_TASKMODAL));
}

TEST_F(DocumentTest, ANewNameOpensAsAnEmptyFileButAMissingFolderFails) {
    HWND doc = OpenDocumentFile(Path(L"new.bas"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(TextOf(doc), "");
    EXPECT_EQ(ReadBytes(Path(L"new.bas")), "");

    EXPECT_EQ(OpenDocumentFile(Path(L"nofolder\\x.bas")), nullptr);
    EXPECT_EQ(DocumentCount(), 1);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning of the message alone. Code 3 is the Windows error for a path that was not found.
    EXPECT_EQ(boxes_.asked[0].text.rfind(L"T2 3T245\r\n", 0), 0u) << boxes_.asked[0].text;
    EXPECT_EQ(OpenDocumentFile(L""), nullptr);
}

TEST_F(DocumentTest, ANameTheAnsiCodePageCannotHoldIsRefusedAndNoOtherFileIsMade) {
    const std::wstring omega = Path(L"\u03A9mega.bas");  // windows-1252 would make it "Omega"
    WriteBytes(omega, "x = 1");
    EXPECT_EQ(OpenDocumentFile(omega), nullptr);
    // The first name belongs to an existing file, this one to none. Here a conversion to the
    // look-alike letter would create newO.bas, so neither that name nor the real one may exist
    // afterwards.
    EXPECT_EQ(OpenDocumentFile(Path(L"new\u03A9.bas")), nullptr);
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_FALSE(FileThere(Path(L"new\u03A9.bas")));
    EXPECT_FALSE(FileThere(Path(L"newO.bas")));
    EXPECT_EQ(ReadBytes(omega), "x = 1");
    ASSERT_EQ(boxes_.asked.size(), 2u);
    EXPECT_EQ(boxes_.asked[0].text, L"T2 123T245\r\n" + omega);
}

// 2 GB less a byte: within what the editor counts, beyond what a 32-bit process can hold.
TEST_F(DocumentTest, AFileTooLargeForMemoryIsReportedNotACrash) {
    HANDLE file = CreateFileW(Path(L"huge.bas").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size;
    size.QuadPart = 0x7FFFFFFF;
    // Moving the file pointer and setting the end of file there gives the file its size without
    // writing two gigabytes of data.
    ASSERT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file));
    // The handle was opened with share mode 0 and must be closed first; otherwise the open would
    // fail with sharing error 32 instead of running out of memory, which is error 8.
    CloseHandle(file);
    EXPECT_EQ(OpenDocumentFile(Path(L"huge.bas")), nullptr);
    EXPECT_EQ(DocumentCount(), 0);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"T2 8T245\r\n" + Path(L"huge.bas"));
    DeleteFileW(Path(L"huge.bas").c_str());
}

// Each step that makes room for a file's text finds none in turn: the read, the UTF-16
// conversion, the trim and the editing component's document (for an insertion: the read and the
// component). The path ends in its read error with the file's name; a new document is closed
// again, a reload keeps its text, and the document with an unsaved edit stays as it was. With
// room, the same path then takes the whole file.
TEST_F(DocumentTest, NoRoomAtAnyStepIsTheReadErrorAndNoDocumentHoldsLessThanTheFile) {
    Application->SetTrimTrailingBlanks(1);
    // The mark and the blank before CR LF, together with the trim setting, make a file that passes
    // through all four steps. Without the mark there would be no conversion to refuse, and with
    // the setting off no trim.
    const std::string wide = "\xFF\xFE" "P\0r\0i\0n\0t\0 \0\r\0\n\0"s;  // "Print \r\n"
    WriteBytes(Path(L"edited.bas"), "Print 1\r\n");
    HWND edited = OpenDocumentFile(Path(L"edited.bas"));
    ASSERT_NE(edited, nullptr);
    SciAddText(EditorOf(edited), "' unsaved ");
    const std::string editedText = TextOf(edited);
    WriteBytes(Path(L"reload.bas"), "old text\r\n");
    HWND reloaded = OpenDocumentFile(Path(L"reload.bas"));
    ASSERT_NE(reloaded, nullptr);

    enum class Way { Open, Reload, Insert };
    // An insertion has two steps because it takes the bytes as stored, with neither conversion nor
    // trim.
    struct Row { Way way; int steps; } rows[] = {{Way::Open, 4}, {Way::Reload, 4}, {Way::Insert, 2}};
    for (const Row& row : rows) {
        for (int step = 1; step <= row.steps; ++step) {
            SCOPED_TRACE("way " + std::to_string(static_cast<int>(row.way)) + ", step " + std::to_string(step));
            boxes_.asked.clear();
            std::wstring path = Path(L"new.bas");
            std::wstring error = L"T2 8T245\r\n";
            if (row.way == Way::Reload) {
                path = Path(L"reload.bas");
                // The document still holds "old text" without edits after each refused pass, so
                // the next reload again starts without a question and the single box counted below
                // is the error.
                WriteBytes(path, wide);
            } else {
                DeleteFileW(path.c_str());
                WriteBytes(path, wide);
            }
            RefuseRoomAtStep(step);
            if (row.way == Way::Insert) {
                // The insertion goes into the active document, so the edited one is brought to the
                // front first.
                MdiActivate(client_, edited);
                chosen_ = {path};
                InsertFileAtCaret(frameWindow_);
                error = L"T2 8T262\r\n";
            } else {
                EXPECT_EQ(OpenDocumentFile(path), nullptr);
            }
            // Step 0 ends the refusing, so that nothing in the checks or in the next pass meets a
            // refusal left over from this one.
            RefuseRoomAtStep(0);
            ASSERT_EQ(boxes_.asked.size(), 1u);
            EXPECT_EQ(boxes_.asked[0].text, error + path);
            // Only edited.bas and reload.bas may remain: a new document whose text found no room
            // must not stay behind as an empty window.
            EXPECT_EQ(DocumentCount(), 2);
            EXPECT_EQ(FindOpenDocument(Path(L"new.bas")), nullptr);
            EXPECT_EQ(TextOf(reloaded), "old text\r\n");
            EXPECT_FALSE(SciGetModify(EditorOf(reloaded)));
            EXPECT_EQ(TextOf(edited), editedText);
            EXPECT_TRUE(SciGetModify(EditorOf(edited)));
            EXPECT_TRUE(SciCanUndo(EditorOf(edited)));
            // The editing component keeps an error status until it is cleared, so a 0 shows that
            // the refusal left none behind in either document.
            EXPECT_EQ(SendMessageW(EditorOf(edited), SCI_GETSTATUS, 0, 0), 0);
            EXPECT_EQ(SendMessageW(EditorOf(reloaded), SCI_GETSTATUS, 0, 0), 0);
        }
    }

    // With room every way takes the whole file, and the reloaded document is set up as before.
    boxes_.asked.clear();
    HWND opened = OpenDocumentFile(Path(L"new.bas"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(TextOf(opened), "Print\r\n");
    EXPECT_EQ(OpenDocumentFile(Path(L"reload.bas")), nullptr);
    EXPECT_EQ(TextOf(reloaded), "Print\r\n");
    EXPECT_FALSE(SciGetModify(EditorOf(reloaded)));
    EXPECT_FALSE(SciCanUndo(EditorOf(reloaded)));
    EXPECT_EQ(SendMessageW(EditorOf(reloaded), SCI_GETLEXER, 0, 0),
              SendMessageW(EditorOf(opened), SCI_GETLEXER, 0, 0));
    // Two documents without a lexer would also pass the comparison above, so the value itself must
    // not be 0.
    EXPECT_NE(SendMessageW(EditorOf(reloaded), SCI_GETLEXER, 0, 0), 0);
    MdiActivate(client_, edited);
    SciGotoPos(EditorOf(edited), 0);
    chosen_ = {Path(L"new.bas")};
    InsertFileAtCaret(frameWindow_);
    // With the caret at 0 the file lands in front of the text. Its mark, its zero bytes and the
    // blank before CR LF are all there, although the trim setting is on.
    EXPECT_EQ(TextOf(edited), wide + editedText);
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(DocumentTest, AFileHeldOpenByAnotherProgramIsReported) {
    WriteBytes(Path(L"held.bas"), "x");
    // Share mode 0 makes any other open of the file fail with Windows error 32 until this handle
    // is closed, even one that only wants to read.
    HANDLE held = CreateFileW(Path(L"held.bas").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpenDocumentFile(Path(L"held.bas")), nullptr);
    CloseHandle(held);
    EXPECT_EQ(DocumentCount(), 0);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text.rfind(L"T2 32T245", 0), 0u) << boxes_.asked[0].text;
}

TEST_F(DocumentTest, IncludeFilesBesideTheSourceThenAlongTheCompileModesFolders) {
    for (const wchar_t* sub : {L"src", L"inc1", L"inc2", L"inc3"})
        CreateDirectoryW(Path(sub).c_str(), nullptr);
    WriteBytes(Path(L"src\\main.bas"), "#include \"lib.bi\"");
    WriteBytes(Path(L"inc2\\lib.bi"), "in inc2");
    WriteBytes(Path(L"inc3\\mode3.bi"), "in inc3");
    WriteBytes(Path(L"src\\near.bi"), "beside");
    WriteBytes(Path(L"inc1\\near.bi"), "far");
    HWND main = OpenDocumentFile(Path(L"src\\main.bas"));
    ASSERT_NE(main, nullptr);

    Application->SetSelectedHeaders(1);
    // The folders are separated by a semicolon and tried in order. lib.bi is neither beside
    // main.bas nor in inc1, so it is found in inc2; near.bi is both in src and in inc1, and the
    // one beside the source wins.
    Application->SetZELIncPath1(WideToAnsi(Path(L"inc1") + L";" + Path(L"inc2")));
    OpenIncludeFile(main, "lib.bi");
    EXPECT_NE(FindOpenDocument(Path(L"inc2\\lib.bi")), nullptr);
    OpenIncludeFile(main, "near.bi");
    EXPECT_NE(FindOpenDocument(Path(L"src\\near.bi")), nullptr);
    EXPECT_EQ(FindOpenDocument(Path(L"inc1\\near.bi")), nullptr);

    Application->SetSelectedHeaders(3);
    Application->SetQorIncPath1(WideToAnsi(Path(L"inc3")));
    OpenIncludeFile(main, "mode3.bi");
    EXPECT_NE(FindOpenDocument(Path(L"inc3\\mode3.bi")), nullptr);
    OpenIncludeFile(main, "lib.bi");  // mode 3 does not search inc2: the last path tried is named
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, Path(L"inc3\\lib.bi") + L"\r\n\r\nT264");
    EXPECT_EQ(boxes_.asked[0].caption, L"T265");

    OpenIncludeFile(main, WideToAnsi(Path(L"inc1\\near.bi")));  // a path is used as given
    EXPECT_NE(FindOpenDocument(Path(L"inc1\\near.bi")), nullptr);
    OpenIncludeFile(main, WideToAnsi(Path(L"inc1\\none.bi")));
    ASSERT_EQ(boxes_.asked.size(), 2u);
    EXPECT_EQ(boxes_.asked[1].text, Path(L"inc1\\none.bi") + L"\r\n\r\nT264");
    // Five documents: main.bas, lib.bi from inc2, near.bi from src, mode3.bi from inc3 and near.bi
    // from inc1. The two failed searches opened nothing.
    EXPECT_EQ(DocumentCount(), 5);
}

TEST_F(DocumentTest, DroppedFoldersAreSkippedAndFilesKeepTheirOrder) {
    WriteBytes(Path(L"b.bas"), "b");
    WriteBytes(Path(L"a.bas"), "a");
    CreateDirectoryW(Path(L"folder").c_str(), nullptr);
    // Windows limits a single name to 255 characters, so the length is shared between a folder and
    // a file of about 150 each.
    std::wstring deep = Path(std::wstring(150, 'd'));  // the whole name is longer than 260
    CreateDirectoryW(deep.c_str(), nullptr);
    std::wstring longName = deep + L"\\" + std::wstring(150, 'n') + L".bas";
    WriteBytes(longName, "long");
    ASSERT_GT(longName.size(), 260u);
    // b.bas is dropped before a.bas, so a result sorted by name would fail the comparison.
    std::vector<std::wstring> files =
        CollectDroppedFiles(MakeDrop({Path(L"b.bas"), Path(L"folder"), Path(L"a.bas"), longName}));
    EXPECT_EQ(files, (std::vector<std::wstring>{Path(L"b.bas"), Path(L"a.bas"), longName}));
}

TEST_F(DocumentTest, OpenDialogOpensEachFileOfAMultipleSelection) {
    WriteBytes(Path(L"one.bas"), "1");
    WriteBytes(Path(L"two.bi"), "2");
    // The form in which the Open dialog returns several files: the folder, then the bare names,
    // each ended by a NUL. The s suffix keeps these NULs in the string.
    chosen_ = {folder_ + L"\0one.bas\0two.bi\0"s};
    HWND last = OpenFilesDialog(frameWindow_);
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_FALSE(dialogs_[0].save);
    EXPECT_EQ(dialogs_[0].fileName, L"*.BAS;*.INC;*.BI");
    EXPECT_EQ(dialogs_[0].flags, DWORD(OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT));
    EXPECT_EQ(dialogs_[0].filter, L"T233T234T235T236T237T238T239T240T241T242T243T244T225");
    EXPECT_EQ(last, FindOpenDocument(Path(L"two.bi")));
    EXPECT_NE(FindOpenDocument(Path(L"one.bas")), nullptr);
    EXPECT_EQ(Application->GetOpenDocumentsList().Get(1), Path(L"one.bas"));

    // The first call used up the answer in chosen_, and with none left the dialog acts as if the
    // user had cancelled it.
    EXPECT_EQ(OpenFilesDialog(frameWindow_), nullptr);  // cancelled
    EXPECT_EQ(DocumentCount(), 2);
}

TEST_F(DocumentTest, InsertingAFilePutsItsBytesAtTheCaret) {
    WriteBytes(Path(L"host.bas"), "[]");
    HWND doc = OpenDocumentFile(Path(L"host.bas"));
    ASSERT_NE(doc, nullptr);
    SciGotoPos(EditorOf(doc), 1);
    WriteBytes(Path(L"part.bi"), "\xFF\xFE" "a\0 \r\n"s);  // inserted as stored: no conversion
    chosen_ = {Path(L"part.bi")};
    InsertFileAtCaret(frameWindow_);
    EXPECT_EQ(TextOf(doc), "[\xFF\xFE" "a\0 \r\n]"s);
    EXPECT_EQ(dialogs_.at(0).filter, L"T233T234T235T234T233T225");

    // The replaced dialog does not check that the file exists, so the missing name reaches the
    // read, which fails with error 2. Text 262 marks a failed insertion where a failed open has
    // text 245.
    chosen_ = {Path(L"missing.bi")};
    InsertFileAtCaret(frameWindow_);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"T2 2T262\r\n" + Path(L"missing.bi"));
    EXPECT_EQ(boxes_.asked[0].caption, L"T263");
}
