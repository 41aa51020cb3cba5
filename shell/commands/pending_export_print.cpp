// Does nothing until printing is built.
#include "shell/commands/pending_export_print.h"

// Shows the page in the print preview window until it is closed.
void ShowHtmlPrintPreview(HWND, const std::string&) {}
