// The option dialogs sit below the shell; these are the shell's procedures they reach.
#include "shell/startup/option_frame_calls.h"

#include "framework/text_convert.h"
#include "options/frame_calls.h"
#include "shell/bars/status_bar_text.h"
#include "shell/build/browse_dialogs.h"
#include "shell/commands/command_states.h"
#include "editing/procedure_combo.h"
#include "shell/documents/document_window.h"
#include "shell/documents/file_set.h"

// Fills one table with the shell's browse, menu-check, status-text and document procedures and
// hands it over in a single call, so the dialogs reach them without including shell headers.
void InstallOptionFrameCalls() {
    OptionFrameCalls calls;
    calls.browseForProgram = BrowseForExeFile;
    calls.browseForHelpFile = BrowseForHelpFile;
    calls.updateOptionChecks = UpdateOptionChecks;
    calls.resetProcedureCombo = ResetProcedureCombo;
    calls.compilerPartText = CompilerPartText;
    // ModePartText can give null; the wrapper returns an empty string then, so null never reaches
    // AnsiToWide.
    calls.modePartText = [](int mode) {
        const char* text = ModePartText(mode);
        return text ? AnsiToWide(text) : std::wstring();
    };
    calls.saveFileSet = SaveFileSet;
    calls.closeDocument = CloseDocumentProc;
    SetOptionFrameCalls(calls);
}
