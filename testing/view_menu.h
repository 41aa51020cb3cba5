// A menu bar whose View menu holds the items the settings keep checked, for tests that look at
// the check marks.
#pragma once

#include <windows.h>

// The View menu comes back through `view` when asked for; the caller destroys the bar.
inline HMENU MakeViewMenuBar(HMENU* view = nullptr) {
    HMENU bar = CreateMenu();
    HMENU popup = CreatePopupMenu();
    for (UINT id : {3405u, 3406u, 3407u, 3408u, 3409u, 3410u, 3413u, 3414u})
        AppendMenuW(popup, MF_STRING, id, L"item");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), L"View");
    if (view)
        *view = popup;
    return bar;
}
