// CFindReplace: the one find/replace object of the run and its modeless dialog.
#pragma once

#include <windows.h>

class CFindReplace {
public:
    HWND GetDialogWindow() const noexcept { return dialogWindow_; }

private:
    HWND dialogWindow_ = nullptr;
};
