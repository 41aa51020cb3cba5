// Stand-in for the whole-document formatter command, until the formatter replaces it.
#pragma once

#include <windows.h>

void ReformatActiveDocument(HWND frame);
