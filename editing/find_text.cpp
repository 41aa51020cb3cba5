// Conversions of the find and replace texts between the dialog and the component.
#include "editing/find_text.h"

#include "editing/search_rules.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"

#include <cwchar>

// At most 255 units and a terminating zero; the text may be the buffer's own.
void KeepFindText(wchar_t* buffer, std::wstring_view text) {
    size_t n = Utf16CutLength(text, kFindTextUnits);
    std::wmemmove(buffer, text.data(), n);
    buffer[n] = L'\0';
}

namespace {

// The document's own code page, set from UnicodeEnabled when it was set up: a document keeps it
// when the setting changes later.
bool HoldsUtf8(HWND editor) { return SciGetCodePage(editor) == CP_UTF8; }

}  // namespace

// What is searched for or put in: the UTF-8 form is cut to 511 bytes on a character boundary.
std::string ComponentBytesOf(HWND editor, const wchar_t* text) {
    if (!HoldsUtf8(editor))
        return WideToAnsi(text);
    std::string bytes = WideToUtf8(text);
    bytes.resize(Utf8CutLength(bytes, kFindTextUtf8Bytes));
    return bytes;
}

std::wstring TextOfComponentBytes(HWND editor, std::string_view bytes) {
    return HoldsUtf8(editor) ? Utf8ToWide(bytes) : AnsiToWide(bytes);
}
