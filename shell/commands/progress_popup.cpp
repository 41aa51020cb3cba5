/*
 * Makes and destroys a captioned window that is itself the progress bar, reporting both moments to
 * one optional watcher shared by all pop-ups.
 */
#include "shell/commands/progress_popup.h"

#include <commctrl.h>

namespace {
ProgressPopupWatcher popupWatcher = nullptr;
}

void SetProgressPopupWatcher(ProgressPopupWatcher watcher) { popupWatcher = watcher; }

HWND CreateProgressPopup(HWND parent, const std::wstring& title) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int h = GetSystemMetrics(SM_CYCAPTION);
    if (!parent)
        parent = GetDesktopWindow();
    // With a work area of 1920 by 1040 and a caption height of 23, the bar is 960 wide at x 480, y
    // 497, and 46 high.
    const int width = work.right / 2;
    const int x = work.right / 2 - width / 2;
    const int y = work.bottom / 2 - h;
    HWND popup = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME, PROGRESS_CLASSW,
                                 title.c_str(), WS_POPUP | WS_VISIBLE | WS_CAPTION | PBS_SMOOTH, x,
                                 y, width, 2 * h, parent, nullptr, GetModuleHandleW(nullptr),
                                 nullptr);
    if (popup && popupWatcher)
        popupWatcher(popup, true);
    return popup;
}

void DestroyProgressPopup(HWND popup) {
    if (!popup)
        return;
    // Called before DestroyWindow, so the watcher still gets a valid window handle.
    if (popupWatcher)
        popupWatcher(popup, false);
    DestroyWindow(popup);
}
