// Insertions that the editing component could not make room for. Scintilla raises a buffer's
// count before it asks for the larger buffer, so a growth that finds no room leaves the document
// miscounted; an insertion into a large document is therefore refused before it starts unless
// the heap has room for every buffer it may grow. The command that made it stops changing the
// document, and once its calls have returned the document is put back as it was.
#pragma once

#include "framework/sci_library.h"

#include <windows.h>

#include "third_party/scite-src/scintilla/include/Scintilla.h"

// The modification events every document editor asks for, also while it masks the others.
constexpr int kDocumentChangeEvents = SC_MOD_INSERTCHECK | SC_MOD_BEFOREDELETE | SC_MOD_INSERTTEXT |
                                      SC_MOD_DELETETEXT;

// A modification notice of a document editor; true when it refused the insertion it announced.
bool OnDocumentChange(HWND editor, const SCNotification& notice);
// Runs by itself when the refusing command's calls have returned; the shell runs it again before
// it tells the user, for an insertion that came from outside any call (a drop from elsewhere).
void SettleRefusedInsertions();
// How many insertions were refused so far.
unsigned RefusedInsertionCount();

// A command on an editor as one call into the component: an insertion refused in it stops the
// whole command, and the editor's view goes back to where it was when the command began (a
// command may move the caret before it changes the text).
class EditorCommandCall {
public:
    explicit EditorCommandCall(HWND editor);
    EditorCommandCall(const EditorCommandCall&) = delete;
    EditorCommandCall& operator=(const EditorCommandCall&) = delete;

private:
    SciCallScope call_;
};
