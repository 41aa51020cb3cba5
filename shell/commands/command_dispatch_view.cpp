// Handlers of the View and Run commands: folds, the view toggles and margins, the procedure
// name in the status bar, the build route and the program's command line.
#include "app/language.h"
#include "app/virn.h"
#include "editing/procedure_navigation.h"
#include "framework/component_text.h"
#include "framework/control_wrappers.h"
#include "framework/prompt_dialog.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/commands/command_dispatch_handlers.h"
#include "shell/commands/command_dispatch_text.h"
#include "app/command_ids.h"
#include "editing/editing_commands.h"
#include "editing/line_commands.h"
#include "shell/build/compile_and_run.h"
#include "shell/build/resource_compile_glue.h"

#include <optional>
#include <string>

namespace {

// A setting the View menu turns on and off and the component call that shows it in the active
// editor. For the edge column the values 1 and 0 are EDGE_LINE and EDGE_NONE.
struct ViewToggle {
    int command;
    int (VIRN::*get)();
    void (VIRN::*set)(int);
    int (*show)(HWND editor, int value);
};

constexpr ViewToggle kViewToggles[] = {
    {IDM_VIEW_USE_TABS, &VIRN::GetUseTabs, &VIRN::SetUseTabs, SciSetUseTabs},
    {IDM_VIEW_AUTO_INDENT, &VIRN::GetAutoIndent, &VIRN::SetAutoIndent, nullptr},
    {IDM_VIEW_INDENT_GUIDES, &VIRN::GetIndentGuides, &VIRN::SetIndentGuides,
     SciSetIndentationGuides},
    {IDM_VIEW_END_OF_LINE, &VIRN::GetEndOfLine, &VIRN::SetEndOfLine, SciSetViewEOL},
    {IDM_VIEW_WHITE_SPACE, &VIRN::GetWhiteSpace, &VIRN::SetWhiteSpace, SciSetViewWS},
    {IDM_VIEW_EDGE_COLUMN, &VIRN::GetEdgeColumn, &VIRN::SetEdgeColumn, SciSetEdgeMode},
};

// A margin the View menu shows and hides, with the width setting it opens with.
struct MarginToggle {
    int command;
    int margin;
    int defaultWidth;
    int (VIRN::*get)();
    void (VIRN::*set)(int);
    int (VIRN::*getWidth)();
    void (VIRN::*setWidth)(int);
};

constexpr MarginToggle kMarginToggles[] = {
    {IDM_VIEW_LINE_NUMBERS, 0, 50, &VIRN::GetLineNumbers, &VIRN::SetLineNumbers,
     &VIRN::GetLineNumbersWidth, &VIRN::SetLineNumbersWidth},
    {IDM_VIEW_MARGIN, 2, 20, &VIRN::GetMargin, &VIRN::SetMargin, &VIRN::GetMarginWidth,
     &VIRN::SetMarginWidth},
};

template <typename Row, size_t N> const Row* RowOf(const Row (&rows)[N], int command) {
    for (const Row& row : rows)
        if (row.command == command)
            return &row;
    return nullptr;
}

}  // namespace

void ToggleFoldHere(const CommandCall& call) {
    ToggleFoldAtLine(call.editor, CurrentLine(call.editor));
}

void ToggleFoldHereAndBelow(const CommandCall& call) {
    ToggleFoldAndBelow(call.editor, CurrentLine(call.editor));
}

// Only the active editor changes; the others keep their state until configured again.
void ToggleViewSetting(const CommandCall& call) {
    const ViewToggle* row = RowOf(kViewToggles, call.id);
    if (!row)
        return;
    VIRN& app = *Application;
    int value = (app.*row->get)() ? 0 : 1;
    (app.*row->set)(value);
    if (row->show)
        row->show(call.editor, value);
}

// Turned on, a margin that still has a width keeps it; one without gets the width setting,
// which starts at its default when it was 0.
void ToggleMargin(const CommandCall& call) {
    const MarginToggle* row = RowOf(kMarginToggles, call.id);
    if (!row)
        return;
    VIRN& app = *Application;
    if ((app.*row->get)()) {
        (app.*row->set)(0);
        SciSetMarginWidthN(call.editor, row->margin, 0);
        return;
    }
    (app.*row->set)(1);
    if (SciGetMarginWidthN(call.editor, row->margin) != 0)
        return;
    if ((app.*row->getWidth)() == 0)
        (app.*row->setWidth)(row->defaultWidth);
    SciSetMarginWidthN(call.editor, row->margin, (app.*row->getWidth)());
}

// Works without an editor too: the setting and the check mark change, the name is empty.
void ToggleProcedureName(const CommandCall&) {
    VIRN& app = *Application;
    HMENU menu = app.GetMainMenu();
    if (app.GetShowProcedureName() == 1) {
        CheckMenuItem(menu, IDM_VIEW_SHOW_PROCEDURE_NAME, MF_BYCOMMAND | MF_UNCHECKED);
        app.SetShowProcedureName(0);
        StatusSetText(app.GetStatusBar(), 4, std::wstring());
        return;
    }
    CheckMenuItem(menu, IDM_VIEW_SHOW_PROCEDURE_NAME, MF_BYCOMMAND | MF_CHECKED);
    app.SetShowProcedureName(1);
    ProcedureBounds bounds;
    FindEnclosingProcedure(bounds);
    StatusSetText(app.GetStatusBar(), 4, ComponentTextToWide(app.GetActiveEditor(), bounds.name));
}

void BuildActiveDocument(const CommandCall& call) {
    HWND client = MdiClientOfFrame(call.frame);
    HWND document = client ? MdiGetActive(client) : nullptr;
    std::wstring caption = document ? GetWindowTextString(document) : std::wstring();
    if (IsResourceBuild(caption))
        CompileResourceFile(call.frame, call.editor, caption);
    else
        CompileAndRun(call.frame, call.editor, call.id);
}

// Cancel keeps the stored command line; OK stores what was typed, an empty text included.
void AskCommandLine(const CommandCall& call) {
    VIRN& app = *Application;
    std::optional<std::wstring> text =
        PromptForTextOrCancel(call.frame, 0, 0, UiTextWide(5), UiTextWide(6),
                              AnsiToWide(app.GetCommandLineSetting()), 256);
    if (text)
        app.SetCommandLineSetting(WideToAnsi(*text));
}
