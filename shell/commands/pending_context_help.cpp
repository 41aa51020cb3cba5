// Each does nothing until the context-help work builds it.
#include "shell/commands/pending_context_help.h"

// Looks the word under the caret up in the compiler's or the platform's help (command 4001).
void ShowContextHelp(HWND) {}
// Opens the platform SDK's help at the keyword, or whole for an empty one (command 3913).
void ShowSdkHelp(HWND, const std::string&) {}
