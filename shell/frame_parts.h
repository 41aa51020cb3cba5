// Builders of the frame's bars, menus and tabs, and the command-state refreshers that start-up calls.
#pragma once

#include <windows.h>

class CNarvo;

HWND CreateMainToolbar(CNarvo& frame);
HWND CreateSecondToolbar(CNarvo& frame);
HWND CreateStatusBar(CNarvo& frame);
void UpdateStatusBarCompilerParts();
HMENU BuildMainMenu(CNarvo& frame);
void RebuildRecentFilesMenu();
HWND CreateDocumentTabs(CNarvo& frame);
HACCEL BuildAccelerators(CNarvo& frame);
void UpdateToolbarButtons();
void UpdateCommandStates();
void UpdateOptionChecks(HMENU menuBar);
