// Stand-ins for the features not built yet: each does nothing.
#include "shell/frame_parts.h"

void RebuildRecentFilesMenu() {}

void SaveFileSet() {}
void SaveWindowPlacement(HWND) {}

void ShowTemplatesPopup(HWND, int, int) {}
void ShowRecentFilesPopup(HWND, int, int) {}

void HandleFindReplaceMessage(HWND) {}
void ResetProcedureCombo(HWND) {}

std::string WordAtPosition(HWND, int) { return std::string(); }
