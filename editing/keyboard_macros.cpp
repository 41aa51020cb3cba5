// The database is written by a separate macro tool; here it is only opened, read and closed.
#include "editing/keyboard_macros.h"

#include "app/language.h"
#include "app/message_box.h"
#include "app/paths.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "editing/code_tip_rules.h"
#include "editing/editor_text.h"
#include "editing/record_database.h"
#include "framework/component_text.h"
#include "framework/sci_interface.h"
#include "framework/win32_helpers.h"

namespace {
constexpr int kMissingFileText = 1;
constexpr int kCannotOpenText = 266;
constexpr wchar_t kMacroCaption[] = L"VIRN Macros";

void ShowMacroError(HWND owner, int text, const std::wstring& path) {
    ShowMessage(owner, UiTextWide(text) + L"\r\n" + path, MB_ICONERROR, kMacroCaption);
}
}  // namespace

std::wstring MacroDatabasePath() {
    return JoinPath(ProgramFolder(), L"VIRN_KBDMACROS\\VIRN_KBDMACROS.TRM");
}

// The text goes in at the caret with its exact length, in the document's code page (the
// database holds ANSI text); the caret stays before it.
void InsertKeyboardMacro(HWND owner, int command) {
    std::string key = MacroKeyOf(command);
    std::wstring path = MacroDatabasePath();
    if (!RegularFileExists(path)) {
        ShowMacroError(owner, kMissingFileText, path);
        return;
    }
    RecordDatabase db(path);
    if (!db) {
        ShowMacroError(owner, kCannotOpenText, path);
        return;
    }
    std::optional<std::string> text = MacroTextOf(db.GetEqualOrGreater(key), key);
    HWND editor = Application ? Application->GetActiveEditor() : nullptr;
    intptr_t direct = editor ? SciGetDirectPointer(editor) : 0;
    if (!text || !direct)
        return;
    int caret = SciGetCurrentPosDirect(direct);
    ReplaceRange(direct, caret, caret, AnsiToComponentText(editor, *text));
}
