// ShowMessage: MessageBoxW with the editor's default caption.
#include "app/message_box.h"

#include "app/language.h"

// An empty caption becomes user-interface text 299; style 0 leaves MessageBoxW's OK-only box.
int ShowMessage(HWND owner, const std::wstring& text, UINT style, const std::wstring& caption) {
    return AskMessageBox(owner, text, style, caption.empty() ? UiTextWide(299) : caption);
}
