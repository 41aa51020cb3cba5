// Line commands on a Scintilla editor that the notification handler and the block commands share.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

int CurrentLine(HWND editor);
void SelectLine(HWND editor, int line);
std::string ConvertIndentToTabs(HWND editor, const std::string& text);
std::string ConvertIndentToTabsDirect(intptr_t direct, const std::string& text);
