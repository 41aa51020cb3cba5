// Each does nothing until the saved-state, recent-files and templates work builds it.
#include "shell/documents/pending_saved_state.h"

// Restores the active editor's bookmarks and caret from the document's bookmark file.
void LoadBookmarks(const std::string&) {}
// Writes the editor's bookmarks and caret into the document's bookmark file.
void SaveBookmarks(HWND, const std::string&) {}
// Moves or appends the path to the end of the recent files.
void AddRecentFile(const std::string&) {}
// Rebuilds the recent-files menu from the stored list.
void RebuildRecentFilesMenu() {}
// Opens the recent file of the menu item with this command id.
void OpenRecentFileCommand(int) {}
void SaveFileSet() {}
void SaveWindowPlacement(HWND) {}
void ShowTemplatesPopup(HWND, int, int) {}
void ShowRecentFilesPopup(HWND, int, int) {}
