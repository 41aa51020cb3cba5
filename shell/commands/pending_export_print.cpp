// Each does nothing until export and printing are built.
#include "shell/commands/pending_export_print.h"

// The active document (or its selection) as an XHTML page; "" when nothing was exported.
std::string ExportDocumentToXhtml(int, int) { return std::string(); }
// Shows the page in the print preview window until it is closed.
void ShowHtmlPrintPreview(HWND, const std::string&) {}
