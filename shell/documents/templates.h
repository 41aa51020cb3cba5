// Code templates ("Templates\*.fbtpl" in the program folder) and the pop-up of the New button's
// arrow that lists them by description.
#pragma once

#include <windows.h>

#include <string>

std::string ReadTemplateDescription(HWND owner, const std::wstring& path);
void ScanTemplateFolder(HWND owner);
void NewDocumentFromTemplate(HWND owner, int k);
void ShowTemplatesPopup(HWND owner, int x, int y);
LRESULT CALLBACK TemplatesPopupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
