// Each does nothing until the saved-state work builds it.
#include "shell/pending_stubs.h"

// Restores the active editor's bookmarks and caret from the document's bookmark file.
void LoadBookmarks(const std::string&) {}
// Writes the editor's bookmarks and caret into the document's bookmark file.
void SaveBookmarks(HWND, const std::string&) {}
// Moves or appends the path to the end of the recent files.
void AddRecentFile(const std::string&) {}
