// Thin wrappers over single Windows operations. None keeps state or reports errors of its own.
#include "framework/win32_helpers.h"

#include "framework/centering.h"

#include <vector>

namespace {
// Counted in characters, not bytes, and with room for the terminating null, so the longest value
// that can come back is 65535 characters.
constexpr DWORD kIniBufferSize = 65536;
}

// A missing file, section or key gives defaultValue, so the result alone does not tell a missing
// key from one that holds the default.
std::wstring IniReadString(const std::wstring& file, const std::wstring& section,
                           const std::wstring& key, const std::wstring& defaultValue) {
    std::vector<wchar_t> buffer(kIniBufferSize, L'\0');
    DWORD n = GetPrivateProfileStringW(section.c_str(), key.c_str(), defaultValue.c_str(),
                                       buffer.data(), kIniBufferSize, file.c_str());
    if (n >= kIniBufferSize)
        n = kIniBufferSize - 1;
    return std::wstring(buffer.data(), n);
}

BOOL IniWriteString(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                    const std::wstring& value) {
    return WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), file.c_str());
}

// Passing null as the value is what removes the key; an empty string would leave the key in place
// with an empty value.
BOOL IniDeleteKey(const std::wstring& file, const std::wstring& section, const std::wstring& key) {
    return WritePrivateProfileStringW(section.c_str(), key.c_str(), nullptr, file.c_str());
}

// With a null key the call removes the section together with its keys.
BOOL IniDeleteSection(const std::wstring& file, const std::wstring& section) {
    return WritePrivateProfileStringW(section.c_str(), nullptr, nullptr, file.c_str());
}

// Asks by message rather than GetWindowTextW, which does not fetch a control's text from another
// process. An empty text gives "".
std::wstring GetWindowTextString(HWND window) {
    LRESULT n = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    if (n <= 0)
        return {};
    // WM_GETTEXT counts the terminating null in the size it is given but not in its result: for a
    // length of 5 the buffer is 6 and at most 5 comes back.
    std::vector<wchar_t> buffer(static_cast<size_t>(n) + 1, L'\0');
    LRESULT got = SendMessageW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    if (got < 0)
        got = 0;
    if (got > n)
        got = n;
    return std::wstring(buffer.data(), static_cast<size_t>(got));
}

LRESULT SetWindowTextString(HWND window, const std::wstring& text) {
    return SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Window class names are limited to 256 characters, so the buffer holds any of them. On failure
// the result is "".
std::wstring GetWindowClassName(HWND window) {
    wchar_t name[260] = {};
    int n = GetClassNameW(window, name, 260);
    return std::wstring(name, n > 0 ? static_cast<size_t>(n) : 0);
}

// Takes two calls: with no buffer the first only reports the text's length in cch, and the second
// copies the text.
std::wstring GetMenuItemText(HMENU menu, UINT item, BOOL byPosition) {
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    if (!GetMenuItemInfoW(menu, item, byPosition, &info))
        return {};
    std::vector<wchar_t> buffer(info.cch + 1, L'\0');
    info.dwTypeData = buffer.data();
    // The first call left the length without the terminating null here; the second needs the whole
    // buffer size, or the last character would be cut.
    info.cch = static_cast<UINT>(buffer.size());
    if (!GetMenuItemInfoW(menu, item, byPosition, &info))
        return {};
    return std::wstring(buffer.data());
}

// Reads an item by position, lets `change` adjust it, writes it back.
template <typename Change>
static BOOL RewriteMenuItem(HMENU menu, UINT position, UINT extraMask, Change change) {
    wchar_t text[260] = {};
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    // The same mask serves the read and the write, so what `change` leaves alone goes back as it
    // was read.
    info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_TYPE | MIIM_DATA | extraMask;
    info.dwTypeData = text;
    info.cch = 260;
    if (!GetMenuItemInfoW(menu, position, TRUE, &info))
        return 0;
    change(info);
    return SetMenuItemInfoW(menu, position, TRUE, &info);
}

BOOL RightJustifyMenuItem(HMENU menu, UINT position) {
    return RewriteMenuItem(menu, position, 0, [](MENUITEMINFOW& i) { i.fType |= MFT_RIGHTJUSTIFY; });
}

// The default mark is in fState, which is neither read nor written without MIIM_STATE;
// right-justifying changes fType, already covered by MIIM_TYPE.
BOOL SetDefaultMenuItem(HMENU menu, UINT position) {
    return RewriteMenuItem(menu, position, MIIM_STATE, [](MENUITEMINFOW& i) { i.fState |= MFS_DEFAULT; });
}

void DisableWindow(HWND window) { EnableWindow(window, FALSE); }
void RedrawOff(HWND window) { SendMessageW(window, WM_SETREDRAW, FALSE, 0); }

// Turning redraw back on paints nothing by itself: whatever was made, moved or activated while it
// was off (captions and frames of child windows included) is drawn now.
void RedrawOn(HWND window) {
    SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void SetWindowSmallIcon(HWND window, HICON icon) {
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

// Index -1 appends. The list keeps its own image, so the caller still owns the icon. Returns the
// new index, or -1 on failure.
int ImageListAddIcon(HIMAGELIST list, HICON icon) {
    return ImageList_ReplaceIcon(list, -1, icon);
}

void CenterOverParent(HWND window, HWND parent) {
    RECT r = {};
    GetWindowRect(window, &r);
    RECT work = {};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
        work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // Without a parent the window is centred in the work area, the screen less the taskbar.
    RECT ref = work;
    if (parent)
        GetWindowRect(parent, &ref);
    Spot at = CenteredPosition({r.left, r.top, r.right, r.bottom},
                               {ref.left, ref.top, ref.right, ref.bottom},
                               {work.left, work.top, work.right, work.bottom});
    POINT pt = {at.x, at.y};
    // A child window is placed relative to its parent's client area, while the position so far is
    // in screen coordinates. With the client area starting at (100, 80), (300, 200) becomes (200,
    // 120).
    if ((GetWindowLongW(window, GWL_STYLE) & WS_CHILD) && parent)
        ScreenToClient(parent, &pt);
    SetWindowPos(window, nullptr, pt.x, pt.y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
}

// The first call returns the size with the terminating null, the second the length without it:
// "C:\Temp\" gives 9, then 8. A second result of size or more means the path no longer fits, and
// "" is returned.
std::wstring UserTempFolder() {
    DWORD size = GetTempPathW(0, nullptr);
    if (size == 0)
        return {};
    std::wstring buffer(size, L'\0');
    DWORD n = GetTempPathW(size, buffer.data());
    if (n == 0 || n >= size)
        return {};
    buffer.resize(n);
    return buffer;
}

// Folders and files with the temporary attribute count as missing. The path goes to a search, so
// one with wildcards is answered by its first match.
int RegularFileExists(const std::wstring& path) {
    if (path.empty())
        return 0;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(path.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return 0;
    FindClose(find);
    const DWORD excluded = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_TEMPORARY;
    return (data.dwFileAttributes & excluded) ? 0 : 1;
}

// The minor number becomes hundredths: 6.1 gives 6.01 and 3.51 gives 3.51. From Windows 8.1 on, a
// program whose manifest does not declare the newer system is told 6.2, so 6.02.
double WindowsVersion() {
    DWORD v = GetVersion();
    int major = LOBYTE(LOWORD(v));
    int minor = HIBYTE(LOWORD(v));
    return major + minor / 100.0;
}

// Handles what is already queued for this thread and returns as soon as the queue is empty; it
// does not wait for messages.
static void Pump(HWND dialog, bool dialogStep) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Posted again with its exit code so that the outer message loop ends too. The return
            // must follow at once, or this loop would take the same message out again.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        // A message IsDialogMessageW accepts has already been dispatched; going on would handle it
        // twice.
        if (dialogStep && IsDialogMessageW(dialog, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void PumpDialogMessages(HWND window) { Pump(window ? window : GetActiveWindow(), true); }
void PumpMessages() { Pump(nullptr, false); }

HWND MdiGetActive(HWND client) {
    return reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, 0));
}
LRESULT MdiCascade(HWND client) { return SendMessageW(client, WM_MDICASCADE, 0, 0); }
LRESULT MdiTileHorizontal(HWND client) { return SendMessageW(client, WM_MDITILE, MDITILE_HORIZONTAL, 0); }
LRESULT MdiTileVertical(HWND client) { return SendMessageW(client, WM_MDITILE, MDITILE_VERTICAL, 0); }
LRESULT MdiArrangeIcons(HWND client) { return SendMessageW(client, WM_MDIICONARRANGE, 0, 0); }
LRESULT MdiActivate(HWND client, HWND child) {
    return SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
}
// Goes through the client rather than DestroyWindow, so that the client can activate another child
// and update its menu and the frame's title.
LRESULT MdiDestroy(HWND client, HWND child) {
    return SendMessageW(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
}
LRESULT MdiNext(HWND client, HWND child, BOOL previous) {
    return SendMessageW(client, WM_MDINEXT, reinterpret_cast<WPARAM>(child), previous);
}
LRESULT MdiRestore(HWND client, HWND child) {
    return SendMessageW(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(child), 0);
}

// A maximised active child passes that state on to the new one. The class is looked up under the
// client's module instance.
HWND MdiCreateChild(const std::wstring& windowClass, HWND client, const std::wstring& title,
                    DWORD style) {
    HWND active = MdiGetActive(client);
    if (active && IsZoomed(active))
        style |= WS_MAXIMIZE;
    HINSTANCE module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(client, GWLP_HINSTANCE));
    // Systems before version 4 do not know WS_EX_MDICHILD, so there the client is asked to create
    // the child by message.
    if (LOBYTE(LOWORD(GetVersion())) < 4) {
        MDICREATESTRUCTW mc = {};
        mc.szClass = windowClass.c_str();
        mc.szTitle = title.c_str();
        mc.hOwner = module;
        mc.x = mc.y = mc.cx = mc.cy = CW_USEDEFAULT;
        mc.style = style;
        return reinterpret_cast<HWND>(SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mc)));
    }
    return CreateWindowExW(WS_EX_MDICHILD | WS_EX_CLIENTEDGE, windowClass.c_str(), title.c_str(), style,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, client, nullptr,
                           module, nullptr);
}
