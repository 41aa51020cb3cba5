// Removes the editor's own leftovers from a folder (at start: the user's temporary folder).
#pragma once

#include <string>

std::wstring UserTempFolder();
int DeleteEditorLeftovers(const std::wstring& folder);
