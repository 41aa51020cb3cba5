// The Compiler Options dialog: the compiler and help paths with their pickers, the options of
// the two parameter modes, the tool paths, which compiler and which mode, and three result flags.
#include "options/option_dialogs.h"

#include "app/language.h"
#include "app/virn.h"
#include "framework/narvo.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "options/dialog_common.h"
#include "options/frame_calls.h"

#include <iterator>

namespace {

// Shows a modal dialog whose rows tie a control id to the getter and setter of one setting, so
// making, loading and saving the controls walk the same tables. The builder passed to
// RunOptionDialog must make the controls before LoadControls runs, because loading finds them by
// id. Messages reach the window procedure, which tries the browse buttons first and leaves the
// rest to OptionDialogMessage; OK leads from there to PressOk. Settings live in the global
// Application, and nothing is stored before OK.
constexpr int kHelpId = 11048;
constexpr int kStatusPartCompiler = 0;
constexpr int kStatusPartMode = 1;

using TextGetter = std::string (VIRN::*)();
using TextSetter = void (VIRN::*)(const std::string&);
// Chooses the frame callback that a browse button runs. None goes with a browse id of 0, for which
// no button is made.
enum class Browser { None, Program, HelpFile };

// Label (a number of 0 means the built-in label), edit, browse button; in creation order.
struct PathRow {
    int labelText;
    // MakePathFields tests this pointer and not the number: a non-null label wins, so a row that
    // uses a text number must leave it null.
    const wchar_t* builtInLabel;
    int labelX, labelY, labelWidth;
    int editId, editY, editWidth;
    int browseId;
    Browser browser;
    TextGetter get;
    TextSetter set;
};
// Name is pasted after both Get and Set, so a row cannot read one setting and store another.
// QorWINPath, for example, gives GetQorWINPath and SetQorWINPath.
#define PATH(text, label, lx, ly, lw, id, y, w, browse, kind, Name) \
    {text, label, lx, ly, lw, id, y, w, browse, Browser::kind, &VIRN::Get##Name, &VIRN::Set##Name}
const PathRow kPaths[] = {
    PATH(102, nullptr, 20, 33, 150, 11010, 31, 350, 11011, Program, QorWINPath),
    PATH(103, nullptr, 20, 57, 150, 11012, 55, 350, 11013, Program, QorCCPath),
    PATH(0, L"Param 1 :", 110, 255, 70, 11028, 253, 388, 0, None, ZELIncPath2),
    PATH(0, L"Param 2 :", 110, 279, 70, 11020, 277, 388, 0, None, TypeLibBrowserPath),
    PATH(105, nullptr, 20, 345, 150, 11042, 343, 350, 11043, Program, VisualDesignerPath),
    PATH(106, nullptr, 20, 369, 150, 11044, 367, 350, 11045, Program, IconEditorPath),
    PATH(107, nullptr, 20, 393, 150, 11046, 391, 350, 11047, Program, ImageEditorPath),
    PATH(108, nullptr, 20, 105, 150, 11034, 103, 350, 11035, HelpFile, QorWinHelpPath),
    PATH(109, nullptr, 20, 129, 150, 11036, 127, 350, 11037, HelpFile, QorCCHelpPath),
    PATH(110, nullptr, 20, 153, 150, 11038, 151, 350, 11039, HelpFile, SDKHelpPath),
};
#undef PATH

struct FlagRow {
    int id, text, y, width;
    IntGetter get;
    IntSetter set;
};
const FlagRow kFlags[] = {
    {11007, 116, 107, 140, &VIRN::GetDisplayResults, &VIRN::SetDisplayResults},
    {11008, 117, 131, 140, &VIRN::GetDeleteLogFile, &VIRN::SetDeleteLogFile},
    {11009, 118, 155, 150, &VIRN::GetBeepOnCompletion, &VIRN::SetBeepOnCompletion},
};

// Each pair is a control id and the value stored for it, so checking 11002 stores compiler 2. The
// ids must match those used in MakeChoices.
constexpr RadioButton kCompilerButtons[] = {{11001, 1}, {11002, 2}};
constexpr RadioButton kModeButtons[] = {{11003, 1}, {11004, 2}, {11005, 3}, {11006, 4}};
constexpr RadioGroup kCompilerGroup = {kCompilerButtons, std::size(kCompilerButtons), true};
constexpr RadioGroup kModeGroup = {kModeButtons, std::size(kModeButtons), true};

// The status texts of a value only when the dialog shows a button for it.
std::wstring CompilerText(int stored) {
    // The callback may be null and is tested first. A stored 0 that has a button is reported as 1,
    // so 0 and 1 give the same text. A value without a button gives an empty text, which
    // ShowStatusTextIfAny ignores.
    auto text = FrameCalls().compilerPartText;
    return text && ButtonForValue(kCompilerGroup, stored) ? text(stored == 0 ? 1 : stored) : std::wstring();
}
std::wstring ModeText(int stored) {
    auto text = FrameCalls().modePartText;
    return text && ButtonForValue(kModeGroup, stored) ? text(stored == 0 ? 1 : stored) : std::wstring();
}

// The edits start at 178. With a width of 350 they end at 528, 10 before the browse button at 538;
// the two rows without a button use 388 and end at 566, level with the right edge of the buttons
// (538 + 28).
void MakePathFields(const CNarvo& d) {
    d.MakeGroupBox(nullptr, -1, UiTextWide(101), 10, 8, 566, 460, kDefaultStyle, kDefaultStyle, nullptr);
    for (const PathRow& r : kPaths) {
        d.MakeLabel(nullptr, -1, r.builtInLabel ? r.builtInLabel : UiTextWide(r.labelText), r.labelX, r.labelY,
                    r.labelWidth, 16, kDefaultStyle, kDefaultStyle, nullptr);
        d.MakeEdit(nullptr, r.editId, L"", 178, r.editY, r.editWidth, 21, kDefaultStyle, WS_EX_CLIENTEDGE, nullptr);
        if (r.browseId)
            d.MakeButton(nullptr, r.browseId, L"...", 538, r.editY, 28, 21, BS_FLAT, kDefaultStyle, nullptr);
    }
}

void MakeChoices(const CNarvo& d) {
    d.MakeGroupBox(nullptr, -1, UiTextWide(112), 586, 8, 190, 74, kDefaultStyle, kDefaultStyle, nullptr);
    d.MakeRadioButton(nullptr, 11001, UiTextWide(113), 605, 33, 150, 16, kDefaultStyle, kDefaultStyle, nullptr);
    d.MakeRadioButton(nullptr, 11002, UiTextWide(114), 605, 57, 150, 16, kDefaultStyle, kDefaultStyle, nullptr);
    d.MakeGroupBox(nullptr, -1, UiTextWide(115), 586, 88, 190, 94, kDefaultStyle, kDefaultStyle, nullptr);
    for (const FlagRow& r : kFlags)
        d.MakeCheckBox(nullptr, r.id, UiTextWide(r.text), 605, r.y, r.width, 16, kDefaultStyle, kDefaultStyle,
                       nullptr);
    d.MakeGroupBox(nullptr, -1, UiTextWide(5), 586, 188, 190, 118, kDefaultStyle, kDefaultStyle, nullptr);
    // Paired by position with kModeButtons, so both lists must keep the same length and order. The
    // buttons sit 24 apart, at 207, 231, 255 and 279.
    const wchar_t* modes[] = {L"-s Gui", L"-s Console", L" Param 1", L" Param 2"};
    for (int i = 0; i < 4; ++i)
        d.MakeRadioButton(nullptr, kModeButtons[i].id, modes[i], 605, 207 + 24 * i, 150, 16, kDefaultStyle,
                          kDefaultStyle, nullptr);
    // OptionDialogMessage recognises this button by IDOK and the Help button by kHelpId; with
    // other ids they would no longer reach PressOk or the help.
    d.MakeButton(nullptr, IDOK, UiTextWide(119), 586, 440, 58, 24, BS_DEFPUSHBUTTON, kDefaultStyle, nullptr);
    d.MakeButton(nullptr, IDCANCEL, UiTextWide(120), 652, 440, 58, 24, kDefaultStyle, kDefaultStyle, nullptr);
    d.MakeButton(nullptr, kHelpId, UiTextWide(121), 717, 440, 58, 24, kDefaultStyle, kDefaultStyle, nullptr);
}

// Needs Application to be set and the controls to exist. It also shows the two status texts, so
// merely opening the dialog can change the status bar.
void LoadControls(HWND window) {
    VIRN& app = *Application;
    int compiler = app.GetSelectedCompiler();
    CheckRadioFor(window, kCompilerGroup, compiler);
    ShowStatusTextIfAny(kStatusPartCompiler, CompilerText(compiler));
    int mode = app.GetSelectedHeaders();
    CheckRadioFor(window, kModeGroup, mode);
    ShowStatusTextIfAny(kStatusPartMode, ModeText(mode));
    // The rows hold member pointers; app.*r.get calls the getter of that row on the one settings
    // object.
    for (const FlagRow& r : kFlags)
        LoadCheckBox(window, r.id, (app.*r.get)());
    for (const PathRow& r : kPaths)
        SetWindowTextString(GetDlgItem(window, r.editId), AnsiToWide((app.*r.get)()));
}

// A stored choice the dialog has no button for is kept while none is checked.
void PressOk(HWND window) {
    VIRN& app = *Application;
    if (std::optional<int> compiler = CheckedRadioValue(window, kCompilerGroup))
        app.SetSelectedCompiler(*compiler);
    std::optional<int> mode = CheckedRadioValue(window, kModeGroup);
    if (mode)
        app.SetSelectedHeaders(*mode);
    // With no button checked the stored mode is used instead. If that mode has no button, ModeText
    // returns an empty text and the status field stays as it was.
    ShowStatusTextIfAny(kStatusPartMode, ModeText(mode ? *mode : app.GetSelectedHeaders()));
    for (const FlagRow& r : kFlags)
        (app.*r.set)(CheckBoxValue(window, r.id));
    for (const PathRow& r : kPaths)
        (app.*r.set)(WideToAnsi(GetWindowTextString(GetDlgItem(window, r.editId))));
    // Comes after the setters, so whatever the callback reads from Application is already the new
    // state.
    if (auto update = FrameCalls().updateOptionChecks)
        update(app.GetMainMenu());
    // Sent and not posted, so the close is handled before this call returns; the controls have to
    // be read before it.
    SendMessageW(window, WM_CLOSE, 0, 0);
}

// A chosen path replaces the field's text; the field gets the focus either way.
bool Browse(HWND window, int buttonId) {
    for (const PathRow& r : kPaths) {
        // The test for 0 matters: a command with id 0 would otherwise match the rows that have no
        // browse button.
        if (!r.browseId || r.browseId != buttonId)
            continue;
        auto pick = r.browser == Browser::Program ? FrameCalls().browseForProgram : FrameCalls().browseForHelpFile;
        std::wstring path = pick ? pick(window) : std::wstring();
        HWND edit = GetDlgItem(window, r.editId);
        // An empty path, as when no callback is set, leaves the field's text alone. At most 259
        // characters are kept, since MAX_PATH is 260 and counts the terminating null.
        if (!path.empty())
            SetWindowTextString(edit, path.substr(0, MAX_PATH - 1));
        SetFocus(edit);
        return true;
    }
    return false;
}

}  // namespace

// Does nothing without Application, because LoadControls and PressOk use it unchecked. Text 100 is
// the caption, and the client area is 786 by 480. Returns only when the dialog has closed.
void ShowCompilerOptionsDialog(HWND owner) {
    if (!Application)
        return;
    RunOptionDialog(owner, {100, 786, 480, CompilerOptionsDialogProc}, [](const CNarvo& d, HWND window) {
        MakePathFields(d);
        MakeChoices(d);
        LoadControls(window);
    });
}

// The browse buttons come first; they are not ids OK, Cancel or Help use.
LRESULT CALLBACK CompilerOptionsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Browse stands last in the condition because it acts as well as tests: it may open a picker,
    // so it must run for button clicks only.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && Browse(window, LOWORD(wParam)))
        return 0;
    return OptionDialogMessage(window, message, wParam, lParam, PressOk, kHelpId, L"Compiler Options");
}
