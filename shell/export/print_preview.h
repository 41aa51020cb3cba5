// Printing: the page in a pop-up window hosting the web browser, with Print, Print preview and
// Close. The pop-up keeps its owner disabled and runs its own loop until it is closed.
#pragma once

#include <windows.h>

#include <string>

// Control ids of the pop-up.
constexpr int kPreviewBrowserId = 101;
constexpr int kPreviewPrintId = 102;
constexpr int kPreviewPreviewId = 103;

// page: the byte text of an XHTML page, in UTF-8 when its first line says so, else in the
// system's ANSI code page.
void ShowHtmlPrintPreview(HWND owner, const std::string& page);
LRESULT CALLBACK HtmlPrintPreviewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
