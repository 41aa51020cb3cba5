// F1 context help (4001) and the Windows SDK help (3913), with the help paths of the moment.
#pragma once

#include <windows.h>

#include <string>

// The word at the active editor's caret in the compiler's or the SDK's help; no word opens the
// compiler's help file.
void ShowContextHelp(HWND owner);
// keyword: byte text in the ANSI code page; "" opens the SDK help without a keyword.
void ShowSdkHelp(HWND owner, const std::string& keyword);
