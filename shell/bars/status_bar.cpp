// Status bar: compiler, compile mode, caret position, counts, and the enclosing procedure (which
// the notification handler writes; here it is only cleared).
#include "shell/bars/status_bar.h"

#include "app/language.h"
#include "app/virn.h"
#include "framework/control_wrappers.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "shell/commands/command_states.h"
#include "shell/frame/ids.h"
#include "shell/bars/status_bar_text.h"

namespace {

enum StatusPart { StatusPartCompiler, StatusPartMode, StatusPartPosition, StatusPartCounts, StatusPartProcedure };

constexpr DWORD kStatusStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | SBARS_SIZEGRIP | CCS_BOTTOM;

// A part that already shows its text is not set again: setting a part repaints it, and the
// refresh runs at every key.
void SetPart(int part, const std::wstring& text) {
    StatusSetChangedText(Application->GetStatusBar(), part, text, 0);
}

void WriteCompilerPart() { SetPart(StatusPartCompiler, CompilerPartText(Application->GetSelectedCompiler())); }

// A value outside 1-4 leaves that status field as it was.
void WriteModePart() {
    if (const char* mode = ModePartText(Application->GetSelectedHeaders()))
        SetPart(StatusPartMode, AnsiToWide(mode));
}

}  // namespace

HWND CreateStatusBar(CNarvo& frame) {
    HWND bar = frame.MakeStatusBar(frame.GetHandle(), IDC_STATUS_BAR, L"", 0, 0, 0, 0, kStatusStyle, 0, nullptr);
    if (!bar)
        return nullptr;
    frame.SetStatusParts(bar, "60, 60,90, 300, -1");
    StatusSetText(bar, StatusPartCompiler, L"", 0);
    Application->SetStatusBar(bar);
    return bar;
}

void UpdateStatusBarCompilerParts() {
    WriteModePart();
    WriteCompilerPart();
    for (int part : {StatusPartPosition, StatusPartCounts, StatusPartProcedure})
        SetPart(part, L"");
}

void UpdateStatusBar() {
    HWND editor = Application->GetActiveEditor();
    if (!editor) {
        UpdateStatusBarCompilerParts();
        DisableDocumentToolbarButtons();
        DisableDocumentCommands();
        return;
    }
    int pos = SciGetCurrentPos(editor);
    SetPart(StatusPartPosition, AnsiToWide(PositionPartText(SciLineFromPosition(editor, pos), SciGetColumn(editor, pos))));
    CountTexts texts = {UiTextOf(312), UiTextOf(313), UiTextOf(314), UiTextOf(315)};
    SetPart(StatusPartCounts, AnsiToWide(CountsPartText(SciGetLineCount(editor), SciGetTextLength(editor),
                                                        SciGetSelectionStart(editor), SciGetSelectionEnd(editor), texts)));
    WriteCompilerPart();
    WriteModePart();
    UpdateToolbarButtonsAndCommandStates();
}
