// What the option dialogs ask of the editor's frame and documents, which live above them: the
// frame installs its procedures at start-up. Until then (and for any left null) a call does
// nothing and gives an empty result.
#pragma once

#include <windows.h>

#include <string>

struct OptionFrameCalls {
    std::wstring (*browseForProgram)(HWND owner) = nullptr;   // the compiler dialog's pickers
    std::wstring (*browseForHelpFile)(HWND owner) = nullptr;
    void (*updateOptionChecks)(HMENU menu) = nullptr;         // the View check marks
    void (*resetProcedureCombo)(HWND combo) = nullptr;
    std::wstring (*compilerPartText)(int selectedCompiler) = nullptr;  // status part 0
    std::wstring (*modePartText)(int selectedHeaders) = nullptr;       // status part 1; "" for none
    void (*saveFileSet)() = nullptr;
    WNDENUMPROC closeDocument = nullptr;  // one document with its save prompt; FALSE stops
};

void SetOptionFrameCalls(const OptionFrameCalls& calls);
const OptionFrameCalls& FrameCalls();
