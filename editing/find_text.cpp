// Conversions of the find and replace texts between the dialog and the component.
#include "editing/find_text.h"

#include "editing/search_rules.h"
#include "framework/component_text.h"

#include <cwchar>

// At most 255 units and a terminating zero; the text may be the buffer's own.
void KeepFindText(wchar_t* buffer, std::wstring_view text) {
    size_t n = Utf16CutLength(text, kFindTextUnits);
    std::wmemmove(buffer, text.data(), n);
    buffer[n] = L'\0';
}

// What is searched for or put in: the UTF-8 form is cut to 511 bytes on a character boundary.
std::string ComponentBytesOf(HWND editor, const wchar_t* text) {
    std::string bytes = WideToComponentText(editor, text);
    if (ComponentHoldsUtf8(editor))
        bytes.resize(Utf8CutLength(bytes, kFindTextUtf8Bytes));
    return bytes;
}

std::wstring TextOfComponentBytes(HWND editor, std::string_view bytes) {
    return ComponentTextToWide(editor, bytes);
}
