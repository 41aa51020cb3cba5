// The handler of the Scintilla notifications of a document window's editor: margin clicks, code
// tips on parentheses, auto-indent and construct completion. The status bar belongs to the shell:
// the handler only says when it is due. An insertion's refresh comes with the user-interface
// update that follows it, so one key is one refresh. The document's changes go to the insertion
// room check, which may refuse an insertion; telling the user is the shell's.
#pragma once

#include <windows.h>

enum EditorNotifyResult : int {
    kEditorNotifyDone = 0,
    kEditorNotifyRefreshStatus = 1,  // the caret, the text or the selection changed
    kEditorNotifyInsertionRefused = 2,  // no room for an insertion: the user is to be told
};

[[nodiscard]] int OnEditorNotify(HWND document, WPARAM wParam, LPARAM lParam);
