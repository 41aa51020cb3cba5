// The frame's bars, menus, tabs, keys and command states are not built yet: each builder makes
// nothing, so the frame shows only its MDI client.
#include "shell/frame_parts.h"

HWND CreateMainToolbar(CNarvo&) { return nullptr; }
HWND CreateSecondToolbar(CNarvo&) { return nullptr; }
HWND CreateStatusBar(CNarvo&) { return nullptr; }
void UpdateStatusBarCompilerParts() {}
HMENU BuildMainMenu(CNarvo&) { return nullptr; }
void RebuildRecentFilesMenu() {}
HWND CreateDocumentTabs(CNarvo&) { return nullptr; }
HACCEL BuildAccelerators(CNarvo&) { return nullptr; }
void UpdateToolbarButtons() {}
void UpdateCommandStates() {}
void UpdateOptionChecks(HMENU) {}
