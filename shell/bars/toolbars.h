// The frame's two toolbars, the procedure combo inside the main one, and the buttons' tooltips.
#pragma once

#include <windows.h>
#include <commctrl.h>

class CNarvo;

HWND CreateMainToolbar(CNarvo& frame);
HWND CreateSecondToolbar(CNarvo& frame);
void SetToolbarTooltipText(NMTTDISPINFOW* info);
