// The editor's message box. Tests answer it through SetMessageResponder (framework seam).
#pragma once

#include "framework/dialog_responders.h"

#include <windows.h>

#include <string>

int ShowMessage(HWND owner, const std::wstring& text, UINT style = 0,
                const std::wstring& caption = std::wstring());
