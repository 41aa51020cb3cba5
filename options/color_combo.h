// The colour combo box: an owner-drawn drop-down of a default colour, sixteen fixed colours and a
// custom colour chosen through the colour dialog. The owner passes it every WM_DRAWITEM of its id.
#pragma once

#include <windows.h>

// Private messages; wParam is the colour for the two setters
constexpr UINT kSetDefaultColour = WM_USER + 100;   // 1124
constexpr UINT kSetCurrentColour = WM_USER + 101;   // 1125
constexpr UINT kGetDefaultColour = WM_USER + 200;   // 1224
constexpr UINT kGetCurrentColour = WM_USER + 201;   // 1225
constexpr UINT kGetSelectedColour = WM_USER + 202;  // 1226: may open the colour dialog
constexpr int kCustomColourEntry = 17;

HWND CreateColorCombo(HWND parent, int id, int x, int y, int width, int height, COLORREF defaultColour,
                      COLORREF currentColour, float scaleX, float scaleY);
COLORREF ColorComboItemColor(HWND combo, int index, bool openDialog);
LRESULT CALLBACK ColorComboProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
