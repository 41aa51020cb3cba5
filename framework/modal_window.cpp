// One implementation of the modal convention for every framework window that runs its own loop.
#include "framework/modal_window.h"

#include "framework/message_loop.h"

void EnableOwnerOf(HWND window, BOOL enable) {
    if (HWND owner = GetWindow(window, GW_OWNER))
        EnableWindow(owner, enable);
}

bool HandleModalMessage(HWND window, UINT message, WPARAM wParam, LRESULT& result) {
    switch (message) {
    case WM_CREATE:
        EnableOwnerOf(window, FALSE);
        return false;
    case WM_CLOSE:
        EnableOwnerOf(window, TRUE);
        return false;
    case WM_DESTROY:
        WakeMessageLoop();
        result = 0;
        return true;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDCANCEL || HIWORD(wParam) != 0)
            return false;
        SendMessageW(window, WM_CLOSE, 0, 0);
        result = 0;
        return true;
    }
    return false;
}
