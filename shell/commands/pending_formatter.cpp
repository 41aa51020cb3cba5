// Does nothing until the formatter is built.
#include "shell/commands/pending_formatter.h"

// Runs the source formatter over the whole active document (command 3026).
void ReformatActiveDocument(HWND) {}
