// The option dialogs, each modal until closed; each does nothing until they are built.
#include "shell/commands/pending_option_dialogs.h"

void ShowEditorOptionsDialog(HWND) {}
void ShowCompilerOptionsDialog(HWND) {}
void ShowColorsAndFontsDialog(HWND) {}
void ShowFoldingOptionsDialog(HWND) {}
void ShowLanguageDialog(HWND) {}
