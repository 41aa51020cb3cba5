// Free functions wrapping single Windows operations: INI keys, window and menu texts, files,
// centring, message pumps, the Windows version and the MDI client's messages.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

// INI access
std::wstring IniReadString(const std::wstring& file, const std::wstring& section,
                           const std::wstring& key, const std::wstring& defaultValue);
BOOL IniWriteString(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                    const std::wstring& value);
BOOL IniDeleteKey(const std::wstring& file, const std::wstring& section, const std::wstring& key);
BOOL IniDeleteSection(const std::wstring& file, const std::wstring& section);

// Window and menu texts
std::wstring GetWindowTextString(HWND window);
LRESULT SetWindowTextString(HWND window, const std::wstring& text);
std::wstring GetWindowClassName(HWND window);
std::wstring GetMenuItemText(HMENU menu, UINT item, BOOL byPosition);
BOOL RightJustifyMenuItem(HMENU menu, UINT position);
BOOL SetDefaultMenuItem(HMENU menu, UINT position);

// Windows and controls
void DisableWindow(HWND window);
void RedrawOff(HWND window);
void RedrawOn(HWND window);
void SetWindowSmallIcon(HWND window, HICON icon);
int ImageListAddIcon(HIMAGELIST list, HICON icon);
void CenterOverParent(HWND window, HWND parent);
int RegularFileExists(const std::wstring& path);
// The user's temporary folder with its final separator, as long as the system gives it; ""
// (with the system's error) when there is none.
std::wstring UserTempFolder();
double WindowsVersion();

// Message pumps; a WM_QUIT they meet is posted again and ends the pump.
void PumpDialogMessages(HWND window);
void PumpMessages();

// MDI client operations
HWND MdiGetActive(HWND client);
LRESULT MdiCascade(HWND client);
LRESULT MdiTileHorizontal(HWND client);
LRESULT MdiTileVertical(HWND client);
LRESULT MdiArrangeIcons(HWND client);
LRESULT MdiActivate(HWND client, HWND child);
LRESULT MdiDestroy(HWND client, HWND child);
LRESULT MdiNext(HWND client, HWND child, BOOL previous);
LRESULT MdiRestore(HWND client, HWND child);
HWND MdiCreateChild(const std::wstring& windowClass, HWND client, const std::wstring& title,
                    DWORD style);
