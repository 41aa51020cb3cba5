// Context help and the platform SDK's help, until their own module replaces these stand-ins.
#pragma once

#include <windows.h>

#include <string>

void ShowContextHelp(HWND owner);
void ShowSdkHelp(HWND owner, const std::string& keyword);
