// Pieces shared by the option dialogs.
#include "options/dialog_common.h"

#include "app/language.h"
#include "app/paths.h"
#include "app/program_folder.h"
#include "app/settings_number.h"
#include "app/virn.h"
#include "editing/editor_setup.h"
#include "framework/control_wrappers.h"
#include "framework/help_calls.h"
#include "framework/modal_window.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"

#include <htmlhelp.h>

#include <new>

namespace {
constexpr DWORD kDialogStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kDialogExStyle = WS_EX_WINDOWEDGE;
}  // namespace

// Made at 0,0 with no size, then given its client area and centred on the owner; `build` makes
// and loads the controls. Returns when the dialog has closed; nothing is shown when the window
// object or the window cannot be made.
void RunOptionDialog(HWND owner, const OptionDialogShape& shape, const DialogBuilder& build) {
    std::unique_ptr<CNarvo> dialog(new (std::nothrow) CNarvo());
    if (!dialog)
        return;
    HWND window = dialog->OpenWindow(owner, UiTextWide(shape.captionText), 0, 0, 0, 0, kDialogStyle,
                                     kDialogExStyle, shape.proc);
    if (!window)
        return;
    dialog->ResizeClientArea(shape.width, shape.height);
    dialog->CenterOn(window, owner);
    build(*dialog, window);
    dialog->RunMessageLoop(0);
}

// The modal convention, OK (IDOK with notification 0) and the Help button of any notification;
// the rest goes to the default processing.
LRESULT OptionDialogMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, void (*pressOk)(HWND),
                            int helpId, const wchar_t* helpKeyword) {
    LRESULT result = 0;
    if (HandleModalMessage(window, message, wParam, result))
        return result;
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK && HIWORD(wParam) == 0) {
        pressOk(window);
        return 0;
    }
    if (message == WM_COMMAND && helpId && LOWORD(wParam) == helpId)
        ShowOptionHelp(window, helpKeyword);
    return DefWindowProcW(window, message, wParam, lParam);
}

// Opens the help window, then the keyword's topic; nothing without the help file.
void ShowOptionHelp(HWND dialog, const wchar_t* keyword) {
    std::wstring path = JoinPath(ProgramFolder(), L"VIRN_FB.CHM");
    if (!RegularFileExists(path))
        return;
    std::wstring keywords(keyword);
    HH_AKLINK link = {};
    link.cbStruct = sizeof(link);
    link.pszKeywords = keywords.c_str();
    link.fIndexOnFail = TRUE;
    CallHtmlHelp(dialog, path, HH_DISPLAY_TOPIC, 0);
    CallHtmlHelp(dialog, path, HH_KEYWORD_LOOKUP, reinterpret_cast<DWORD_PTR>(&link));
}

void LoadCheckBox(HWND dialog, int id, int stored) {
    CheckDlgButton(dialog, id, CheckedFor(stored) ? BST_CHECKED : BST_UNCHECKED);
}

int CheckBoxValue(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED ? 1 : 0; }

// A value without a button leaves the whole group unchecked.
void CheckRadioFor(HWND dialog, const RadioGroup& group, int stored) {
    int button = ButtonForValue(group, stored);
    for (std::size_t i = 0; i < group.count; ++i)
        CheckDlgButton(dialog, group.buttons[i].id, group.buttons[i].id == button ? BST_CHECKED : BST_UNCHECKED);
}

std::optional<int> CheckedRadioValue(HWND dialog, const RadioGroup& group) {
    return ValueOfCheckedButton(group, [dialog](int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; });
}

int NumberOfWindowText(HWND window) { return TextToInteger(WideToAnsi(GetWindowTextString(window))); }

int NumberOfComboItem(HWND combo, int index) { return TextToInteger(WideToAnsi(ComboGetItemText(combo, index))); }

void ShowStatusTextIfAny(int field, const std::wstring& text) {
    if (!text.empty() && Application)
        Application->ShowStatusText(field, text);
}

// Only the active document is set up again; the others keep theirs until their next set-up.
void ReconfigureActiveDocument() {
    HWND editor = Application ? Application->GetActiveEditor() : nullptr;
    if (!editor)
        return;
    std::string caption = WideToAnsi(GetWindowTextString(GetParent(editor)));
    if (!caption.empty())
        ConfigureEditor(editor, CaptionExtension(caption));
}

void RecolourActiveEditor() {
    if (HWND editor = Application ? Application->GetActiveEditor() : nullptr)
        SciColourise(editor, 0, -1);
}
