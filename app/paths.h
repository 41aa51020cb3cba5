// Path texts of the program folder and the files kept in it, the one rule that tells an unsaved
// document by its title, and the one that tells a stored name that can be no file.
#pragma once

#include <string>
#include <string_view>

std::wstring FolderOfFile(std::wstring_view filePath);
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

// Documents that were never saved
bool IsUntitledDocument(std::wstring_view title);
bool IsUntitledDocument(std::string_view title);

// Names that the system's file search would take for a pattern
bool HoldsWildcard(std::string_view name);
