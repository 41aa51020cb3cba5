// Each does nothing until find and replace is built.
#include "shell/commands/pending_find_replace.h"

// Opens the find (3301) or replace dialog; returns the dialog's registered message.
UINT ShowDialog(CFindReplace&, HWND, WPARAM) { return 0; }
// Finds the selection's text, or the last one, downwards.
void FindNextFromSelection(HWND) {}
// Finds the selection's text, or the last one, upwards.
void FindPreviousFromSelection(HWND) {}
// Repeats the last search.
void FindAgain(HWND) {}
// Carries out what the modeless dialog asks for.
void HandleFindReplaceMessage(HWND) {}
// Asks for a line number and goes there.
void ShowGotoLineDialog(HWND) {}
