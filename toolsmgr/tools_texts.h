// The tools manager's user-interface texts: the editor's language file, read from the folder
// above the program's own.
#pragma once

#include <string>
#include <vector>

// Element n holds text n; numbers the file does not reach give the empty text.
extern std::vector<std::string> ToolsUiText;

void LoadToolsManagerTexts(const std::wstring& programFolder);
const std::string& ToolText(int number);
std::wstring ToolTextWide(int number);
