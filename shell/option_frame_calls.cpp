// The option dialogs sit below the shell; these are the shell's procedures they reach.
#include "shell/option_frame_calls.h"

#include "framework/text_convert.h"
#include "options/frame_calls.h"
#include "shell/browse_dialogs.h"
#include "shell/command_states.h"
#include "shell/document_window.h"
#include "shell/frame_parts.h"
#include "shell/status_bar_text.h"

// Fills a table with the shell's own functions and passes it to SetOptionFrameCalls, through which
// the option code calls them. Entries are assigned directly where the signature fits; the mode
// text needs a small adapter.
void InstallOptionFrameCalls() {
    OptionFrameCalls calls;
    calls.browseForProgram = BrowseForExeFile;
    calls.browseForHelpFile = BrowseForHelpFile;
    calls.updateOptionChecks = UpdateOptionChecks;
    calls.resetProcedureCombo = ResetProcedureCombo;
    calls.compilerPartText = CompilerPartText;
    // ModePartText may return null, which becomes an empty string here.
    calls.modePartText = [](int mode) {
        const char* text = ModePartText(mode);
        return text ? AnsiToWide(text) : std::wstring();
    };
    calls.saveFileSet = SaveFileSet;
    calls.closeDocument = CloseDocumentProc;
    SetOptionFrameCalls(calls);
}
