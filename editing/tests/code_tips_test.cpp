// The procedure combo, code tips, word completion and keyboard macros on real documents, with
// databases made by trmtool. The combo's notices take the frame's own route; typing goes to the
// real control, so the code tip follows Scintilla's own character notice.
#include "editing/tests/editing_fixture.h"

#include "app/command_ids.h"
#include "editing/keyboard_macros.h"
#include "editing/procedure_combo.h"
#include "framework/control_wrappers.h"
#include "framework/text_convert.h"

#include <map>
#include <string>

namespace {

constexpr UINT kSciCallTipActive = 2202;
constexpr UINT kSciCallTipPosStart = 2203;
constexpr UINT kSciAutoCActive = 2102;
constexpr UINT kSciGetFirstVisibleLine = 2152;

const std::string kProcedures =
    "CLASS Stack\r\n"                          // 0
    "\tINTERFACE IStack\r\n"                   // 1
    "\t\tPROPERTY GET Count() AS LONG\r\n"     // 2
    "\tEND INTERFACE\r\n"                      // 3
    "\tMETHOD Push(x AS LONG)\r\n"             // 4
    "END CLASS\r\n"                            // 5
    "STATIC SUB _\r\n"                         // 6
    "  Tidy()\r\n"                             // 7
    "CALLBACK FUNCTION DlgProc(h)\r\n"         // 8
    "SUB Main\r\n"                             // 9
    "  FUNCTION Calc&(x)\r\n"                  // 10
    "    FUNCTION = 1\r\n"                     // 11
    "  END FUNCTION\r\n";                      // 12

// The name is padded to 64, the same key length that SetUp passes to MakeDatabase, and the
// declaration follows directly.
std::string CodeTip(const std::string& name, const std::string& declaration) {
    return Pad(name, 64) + declaration;
}

// A key field of 15 and 60 filler bytes put the text at offset 75.
std::string Macro(const std::string& key, const std::string& text) {
    return Pad(key, 15) + std::string(60, '-') + text;
}

class CodeTips : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        // No record is called plain MessageBox, so a tip for that word has to come from the A and
        // W forms. CopyFile covers a name stored without such a pair.
        MakeDatabase(L"VIRN_CODETIPS", L"VIRN_CODETIPS.TRM", 64,
                     {CodeTip("MessageBoxA", "FUNCTION MessageBoxA (BYVAL h AS HWND, BYVAL t AS LPCSTR) AS LONG"),
                      CodeTip("MessageBoxW", "FUNCTION MessageBoxW (BYVAL h AS HWND, BYVAL t AS LPCWSTR) AS LONG"),
                      CodeTip("CopyFile", "FUNCTION CopyFile (a AS STRING, b AS STRING) AS LONG"),
                      CodeTip("CoInitialize", "FUNCTION CoInitialize (p AS ANY PTR) AS LONG")});
        // The keywords are given in lower case, while the completion test expects COLOR and CONST
        // in upper case.
        Application->SetKeywordList("| color const end ");
    }
    // SendMessageW returns only after the control has handled the character, so a test can check
    // the effects straight after typing. The cast keeps a byte above 127 from being sign-extended.
    void Type(const std::string& keys) {
        for (char c : keys)
            SendMessageW(Editor(), WM_CHAR, static_cast<unsigned char>(c), 0);
    }
    // Keyed by item text, so the comparison does not depend on the combo's sorting. Items with
    // equal texts would merge into one, so the sample keeps its names distinct.
    std::map<std::wstring, LRESULT> ComboItems() {
        std::map<std::wstring, LRESULT> items;
        for (int i = 0; i < static_cast<int>(SendMessageW(combo_, CB_GETCOUNT, 0, 0)); ++i)
            items[ComboGetItemText(combo_, i)] = ComboGetItemData(combo_, i);
        return items;
    }
};

TEST_F(CodeTips, ProcedureComboListsChoosesAndResets) {
    std::string filler;
    for (int i = 0; i < 100; ++i)
        filler += "x = 1\r\n";
    ASSERT_NE(Open(L"procs.bas", kProcedures + filler), nullptr);
    SendMessageW(combo_, CB_SHOWDROPDOWN, TRUE, 0);  // the combo's CBN_DROPDOWN fills it
    DrainMessages();
    std::map<std::wstring, LRESULT> expected = {
        {L"T411", 1},
        {L"Stack <class>", 0},
        {L"IStack <interface>", 1},
        {L"Count <get property> {Stack.IStack}", 2},
        {L"Push <method> {Stack}", 4},
        {L"Tidy <sub>", 7},
        {L"DlgProc <function>", 8},
        {L"Main <sub>", 9},
        {L"Calc <function>", 10},
    };
    EXPECT_EQ(ComboItems(), expected);

    // Looked up by text, since sorting decides the index; -1 starts the search at the first item.
    int main = static_cast<int>(SendMessageW(combo_, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(L"Main <sub>")));
    ComboSetCurSel(combo_, main);
    // CB_SETCURSEL sends no CBN_SELCHANGE of its own, so the notice has to be sent by hand.
    SendMessageW(frame_->window, WM_COMMAND, MAKEWPARAM(IDC_PROCEDURE_COMBO, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo_));
    EXPECT_EQ(SendMessageW(Editor(), kSciGetFirstVisibleLine, 0, 0), 9);
    EXPECT_EQ(CaretLine(), 9);

    SendMessageW(combo_, CB_SHOWDROPDOWN, FALSE, 0);  // closing posts the reset
    SendMessageW(frame_->window, WM_COMMAND, MAKEWPARAM(IDC_PROCEDURE_COMBO, CBN_CLOSEUP),
                 reinterpret_cast<LPARAM>(combo_));
    // The posted reset runs only when the queue is drained; before that the combo may still hold
    // the full list.
    DrainMessages();
    EXPECT_EQ(ComboItems(), (std::map<std::wstring, LRESULT>{{L"T411", 1}}));
    EXPECT_EQ(ComboGetCurSel(combo_), 0);
}

// The combo shows a name in the document's own code page, ANSI or UTF-8.
TEST_F(CodeTips, ProcedureComboNamesKeepTheirCharacters) {
    struct Case { int unicode; std::string name; } cases[] = {
        {0, "Gr\xF6\xDF" "e"},
        {1, "Gr\xC3\xB6\xC3\x9F" "e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unicode);
        Application->SetUnicodeEnabled(c.unicode);
        ASSERT_NE(Open(L"names" + std::to_wstring(c.unicode) + L".bas", "SUB " + c.name + "()\r\nEND SUB\r\n"), nullptr);
        FillProcedureCombo(combo_, Editor());
        EXPECT_EQ(ComboItems(), (std::map<std::wstring, LRESULT>{{L"T411", 1}, {L"Gr\u00F6\u00DFe <sub>", 0}}));
    }
}

TEST_F(CodeTips, ShowsBothFormsAnchoredAtTheWord) {
    Application->SetCodeTips(1);
    ASSERT_NE(Open(L"tips.bas", "x = "), nullptr);
    // The caret goes behind the 4 bytes of "x = ", so the typed word starts at 4, and the 11
    // characters of "MessageBox(" leave the caret at 15. The two positions checked below are
    // these.
    SciGotoPos(Editor(), 4);
    Type("MessageBox(");
    const std::string a = "FUNCTION MessageBoxA ( _\n  BYVAL h AS HWND _\n, BYVAL t AS LPCSTR _\n) AS LONG";
    const std::string w = "FUNCTION MessageBoxW ( _\n  BYVAL h AS HWND _\n, BYVAL t AS LPCWSTR _\n) AS LONG";
    ASSERT_EQ(popups_.size(), 1u);
    EXPECT_TRUE(popups_[0].callTip);
    // One tip holds both declarations, the A form first, although the typed word matches neither
    // name exactly.
    EXPECT_EQ(popups_[0].text, a + "\n" + w);
    EXPECT_EQ(popups_[0].position, 4);
    EXPECT_EQ(SendMessageW(Editor(), kSciCallTipActive, 0, 0), 1);
    EXPECT_EQ(SendMessageW(Editor(), kSciCallTipPosStart, 0, 0), 15);  // the caret it was shown at
    // The lookup ignores case and lays the declaration out with a continued line for each
    // parameter.
    EXPECT_EQ(LookUpCodeTip("copyfile"), "FUNCTION CopyFile ( _\n  a AS STRING _\n, b AS STRING _\n) AS LONG");
    EXPECT_EQ(LookUpCodeTip("Nothing"), "");
}

TEST_F(CodeTips, WithCodeTipsOffCompletionStillReadsTheDatabase) {
    Application->SetCodeTips(0);
    ASSERT_NE(Open(L"off.bas", ""), nullptr);
    Type("MessageBox(");
    EXPECT_TRUE(popups_.empty());
    EXPECT_EQ(SendMessageW(Editor(), kSciCallTipActive, 0, 0), 0);
    // The new line makes "Mess" a word of its own, apart from the call typed before it.
    Type("\r\nMess");
    Command(IDM_EDIT_COMPLETE_WORD);
    ASSERT_EQ(popups_.size(), 1u);
    EXPECT_FALSE(popups_[0].callTip);
    // The plain MessageBox comes from the text typed above, the other two from the database.
    EXPECT_EQ(popups_[0].text, "MessageBox MessageBoxA MessageBoxW");
}

TEST_F(CodeTips, CompletionGathersDocumentsKeywordsAndDatabaseNames) {
    ASSERT_NE(Open(L"other.bas", "COUNT = 2\r\ncolumn\r\nxCo\r\n"), nullptr);
    ASSERT_NE(Open(L"active.bas", "Count = 1\r\nCo"), nullptr);
    SciGotoPos(Editor(), SciGetTextLength(Editor()));
    Command(IDM_EDIT_COMPLETE_WORD);
    ASSERT_EQ(popups_.size(), 1u);
    // The list is sorted without regard to case and names each word once: the active document's
    // Count stands for COUNT in the other one. xCo is left out because it only contains the
    // prefix, and so are the typed "Co" itself and the keyword end.
    EXPECT_EQ(popups_[0].text, "CoInitialize COLOR column CONST CopyFile Count");
    // For a completion list this is the length of the typed "Co", not a place in the document,
    // where the word starts at 11.
    EXPECT_EQ(popups_[0].position, 2);
    EXPECT_EQ(SendMessageW(Editor(), kSciAutoCActive, 0, 0), 1);
    EXPECT_TRUE(boxes_.asked.empty());

    // Names beginning with C do exist in the database and the keywords, so the message comes from
    // the single-letter prefix and not from a lack of matches.
    SciSetText(Editor(), "C");
    SciGotoPos(Editor(), 1);
    Command(IDM_EDIT_COMPLETE_WORD);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"T316");
    EXPECT_EQ(boxes_.asked[0].caption, L"T317");
    EXPECT_EQ(boxes_.asked[0].style & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(popups_.size(), 1u);
}

// The database holds ANSI text: a UTF-8 document looks its word up in ANSI and gets the tip and
// the names in UTF-8; positions stay the document's own.
TEST_F(CodeTips, AUtf8DocumentGetsTipsAndNamesInUtf8) {
    MakeDatabase(L"VIRN_CODETIPS", L"VIRN_CODETIPS.TRM", 64,
                 {CodeTip("Gr\xF6\xDF" "e", "FUNCTION Gr\xF6\xDF" "e (a AS LONG) AS LONG")});
    Application->SetCodeTips(1);
    Application->SetUnicodeEnabled(1);
    const std::string name = "Gr\xC3\xB6\xC3\x9F" "e";
    ASSERT_NE(Open(L"utf8.bas", "x = " + name), nullptr);
    SciGotoPos(Editor(), SciGetTextLength(Editor()));
    Type("(");
    ASSERT_EQ(popups_.size(), 1u);
    EXPECT_TRUE(popups_[0].callTip);
    EXPECT_EQ(popups_[0].text, "FUNCTION " + name + " ( _\n  a AS LONG _\n) AS LONG");
    EXPECT_EQ(popups_[0].position, 4);

    SciSetText(Editor(), "x = Gr\xC3\xB6");
    SciGotoPos(Editor(), SciGetTextLength(Editor()));
    Command(IDM_EDIT_COMPLETE_WORD);
    ASSERT_EQ(popups_.size(), 2u);
    EXPECT_FALSE(popups_[1].callTip);
    EXPECT_EQ(popups_[1].text, name);
    EXPECT_EQ(popups_[1].position, 4);  // the bytes typed
}

TEST_F(CodeTips, AMacroGoesIntoAUtf8DocumentInUtf8) {
    MakeDatabase(L"VIRN_KBDMACROS", L"VIRN_KBDMACROS.TRM", 15, {Macro("Alt1", "Gr\xF6\xDF" "e")});
    Application->SetUnicodeEnabled(1);
    ASSERT_NE(Open(L"macro8.bas", "[]"), nullptr);
    SciGotoPos(Editor(), 1);
    Command(IDM_MACRO_ALT_FIRST + 1);
    EXPECT_EQ(Text(), "[Gr\xC3\xB6\xC3\x9F" "e]");
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(CodeTips, KeyboardMacrosInsertTheirRecords) {
    // The key "alt3" is in lower case and must still be found, and its text holds \r\n as
    // written-out escapes that become a real line end when inserted. The Alt5 record has 15 + 40 =
    // 55 bytes and so ends before offset 75.
    MakeDatabase(L"VIRN_KBDMACROS", L"VIRN_KBDMACROS.TRM", 15,
                 {Macro("alt3", "Print \"three\"\\r\\n"), Macro("Ctrl0", "zero"),
                  Pad("Alt5", 15) + std::string(40, '-')});
    ASSERT_NE(Open(L"macros.bas", "[]"), nullptr);
    SciGotoPos(Editor(), 1);
    Command(IDM_MACRO_ALT_FIRST + 3);
    EXPECT_EQ(Text(), "[Print \"three\"\r\n]");
    Command(IDM_MACRO_CTRL_FIRST);
    Command(IDM_MACRO_ALT_FIRST + 5);  // a record too short to hold a text
    Command(IDM_MACRO_ALT_FIRST + 9);  // no record
    // "zero" stands before the first macro's text, so that insertion left the caret at position 1.
    EXPECT_EQ(Text(), "[zeroPrint \"three\"\r\n]");
    EXPECT_TRUE(boxes_.asked.empty());

    // Marks the changed document as saved, so that closing it raises no question about saving.
    SciSetSavePoint(Editor());
    SendMessageW(frame_->window, WM_COMMAND, IDM_FILE_CLOSE_ALL, 0);
    DrainMessages();
    ASSERT_EQ(Application->GetActiveEditor(), nullptr);
    Command(IDM_MACRO_ALT_FIRST + 3);  // no document: nothing
    EXPECT_TRUE(boxes_.asked.empty());

    const std::wstring path = MacroDatabasePath();
    // The first command meets a file that is no database, the second a file that is gone; each
    // must give its own message with the path.
    WriteBytes(path, "not a database");
    Command(IDM_MACRO_ALT_FIRST + 3);
    DeleteFileW(path.c_str());
    Command(IDM_MACRO_CTRL_FIRST + 1);
    ASSERT_EQ(boxes_.asked.size(), 2u);
    EXPECT_EQ(boxes_.asked[0].text, L"T266\r\n" + path);
    EXPECT_EQ(boxes_.asked[1].text, L"T1\r\n" + path);
    for (const AskedBox& box : boxes_.asked) {
        EXPECT_EQ(box.caption, L"VIRN Macros");
        EXPECT_EQ(box.style & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    }
}

}  // namespace
