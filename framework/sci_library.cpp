// The programs run (and quit cleanly) without SciLexer.dll, so nothing in it is imported at load
// time: the two entry points are looked up by name once the library is loaded.
#include "framework/sci_library.h"

namespace {
using DirectFunction = intptr_t(__stdcall*)(intptr_t, unsigned int, uintptr_t, intptr_t);
using CreateLexerFunction = void*(__stdcall*)(const char*);

DirectFunction directFunction = nullptr;
CreateLexerFunction createLexer = nullptr;
int callDepth = 0;
void (*afterCalls)() = nullptr;

template <class Function>
Function Resolve(HMODULE library, const char* name) {
    // Through void* so GCC does not warn about casting between function types.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}
}  // namespace

// True when the library has Scintilla_DirectFunction; CreateLexer is bound when present.
bool BindSciLibrary(HMODULE library) {
    UnbindSciLibrary();
    if (!library)
        return false;
    directFunction = Resolve<DirectFunction>(library, "Scintilla_DirectFunction");
    createLexer = Resolve<CreateLexerFunction>(library, "CreateLexer");
    return directFunction != nullptr;
}

void UnbindSciLibrary() {
    directFunction = nullptr;
    createLexer = nullptr;
}

bool SciLibraryBound() {
    return directFunction != nullptr;
}

// 0 while unbound, so a direct call before the library is loaded is harmless.
intptr_t SciCallDirect(intptr_t direct, unsigned int message, uintptr_t wParam, intptr_t lParam) {
    SciCallScope call;
    return directFunction ? directFunction(direct, message, wParam, lParam) : 0;
}

// The lexer object is handed to a control with SCI_SETILEXER, which then owns it.
void* SciCreateLexer(const char* name) {
    return createLexer ? createLexer(name) : nullptr;
}

SciCallScope::SciCallScope() { ++callDepth; }

// The hook is taken before it runs: the calls it makes are outermost ones of their own.
SciCallScope::~SciCallScope() {
    if (--callDepth == 0 && afterCalls) {
        void (*hook)() = afterCalls;
        afterCalls = nullptr;
        hook();
    }
}

bool InSciCall() { return callDepth > 0; }

void RunWhenSciCallsReturn(void (*hook)()) { afterCalls = hook; }
