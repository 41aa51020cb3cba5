// A component in the ANSI code page gets and gives its bytes untouched.
#include "framework/component_text.h"

#include "framework/sci_interface.h"
#include "framework/text_convert.h"

// The code page the document was set up with (from UnicodeEnabled at that time): a document
// keeps it when the setting changes later.
bool ComponentHoldsUtf8(HWND editor) { return editor && SciGetCodePage(editor) == CP_UTF8; }

std::wstring ComponentTextToWide(HWND editor, std::string_view bytes) {
    return ComponentHoldsUtf8(editor) ? Utf8ToWide(bytes) : AnsiToWide(bytes);
}

std::string WideToComponentText(HWND editor, std::wstring_view text) {
    return ComponentHoldsUtf8(editor) ? WideToUtf8(text) : WideToAnsi(text);
}

// Whether WideToComponentText keeps every character: UTF-8 does.
bool ComponentHoldsAll(HWND editor, std::wstring_view text) {
    return ComponentHoldsUtf8(editor) || AnsiHoldsAll(text);
}

std::string AnsiToComponentText(HWND editor, std::string_view ansi) {
    return ComponentHoldsUtf8(editor) ? WideToUtf8(AnsiToWide(ansi)) : std::string(ansi);
}

std::string ComponentTextToAnsi(HWND editor, std::string_view bytes) {
    return ComponentHoldsUtf8(editor) ? WideToAnsi(Utf8ToWide(bytes)) : std::string(bytes);
}
