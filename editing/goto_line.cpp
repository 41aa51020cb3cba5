// The go-to-line window: its layout table, OK enabled only for a line within the document, and
// the jump on OK.
#include "editing/goto_line.h"

#include "app/language.h"
#include "app/virn.h"
#include "editing/search_rules.h"
#include "framework/modal_window.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"

#include <string>

namespace {

constexpr int kLineEditId = 100;
constexpr DWORD kWindowStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kRightLabelStyle = WS_CHILD | WS_VISIBLE | SS_RIGHT;
// ES_NUMBER stops letters from being typed, but a paste can still bring them in, so the text is
// checked again on every change.
constexpr DWORD kLineEditStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL;
constexpr DWORD kOkStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;

// Null when there is no application object or no active editor, so each caller tests the result
// before using it.
HWND ActiveEditor() { return Application ? Application->GetActiveEditor() : nullptr; }

struct LabelRow {
    std::wstring text;
    int x, y, width;
};

void MakeControls(const CNarvo& dialog, HWND window, int lineCount, int caretLine) {
    dialog.MakeGroupBox(window, -1, L"", 8, 8, 142, 74, kDefaultStyle, kDefaultStyle, nullptr);
    // Captions end at x = 90, where the values and the edit begin. The values are right-aligned to
    // 90 + 48 = 138, inside the group box, whose right edge is 8 + 142 = 150.
    const LabelRow labels[] = {
        {UiTextWide(290), 0, 20, 90},   {std::to_wstring(lineCount), 90, 20, 48},
        {UiTextWide(291), 0, 37, 90},   {std::to_wstring(caretLine), 90, 37, 48},
        {UiTextWide(292), 0, 57, 90},
    };
    for (const LabelRow& row : labels)
        dialog.MakeLabel(window, -1, row.text, row.x, row.y, row.width, 13, kRightLabelStyle,
                         kDefaultStyle, nullptr);
    HWND edit = dialog.MakeEdit(window, kLineEditId, L"", 90, 55, 51, 20, kLineEditStyle,
                                WS_EX_CLIENTEDGE, nullptr);
    SendMessageW(edit, EM_LIMITTEXT, LineNumberDigits(lineCount), 0);
    HWND ok = dialog.MakeButton(window, IDOK, UiTextWide(119), 165, 13, 75, 23, kOkStyle,
                                kDefaultStyle, nullptr);
    // The edit starts empty, so OK starts disabled; the EN_CHANGE branch of OnCommand enables it
    // once the typed line is accepted.
    EnableWindow(ok, FALSE);
    dialog.MakeButton(window, IDCANCEL, UiTextWide(120), 165, 41, 75, 23, kDefaultStyle,
                      kDefaultStyle, nullptr);
    SetFocus(edit);
}

// At most 255 characters are converted. The check on each change and the jump on OK both read the
// edit through here, so they judge the same text.
std::string TypedLine(HWND window) {
    return WideToAnsi(GetWindowTextString(GetDlgItem(window, kLineEditId)).substr(0, 255));
}

LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == kLineEditId && code == EN_CHANGE) {
        HWND editor = ActiveEditor();
        // The count is asked for again on each change, not kept from the opening; without an
        // editor it is 0.
        const int lineCount = editor ? SciGetLineCount(editor) : 0;
        EnableWindow(GetDlgItem(window, IDOK), GotoLineAccepts(TypedLine(window), lineCount));
        return 0;
    }
    // Enter reaches here through the dialog keys whether OK is enabled or not.
    if (id == IDOK && code == BN_CLICKED) {
        if (!IsWindowEnabled(GetDlgItem(window, IDOK)))
            return 0;
        // The number is read before WM_CLOSE goes out, while the edit still exists. If no editor
        // is active by now, the window just closes.
        if (HWND editor = ActiveEditor())
            SciGotoLine(editor, GotoLineTarget(TypedLine(window)));
        SendMessageW(window, WM_CLOSE, 0, 0);
        return 0;
    }
    return DefWindowProcW(window, WM_COMMAND, wParam, lParam);
}

}  // namespace

// Nothing opens without an active document. The owner is enabled again whatever happens to
// the window, also when it cannot be made.
void ShowGotoLineDialog(HWND owner) {
    HWND editor = ActiveEditor();
    if (!editor)
        return;
    // Scintilla counts lines from 0 and people from 1: a caret on the first line gives 0 + 1 = 1.
    const int caretLine = SciLineFromPosition(editor, SciGetCurrentPos(editor)) + 1;
    const int lineCount = SciGetLineCount(editor);
    CNarvo dialog;
    HWND window = dialog.OpenWindow(owner, UiTextWide(289), 0, 0, 254, 97, kWindowStyle,
                                    WS_EX_WINDOWEDGE, GotoLineDialogProc);
    if (window) {
        // Sizing comes before centring, because the centred position depends on the final size.
        // The 254 by 97 given at opening is applied here to the client area, which the control
        // coordinates are measured in.
        dialog.ResizeClientArea(254, 97);
        dialog.CenterOn(window, owner);
        MakeControls(dialog, window, lineCount, caretLine);
        dialog.RunMessageLoop(0);
    }
    if (owner)
        EnableWindow(owner, TRUE);
}

// The modal convention (Cancel among it), then the line edit and OK.
LRESULT CALLBACK GotoLineDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleModalMessage(window, message, wParam, result))
        return result;
    if (message == WM_COMMAND)
        return OnCommand(window, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}
