// The help calls go to HtmlHelpW unless a test has put its own function in.
#include "framework/help_calls.h"

#include <htmlhelp.h>

namespace {
HtmlHelpFunction htmlHelp = nullptr;
}

HWND CallHtmlHelp(HWND caller, const std::wstring& file, UINT command, DWORD_PTR data) {
    return (htmlHelp ? htmlHelp : HtmlHelpW)(caller, file.c_str(), command, data);
}

void SetHtmlHelpFunction(HtmlHelpFunction function) { htmlHelp = function; }
