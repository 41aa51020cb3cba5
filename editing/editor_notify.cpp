// Scintilla notifications of the active editor. The rules (block openers, the construct table)
// are portable; here the editor is read, the rule asked and its text added at the caret.
#include "editing/editor_notify.h"

#include "app/virn.h"
#include "editing/auto_indent.h"
#include "editing/construct_completion.h"
#include "editing/insert_room.h"
#include "editing/line_commands.h"
#include "editing/code_tips.h"
#include "editing/procedure_navigation.h"
#include "editing/sci_line_source.h"
#include "framework/component_text.h"
#include "framework/control_wrappers.h"
#include "framework/sci_interface.h"

#include "third_party/scite-src/scintilla/include/Scintilla.h"

namespace {

constexpr int kFoldMargin = 2;
constexpr int kStatusPartProcedure = 4;

int CaretLine(HWND editor) {
    return SciLineFromPosition(editor, SciGetCurrentPos(editor));
}

IndentSettings IndentSettingsOf(HWND editor) {
    return {SciGetTabWidth(editor), SciGetIndent(editor), Application->GetUseTabs() != 0};
}

void ShowEnclosingProcedure() {
    ProcedureBounds bounds;
    FindEnclosingProcedure(bounds);
    StatusSetChangedText(Application->GetStatusBar(), kStatusPartProcedure,
                         ComponentTextToWide(Application->GetActiveEditor(), bounds.name), 0);
}

// Only an update that did nothing but scroll the view is left alone, so scrolling stays cheap. A
// caret move or a change of text is shown also when it scrolled the view, as every key that moves
// the caret past the edge of the view does. A key's insertion comes in the same update as its
// caret move, so one key is one refresh.
int OnUpdateUI(int updated) {
    if (!Application->GetActiveEditor())
        return kEditorNotifyDone;
    constexpr int kScrolled = SC_UPDATE_V_SCROLL | SC_UPDATE_H_SCROLL;
    constexpr int kChanged = SC_UPDATE_CONTENT | SC_UPDATE_SELECTION;
    if ((updated & kScrolled) && !(updated & kChanged))
        return kEditorNotifyDone;
    if (Application->GetShowProcedureName() == 1)
        ShowEnclosingProcedure();
    return kEditorNotifyRefreshStatus;
}

// A fold header in the fold margin folds; any other click beside a line selects it.
void OnMarginClick(HWND editor, int margin, int position) {
    int line = SciLineFromPosition(editor, position);
    if (margin == kFoldMargin && (SciGetFoldLevel(editor, line) & SC_FOLDLEVELHEADERFLAG))
        SciToggleFold(editor, line);
    else
        SelectLine(editor, line);
}

// After a carriage return the caret is on the new line; a line feed alone indents nothing.
void AutoIndent(HWND editor) {
    int line = CaretLine(editor);
    if (line < 1)
        return;
    std::string indent = AutoIndentText(SciGetLine(editor, line - 1), IndentSettingsOf(editor));
    if (!indent.empty())
        SciAddText(editor, indent);
}

// The placeholder ends up selected, so typing replaces it.
void CompleteConstructAtCaret(HWND editor) {
    int pos = SciGetCurrentPos(editor);
    int line = CaretLine(editor);
    auto insertion = CompleteConstruct(SciLineSource(editor), line, pos - SciPositionFromLine(editor, line),
                                       IndentSettingsOf(editor));
    if (!insertion)
        return;
    SciAddText(editor, insertion->text);
    SciGotoPos(editor, pos + insertion->caretOffset);
    SciSetAnchor(editor, pos + insertion->anchorOffset);
}

void OnCharAdded(HWND editor, int ch) {
    switch (ch) {
    case '(':
        ShowCodeTipAtCaret();
        break;
    case ')':
        SciCallTipCancel(editor);
        break;
    case '\r':
        if (Application->GetAutoIndent() == 1)
            AutoIndent(editor);
        break;
    case ' ':
        if (Application->GetConstructAutocompletion() != 0)
            CompleteConstructAtCaret(editor);
        break;
    }
}

}  // namespace

// Acts on the active editor, which is the notifying one whenever the user types or clicks; a
// change of the text is the notifying editor's, whichever it is. Notifications it does not use
// cost nothing more than the test of their code.
int OnEditorNotify(HWND, WPARAM, LPARAM lParam) {
    const auto* n = reinterpret_cast<const SCNotification*>(lParam);
    if (n && n->nmhdr.code == SCN_MODIFIED)
        return OnDocumentChange(static_cast<HWND>(n->nmhdr.hwndFrom), *n) ? kEditorNotifyInsertionRefused
                                                                         : kEditorNotifyDone;
    if (!n || !Application)
        return kEditorNotifyDone;
    switch (n->nmhdr.code) {
    case SCN_UPDATEUI:
        return OnUpdateUI(n->updated);
    case SCN_MARGINCLICK:
        if (HWND editor = Application->GetActiveEditor())
            OnMarginClick(editor, n->margin, static_cast<int>(n->position));
        break;
    case SCN_CHARADDED:
        if (HWND editor = Application->GetActiveEditor())
            OnCharAdded(editor, n->ch);
        break;
    }
    return kEditorNotifyDone;
}
