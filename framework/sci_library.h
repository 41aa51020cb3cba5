// Binds the Scintilla library loaded at run time: its direct function and Lexilla's lexer maker.
#pragma once

#include <windows.h>

#include <cstdint>

bool BindSciLibrary(HMODULE library);
void UnbindSciLibrary();
bool SciLibraryBound();
intptr_t SciCallDirect(intptr_t direct, unsigned int message, uintptr_t wParam, intptr_t lParam);
void* SciCreateLexer(const char* name);

// A call into the component: a message to a control, a direct call, or a command of several
// such calls. They nest; a hook asked for runs once, when the outermost has returned.
class SciCallScope {
public:
    SciCallScope();
    ~SciCallScope();
    SciCallScope(const SciCallScope&) = delete;
    SciCallScope& operator=(const SciCallScope&) = delete;
};
bool InSciCall();
void RunWhenSciCallsReturn(void (*hook)());
