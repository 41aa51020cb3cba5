// The toolbar's list pop-ups (templates, recent files): a framework window owned by the frame
// with a list box (101) and a row of buttons, running its own loop. The owner is disabled while
// it is open and always enabled again when it ends, however it ends.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class CNarvo;

constexpr int kPopupListId = 101;

struct PopupButton {
    int id;
    int textNumber;
    int x;
};

struct ListPopupLayout {
    std::wstring caption;
    int width;          // unscaled; the list is width - 22 wide
    int extent;         // the list's horizontal extent, unscaled
    std::vector<PopupButton> buttons;
    WNDPROC proc;
};

// The list box, or null when the window could not be made (the owner is then enabled).
HWND OpenListPopup(CNarvo& popup, HWND owner, int x, int y, const ListPopupLayout& layout);
void RunListPopup(CNarvo& popup, HWND owner);
// What both pop-ups do alike: the modal convention, and OK as a double-click.
LRESULT ListPopupDefaultProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void AddPopupItem(HWND list, const std::wstring& text, LPARAM data, bool atTop);
LPARAM SelectedPopupData(HWND list);
