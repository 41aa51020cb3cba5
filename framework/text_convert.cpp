// ANSI <-> UTF-16 through the system code page; UTF-16 -> UTF-8 for text that must keep every
// character.
#include "framework/text_convert.h"

#include <windows.h>

std::wstring AnsiToWide(std::string_view text) {
    if (text.empty())
        return {};
    int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

namespace {

std::string WideToCodePage(std::wstring_view text, UINT codePage) {
    if (text.empty())
        return {};
    int n = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                            nullptr, nullptr);
    return out;
}

}  // namespace

std::string WideToAnsi(std::wstring_view text) { return WideToCodePage(text, CP_ACP); }

// A lone surrogate becomes U+FFFD; every other character is kept.
std::string WideToUtf8(std::wstring_view text) { return WideToCodePage(text, CP_UTF8); }
