// The procedure combo of the main toolbar: at rest one title item, filled from the active
// document while its list is dropped down, and choosing an item brings its line to the top.
#pragma once

#include <windows.h>

constexpr int kProcedureComboTitleText = 411;

void ResetProcedureCombo(HWND combo);
void FillProcedureCombo(HWND combo, HWND editor);
void GotoChosenProcedure(HWND combo, HWND editor);
