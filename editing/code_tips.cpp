// The database is opened for each lookup and closed again; it is never written here. A missing
// or unopenable database gives no tips and no database names, silently.
#include "editing/code_tips.h"

#include "app/language.h"
#include "app/paths.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "editing/byte_text.h"
#include "editing/code_tip_rules.h"
#include "editing/editing_commands.h"
#include "editing/record_database.h"
#include "app/message_box.h"
#include "framework/component_text.h"
#include "framework/sci_interface.h"

namespace {

// Shows call tips and word completion in the active editor. A tip starts from the word before the
// caret, which is looked up in the database and laid out. Completion gathers words from the open
// documents, the keyword list and the database into one CompletionWords, then shows them joined.
// Both report what they showed through Tell, after the popup call.
constexpr int kWordStartSearch = 0x100000;
constexpr int kShortPrefixText = 316;
constexpr int kShortPrefixCaption = 317;
constexpr size_t kShortestPrefix = 2;

PopupObserver& Observer() {
    static PopupObserver observer;
    return observer;
}

void Tell(bool callTip, int position, const std::string& text) {
    if (Observer())
        Observer()({callTip, position, text});
}

// The declaration of the record that the lookup found, when its name is the word.
bool DeclarationOf(RecordDatabase& db, const std::string& word, std::string& declaration) {
    // The lookup may land on the next greater record, so the name must be compared. On a miss,
    // declaration keeps its former value.
    std::string record = db.GetEqualOrGreater(word);
    if (!CodeTipNameIs(record, word))
        return false;
    declaration = CodeTipDeclaration(record);
    return true;
}

void AddDocumentWords(HWND editor, const std::string& prefix, CompletionWords& words) {
    intptr_t direct = SciGetDirectPointer(editor);
    if (!direct)
        return;
    SciAutoCSetIgnoreCase(editor, 1);
    SciSetSearchFlagsDirect(direct, kWordStartSearch);
    const std::string upperPrefix = UpperAscii(prefix);
    const int length = SciGetTextLengthDirect(direct);
    for (int from = 0; from <= length;) {
        // A successful search moves the target to the match, so both ends are set again for each
        // pass.
        SciSetTargetStartDirect(direct, from);
        SciSetTargetEndDirect(direct, length);
        int hit = SciSearchInTargetDirect(direct, prefix);
        if (hit < 0)
            break;
        std::string word = WordAroundDirect(direct, hit);
        // The prefix itself, in any case, is no completion: for "Co", "CO" is skipped and "Co70"
        // is added.
        if (UpperAscii(word) != upperPrefix)
            words.Add(word);
        // Moving at least one byte past the hit guarantees that the loop ends.
        from = hit + 1;
    }
}

// The database's names are ANSI text; the list is the editor's own.
void AddDatabaseNames(HWND editor, const std::string& prefix, CompletionWords& words) {
    RecordDatabase db(CodeTipsDatabasePath());
    if (!db)
        return;
    const std::string ansiPrefix = ComponentTextToAnsi(editor, prefix);
    const std::string upperPrefix = UpperAscii(ansiPrefix);
    for (std::string record = db.GetEqualOrGreater(ansiPrefix);
         !TrimSpaces(record).empty() && StartsWith(UpperAscii(CodeTipName(record)), upperPrefix);
         record = db.GetNext())
        words.Add(AnsiToComponentText(editor, CodeTipName(record)));
}

}  // namespace

void SetPopupObserver(PopupObserver observer) { Observer() = std::move(observer); }

std::wstring CodeTipsDatabasePath() {
    return JoinPath(ProgramFolder(), L"VIRN_CODETIPS\\VIRN_CODETIPS.TRM");
}

// The word itself, else its "A" and "W" forms, the "A" form first.
std::string LookUpCodeTip(const std::string& word) {
    if (!Application || Application->GetCodeTips() != 1)
        return std::string();
    std::string tip;
    {
        // The inner block closes the database before the tip is laid out.
        RecordDatabase db(CodeTipsDatabasePath());
        if (!db)
            return std::string();
        if (!DeclarationOf(db, word, tip)) {
            // For MessageBox this tries MessageBoxA, then MessageBoxW; when both exist, their
            // declarations are joined by a line break.
            DeclarationOf(db, word + "A", tip);
            std::string wide;
            if (DeclarationOf(db, word + "W", wide))
                tip += "\n" + wide;
        }
    }
    return tip.empty() ? tip : LayOutCodeTip(tip);
}

// Anchored at the start of the word before the "(" just typed. The database is looked up and
// answers in ANSI text; the editor shows the tip in its own code page.
void ShowCodeTipAtCaret() {
    HWND editor = Application ? Application->GetActiveEditor() : nullptr;
    if (!editor)
        return;
    int caret = SciGetCurrentPos(editor);
    std::string word = WordAtPosition(editor, caret - 1);
    if (word.empty())
        return;
    std::string tip = TrimSpaces(LookUpCodeTip(ComponentTextToAnsi(editor, word)));
    tip = AnsiToComponentText(editor, tip);
    if (tip.empty())
        return;
    int anchor = caret - 1 - static_cast<int>(word.size());
    SciCallTipShow(editor, anchor, tip);
    Tell(true, anchor, tip);
}

void ShowWordCompletion(HWND owner) {
    HWND active = Application ? Application->GetActiveEditor() : nullptr;
    if (!active)
        return;
    std::string prefix = WordAtPosition(active, SciGetCurrentPos(active));
    if (prefix.empty())
        return;
    if (prefix.size() < kShortestPrefix) {
        ShowMessage(owner, UiTextWide(kShortPrefixText), MB_ICONINFORMATION, UiTextWide(kShortPrefixCaption));
        return;
    }
    CompletionWords words;
    HWND client = Application->GetMdiClientWindow();
    for (HWND child = client ? GetWindow(client, GW_CHILD) : nullptr; child;
         child = GetWindow(child, GW_HWNDNEXT))
        if (HWND editor = GetDlgItem(child, IDC_EDITOR))
            AddDocumentWords(editor, prefix, words);
    for (const std::string& keyword : KeywordsStartingWith(Application->GetKeywordList(), prefix))
        words.Add(keyword);
    AddDatabaseNames(active, prefix, words);
    if (words.Empty())
        return;
    std::string list = words.Joined();
    SciAutoCShow(active, static_cast<int>(prefix.size()), list);
    Tell(false, static_cast<int>(prefix.size()), list);
}
