// The tools manager's start: one instance at a time, the window, the database, the loop.
#pragma once

#include <windows.h>

#include <string>

class CNarvo;

int ToolsManagerMain(HINSTANCE module, int showCommand);
int RunToolsManager(int showCommand, const std::wstring& programFolder);
bool OpenToolsManager(CNarvo& narvo, const std::wstring& programFolder);
void CloseToolsDatabase();
HWND FindRunningToolsManager();
