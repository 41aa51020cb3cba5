// Binds the Scintilla library loaded at run time: its direct function and Lexilla's lexer maker.
#pragma once

#include <windows.h>

#include <cstdint>

bool BindSciLibrary(HMODULE library);
void UnbindSciLibrary();
bool SciLibraryBound();
intptr_t SciCallDirect(intptr_t direct, unsigned int message, uintptr_t wParam, intptr_t lParam);
void* SciCreateLexer(const char* name);
