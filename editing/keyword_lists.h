// Keyword lists loaded from the program's "Keywords" folder.
#pragma once

#include <windows.h>

void LoadBasicKeywordLists(HWND frame);
