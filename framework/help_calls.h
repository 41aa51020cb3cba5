// The calls that hand a file to a viewer or to the shell: HTML Help, WinHelp and ShellExecuteW.
// A test replaces them with SetHelpCalls (there is no help viewer to look at under Wine); a
// member left null keeps the real call.
#pragma once

#include <windows.h>

#include <string>

using HtmlHelpCall = HWND (*)(HWND owner, const wchar_t* file, UINT command, DWORD_PTR data);
using WinHelpCall = BOOL (*)(HWND owner, const wchar_t* file, UINT command, ULONG_PTR data);
using ShellExecuteCall = HINSTANCE (*)(HWND owner, const wchar_t* verb, const wchar_t* file,
                                       const wchar_t* parameters, const wchar_t* folder, int show);

struct HelpCalls {
    HtmlHelpCall htmlHelp = nullptr;
    WinHelpCall winHelp = nullptr;
    ShellExecuteCall shellExecute = nullptr;
};

HelpCalls SetHelpCalls(const HelpCalls& calls);  // returns the calls it replaces

HWND CallHtmlHelp(HWND owner, const std::wstring& file, UINT command, DWORD_PTR data);
BOOL CallWinHelp(HWND owner, const std::wstring& file, UINT command, ULONG_PTR data);
// verb, parameters and folder: an empty text is passed as null.
HINSTANCE CallShellExecute(HWND owner, const std::wstring& verb, const std::wstring& file,
                           const std::wstring& parameters, const std::wstring& folder, int show);
