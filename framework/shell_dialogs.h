// The common open and save dialogs with the program's filter form, the shell's Run dialog, the
// system information program and a file's Properties sheet. Tests answer the open and save
// dialogs and the error boxes through framework/dialog_responders.h.
#pragma once

#include <windows.h>

#include <string>

BOOL ChooseOpenFile(HWND owner, const std::wstring& title, std::wstring& fileName,
                    const std::wstring& initialFolder, const std::wstring& filter,
                    const std::wstring& defaultExtension, DWORD& flags, int bufferSize);
BOOL ChooseSaveFile(HWND owner, const std::wstring& title, std::wstring& fileName,
                    const std::wstring& initialFolder, const std::wstring& filter,
                    const std::wstring& defaultExtension, DWORD& flags);
void ShowRunDialog(HWND owner, HICON icon, const std::wstring& folder, const std::wstring& title,
                   const std::wstring& prompt, UINT flags);
int LaunchSystemInformation(HWND owner, bool report);
INT_PTR ShowFileProperties(HWND owner, const std::wstring& file, bool report);
