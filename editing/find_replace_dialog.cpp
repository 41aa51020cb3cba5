// The modeless dialog's requests: closing, Find Next, Replace and Replace All. Their message
// boxes are owned by the dialog.
#include "editing/find_replace.h"

#include "app/language.h"
#include "app/virn.h"
#include "editing/editor_text.h"
#include "editing/insert_room.h"
#include "framework/dialog_responders.h"
#include "framework/sci_interface.h"

#include <cwchar>

namespace {

constexpr int kAfterReplace = 16;

HWND ActiveEditor() { return Application ? Application->GetActiveEditor() : nullptr; }

}  // namespace

// The dialog may write as many units as it was told; what is kept is cut to 255.
void CFindReplace::HandleDialogMessage(HWND window) {
    findText_[kFindBufferUnits - 1] = L'\0';
    replaceText_[kFindBufferUnits - 1] = L'\0';
    KeepFindText(findText_, findText_);
    KeepFindText(replaceText_, replaceText_);
    const DialogRequest request = RequestOfDialog(record_.Flags);
    if (request == DialogRequest::Closed) {
        OnDialogClosed();
        return;
    }
    HWND editor = ActiveEditor();
    if (!editor)
        return;
    if (request != DialogRequest::None)
        searchFlags_ = SearchFlagsOfDialog(record_.Flags);
    switch (request) {
    case DialogRequest::FindNext: OnFindNext(editor); break;
    case DialogRequest::Replace: OnReplace(window, editor); break;
    case DialogRequest::ReplaceAll: OnReplaceAll(editor); break;
    default: break;
    }
}

// The main loop stops handing messages to the window that is going away.
void CFindReplace::OnDialogClosed() {
    if (std::wcscmp(lastText_, findText_) != 0)
        KeepFindText(lastText_, findText_);
    record_.lCustData = 0;
    dialogWindow_ = nullptr;
}

// Never wraps; silent once right after a Replace.
void CFindReplace::OnFindNext(HWND editor) {
    direction_ = (record_.Flags & FR_DOWN) ? 1 : 0;
    const std::string text = ComponentBytesOf(editor, findText_);
    if (SearchAndSelect(editor, PositionFromCaret(editor, direction_ != 0), text))
        return;
    if (AfterReplaceMarker == kAfterReplace) {
        AfterReplaceMarker = 0;
        return;
    }
    AskMessageBox(dialogWindow_, UiTextWide(97) + L" ", MB_ICONINFORMATION, UiTextWide(92) + L" ");
}

// Replaces the first match from the selection's start (or the caret) down, then runs Find Next
// at once through the frame, with the dialog's direction.
void CFindReplace::OnReplace(HWND window, HWND editor) {
    anchor_ = SciGetCurrentPos(editor);
    end_ = SciGetTextLength(editor);
    if (SciGetSelectionStart(editor) < SciGetSelectionEnd(editor))
        anchor_ = SciGetSelectionStart(editor);
    SearchTarget target{anchor_, anchor_, end_, false};
    if (SearchAndSelect(editor, target, ComponentBytesOf(editor, findText_))) {
        const int found = anchor_;
        SciReplaceSel(editor, ComponentBytesOf(editor, replaceText_));
        anchor_ = found;
    } else {
        AskMessageBox(dialogWindow_, UiTextWide(97), MB_ICONINFORMATION, UiTextWide(93));
    }
    AfterReplaceMarker = kAfterReplace;
    record_.Flags |= FR_FINDNEXT;
    SendMessageW(window, messageId_, 0, 0);
}

// A selection over several lines limits the replacements; one within a line does not.
void CFindReplace::OnReplaceAll(HWND editor) {
    if (SciGetSelectionStart(editor) < SciGetSelectionEnd(editor) && !SpansLines(SciGetSelText(editor))) {
        const int caret = SciGetCurrentPos(editor);
        SciSetSelectionStart(editor, caret);
        SciSetSelectionEnd(editor, caret);
    }
    const unsigned refused = RefusedInsertionCount();
    const int count = ReplaceEvery(editor);
    if (RefusedInsertionCount() != refused)
        return;  // nothing was replaced, and the document window tells why
    AskMessageBox(dialogWindow_, std::to_wstring(count) + UiTextWide(98), MB_ICONINFORMATION,
                  UiTextWide(99));
}

// One undo step, and no modification events on the way: the status bar is refreshed once when
// the editor next updates, not for every replacement.
int CFindReplace::ReplaceEvery(HWND editor) {
    const std::string find = ComponentBytesOf(editor, findText_);
    const std::string replacement = ComponentBytesOf(editor, replaceText_);
    const intptr_t direct = SciGetDirectPointer(editor);
    const bool withinSelection = SciGetSelectionStartDirect(direct) < SciGetSelectionEndDirect(direct);
    anchor_ = withinSelection ? SciGetSelectionStartDirect(direct) : 0;
    end_ = withinSelection ? SciGetSelectionEndDirect(direct) : SciGetTextLengthDirect(direct);
    if (find.empty())
        return 0;
    BatchEdit group(direct);
    int count = 0;
    while (anchor_ < end_) {
        SciSetSearchFlagsDirect(direct, searchFlags_);
        SciSetTargetStartDirect(direct, anchor_);
        SciSetTargetEndDirect(direct, end_);
        caret_ = SciSearchInTargetDirect(direct, find);
        if (caret_ < 0)
            break;
        SciReplaceTargetDirect(direct, replacement);
        ++count;
        anchor_ = caret_ + static_cast<int>(replacement.size());
        end_ = withinSelection ? SciGetSelectionEndDirect(direct) : SciGetTextLengthDirect(direct);
    }
    return count;
}
