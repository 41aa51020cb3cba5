// The frame's menu bar, built in code from the menu tables and the tools database.
#pragma once

#include <windows.h>

#include <string>

class CNarvo;

HMENU BuildMainMenu(CNarvo& frame);
HMENU BuildMainMenuFor(CNarvo& frame, const std::wstring& programFolder);
std::wstring ToolsDatabasePath(const std::wstring& programFolder);
