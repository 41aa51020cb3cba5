// The About box: the program's name and version in a message box.
#pragma once

#include <windows.h>

#include <string>

std::string AboutCaption();
std::string AboutText();
void ShowAbout(HWND owner);
