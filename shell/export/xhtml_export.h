// XHTML export of the active document: into a new untitled document (3213) or as the page that
// printing shows (3008).
#pragma once

#include <string>

// The page of the active document (of its selection with selectionOnly, when there is one), in
// the component's code page; "" when nothing was exported. With newDocument the page also
// becomes a new untitled document.
std::string ExportDocumentToXhtml(int newDocument, int selectionOnly);
