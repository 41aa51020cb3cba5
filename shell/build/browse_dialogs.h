// The path pickers of the compiler options: a program file, a help file, a folder.
#pragma once

#include <windows.h>

#include <string>

std::wstring BrowseForExeFile(HWND owner);
std::wstring BrowseForHelpFile(HWND owner);
std::string BrowseForFolder(HWND owner, const std::wstring& title, const std::wstring& startFolder);
int CALLBACK BrowseFolderCallback(HWND window, UINT message, LPARAM lParam, LPARAM data);
