// Find and replace: the dialogs' opening, the seeding from the selection and the keyboard
// searches with their prompt to go on at the other end of the text.
#include "editing/find_replace.h"

#include "app/command_ids.h"
#include "app/language.h"
#include "app/virn.h"
#include "framework/dialog_responders.h"
#include "framework/sci_interface.h"

int AfterReplaceMarker = 0;

namespace {

constexpr UINT kWrapPromptStyle = MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2;

HWND ActiveEditor() { return Application ? Application->GetActiveEditor() : nullptr; }

}  // namespace

// The dialog of the command (3301 Find, any other Replace); while one is open, only a message.
// The frame stores the result, so without a document it is the message kept (0 before the first
// dialog): a dialog left open keeps reaching the object.
UINT CFindReplace::ShowDialog(HWND owner, WPARAM command) {
    HWND editor = ActiveEditor();
    if (!editor)
        return messageId_;
    const WORD opening = LOWORD(command);
    if (record_.lCustData != 0) {
        AskMessageBox(owner, UiTextWide(91), MB_ICONINFORMATION,
                      UiTextWide(opening == IDM_SEARCH_FIND ? 92 : 93));
        return messageId_;
    }
    SeedFromSelection(editor);
    if (SciGetSelectionStart(editor) == SciGetSelectionEnd(editor))
        KeepFindText(findText_, lastText_);
    messageId_ = RegisterWindowMessageW(FINDMSGSTRINGW);
    record_ = {};
    record_.lStructSize = sizeof record_;
    record_.hwndOwner = owner;
    record_.Flags = FR_DOWN;
    record_.lpstrFindWhat = findText_;
    record_.lpstrReplaceWith = replaceText_;
    record_.wFindWhatLen = kFindBufferUnits;
    record_.wReplaceWithLen = kFindBufferUnits;
    record_.lCustData = opening;
    dialogWindow_ = opening == IDM_SEARCH_FIND ? FindTextW(&record_) : ReplaceTextW(&record_);
    if (!dialogWindow_)
        record_.lCustData = 0;  // nothing opened, so the next request may try again
    return messageId_;
}

// F3: the frame answers the command with FindAgain.
void CFindReplace::FindNextFromSelection(HWND window) {
    if (SeedKeyboardSearch(1))
        SendMessageW(window, WM_COMMAND, IDM_SEARCH_FIND_AGAIN, 0);
}

void CFindReplace::FindPreviousFromSelection(HWND window) {
    if (SeedKeyboardSearch(0))
        FindAgain(window);
}

// The keyboard searches take the selection of the active editor; false when there is none.
bool CFindReplace::SeedKeyboardSearch(int direction) {
    HWND editor = ActiveEditor();
    if (!editor)
        return false;
    SeedFromSelection(editor);
    direction_ = direction;
    return true;
}

// Asks to go on from the other end as long as nothing is found and the user says Yes.
void CFindReplace::FindAgain(HWND window) {
    HWND editor = ActiveEditor();
    if (!editor || findText_[0] == L'\0')
        return;
    const bool down = direction_ != 0;
    const std::string text = ComponentBytesOf(editor, findText_);
    SearchTarget target = PositionFromCaret(editor, down);
    while (!SearchAndSelect(editor, target, text)) {
        if (AskMessageBox(window, UiTextWide(down ? 94 : 96), kWrapPromptStyle, UiTextWide(95)) != IDYES)
            return;
        target = WrapAroundSearch(SciGetTextLength(editor), down);
    }
}

// Anchor and end from the selection; a selection within one line becomes the find text and the
// last text, read in the form the component holds.
void CFindReplace::SeedFromSelection(HWND editor) {
    anchor_ = SciGetSelectionStart(editor);
    end_ = SciGetSelectionEnd(editor);
    const std::string selected = SciGetSelText(editor);
    if (selected.empty() || SpansLines(selected))
        return;
    const std::wstring text = TextOfComponentBytes(editor, selected);
    KeepFindText(findText_, text);
    KeepFindText(lastText_, text);
}

// Reads the caret; the target counts from it or from the anchor.
SearchTarget CFindReplace::PositionFromCaret(HWND editor, bool down) {
    caret_ = SciGetCurrentPos(editor);
    return PositionSearch(anchor_, caret_, SciGetSelectionStart(editor), SciGetTextLength(editor), down);
}

bool CFindReplace::SearchAndSelect(HWND editor, const SearchTarget& target, const std::string& text) {
    anchor_ = target.anchor;
    end_ = target.end;
    if (target.none || text.empty())
        return false;
    SciSetTargetStart(editor, target.start);
    SciSetTargetEnd(editor, target.end);
    SciSetSearchFlags(editor, searchFlags_);
    const int found = SciSearchInTarget(editor, text);
    if (found < 0)
        return false;
    SelectMatch(editor, found, static_cast<int>(text.size()));
    return true;
}

// The caret ends at the end of the match, where the next downward search counts from.
void CFindReplace::SelectMatch(HWND editor, int position, int length) {
    SciSetCurrentPos(editor, position);
    SciGotoPos(editor, position);
    SciSetSelectionStart(editor, position);
    SciSetSelectionEnd(editor, position + length);
    anchor_ = position;
}
