// Stand-in for the print preview, until its own module replaces it.
#pragma once

#include <windows.h>

#include <string>

void ShowHtmlPrintPreview(HWND owner, const std::string& page);
