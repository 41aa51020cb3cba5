// Hosting of ActiveX controls (the web browser) in framework windows.
#pragma once

#include <windows.h>

ATOM RegisterContainerClass();
int ForwardControlAccelerator(HWND window, const MSG* message);
