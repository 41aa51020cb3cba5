// The real calls behind the help seam, and the seam itself.
#include "framework/help_calls.h"

#include <htmlhelp.h>
#include <shellapi.h>

namespace {

// Routes help and shell launches through a table of function pointers that can be swapped while
// the program runs. Each Call function takes the installed pointer or, where that is null, the
// Real function of the same signature, and hands back its answer unchanged.
HWND RealHtmlHelp(HWND owner, const wchar_t* file, UINT command, DWORD_PTR data) {
    return HtmlHelpW(owner, file, command, data);
}

BOOL RealWinHelp(HWND owner, const wchar_t* file, UINT command, ULONG_PTR data) {
    return WinHelpW(owner, file, command, data);
}

HINSTANCE RealShellExecute(HWND owner, const wchar_t* verb, const wchar_t* file,
                           const wchar_t* parameters, const wchar_t* folder, int show) {
    return ShellExecuteW(owner, verb, file, parameters, folder, show);
}

HelpCalls current;

// The pointer lives only as long as the caller's string.
const wchar_t* OrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

// The table is replaced as a whole: a null member also drops an earlier replacement. Passing the
// returned table back restores the former state.
HelpCalls SetHelpCalls(const HelpCalls& calls) {
    HelpCalls previous = current;
    current = calls;
    return previous;
}

HWND CallHtmlHelp(HWND owner, const std::wstring& file, UINT command, DWORD_PTR data) {
    return (current.htmlHelp ? current.htmlHelp : RealHtmlHelp)(owner, file.c_str(), command, data);
}

BOOL CallWinHelp(HWND owner, const std::wstring& file, UINT command, ULONG_PTR data) {
    return (current.winHelp ? current.winHelp : RealWinHelp)(owner, file.c_str(), command, data);
}

HINSTANCE CallShellExecute(HWND owner, const std::wstring& verb, const std::wstring& file,
                           const std::wstring& parameters, const std::wstring& folder, int show) {
    return (current.shellExecute ? current.shellExecute : RealShellExecute)(
        owner, OrNull(verb), file.c_str(), OrNull(parameters), OrNull(folder), show);
}
