// The find object's texts in the two forms it meets: UTF-16 in the dialog's buffers, and the
// bytes the editing component holds (UTF-8 or the ANSI code page).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The dialog is told these sizes, so its buffers hold that many units.
constexpr size_t kFindBufferUnits = 512;

void KeepFindText(wchar_t* buffer, std::wstring_view text);
std::string ComponentBytesOf(HWND editor, const wchar_t* text);
std::wstring TextOfComponentBytes(HWND editor, std::string_view bytes);
