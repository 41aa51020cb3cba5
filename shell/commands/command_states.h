// Keeps the toolbar buttons and the main menu in step with the open document and its editor,
// and the View check marks with the settings.
#pragma once

#include <windows.h>

void DisableDocumentToolbarButtons();
void UpdateToolbarButtons();
void GrayEditAndViewMenus();
void EnableEditAndViewMenus();
void DisableDocumentCommands();
void UpdateCommandStates();
void UpdateToolbarButtonsAndCommandStates();
void UpdateOptionChecks(HMENU menu);
