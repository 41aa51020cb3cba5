// Stand-ins for XHTML export and print preview, until their own modules replace them.
#pragma once

#include <windows.h>

#include <string>

std::string ExportDocumentToXhtml(int newDocument, int selectionOnly);
void ShowHtmlPrintPreview(HWND owner, const std::string& page);
