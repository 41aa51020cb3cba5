// Procedure bounds over the editor's lines; the go-to commands move the caret with SCI_GOTOLINE
// and tell the user when a bound is missing.
#include "editing/procedure_navigation.h"

#include "app/language.h"
#include "app/virn.h"
#include "editing/sci_line_source.h"
#include "framework/sci_interface.h"
#include "app/message_box.h"

namespace {

// Null when there is no application object or no active editor; the public functions accept that
// and give empty bounds or 0.
HWND ActiveEditor() {
    return Application ? Application->GetActiveEditor() : nullptr;
}

int CaretLine(HWND editor) {
    return SciLineFromPosition(editor, SciGetCurrentPos(editor));
}

// Messages go to the frame, OK only, with the default caption.
int Jump(HWND editor, const ProcedureJump& jump) {
    if (jump.line >= 0)
        SciGotoLine(editor, jump.line);
    if (jump.textNumber != 0)
        ShowMessage(Application ? Application->GetMainWindow() : nullptr, UiTextWide(jump.textNumber));
    // Read after the move, so the result is the new caret position, or the old one when nothing
    // moved.
    return SciGetCurrentPos(editor);
}

ProcedureBounds BoundsAtCaret(HWND editor) {
    return editor ? FindProcedureBounds(SciLineSource(editor), CaretLine(editor)) : ProcedureBounds();
}

}  // namespace

void FindEnclosingProcedure(ProcedureBounds& bounds) { FindEnclosingProcedure(ActiveEditor(), bounds); }
int GotoProcedureStart() { return GotoProcedureStart(ActiveEditor()); }
int GotoProcedureEnd() { return GotoProcedureEnd(ActiveEditor()); }
int GotoPreviousProcedure() { return GotoPreviousProcedure(ActiveEditor()); }
int GotoNextProcedure() { return GotoNextProcedure(ActiveEditor()); }

void FindEnclosingProcedure(HWND editor, ProcedureBounds& bounds) {
    // The whole struct is replaced, so nothing from an earlier call stays in it, even when the
    // editor is null.
    bounds = BoundsAtCaret(editor);
}

int GotoProcedureStart(HWND editor) {
    return editor ? Jump(editor, ProcedureStartJump(BoundsAtCaret(editor))) : 0;
}

int GotoProcedureEnd(HWND editor) {
    return editor ? Jump(editor, ProcedureEndJump(BoundsAtCaret(editor))) : 0;
}

int GotoPreviousProcedure(HWND editor) {
    if (!editor)
        return 0;
    // Text number 0 keeps this command silent: unlike the start and end commands, it has no
    // message for a missing target.
    return Jump(editor, {PreviousProcedureHeader(SciLineSource(editor), CaretLine(editor)), 0});
}

int GotoNextProcedure(HWND editor) {
    if (!editor)
        return 0;
    return Jump(editor, {NextProcedureEnd(SciLineSource(editor), CaretLine(editor)), 0});
}
