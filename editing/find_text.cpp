// Conversions of the find and replace texts between the dialog and the component.
#include "editing/find_text.h"

#include "app/virn.h"
#include "editing/search_rules.h"
#include "framework/text_convert.h"

#include <cwchar>

namespace {

bool ComponentHoldsUtf8() { return Application && Application->GetUnicodeEnabled() != 0; }

}  // namespace

// At most 255 units and a terminating zero; the text may be the buffer's own.
void KeepFindText(wchar_t* buffer, std::wstring_view text) {
    size_t n = Utf16CutLength(text, kFindTextUnits);
    std::wmemmove(buffer, text.data(), n);
    buffer[n] = L'\0';
}

// What is searched for or put in: the UTF-8 form is cut to 511 bytes on a character boundary.
std::string ComponentBytesOf(const wchar_t* text) {
    if (!ComponentHoldsUtf8())
        return WideToAnsi(text);
    std::string utf8 = WideToUtf8(text);
    utf8.resize(Utf8CutLength(utf8, kFindTextUtf8Bytes));
    return utf8;
}

std::wstring TextOfComponentBytes(std::string_view bytes) {
    return ComponentHoldsUtf8() ? Utf8ToWide(bytes) : AnsiToWide(bytes);
}
