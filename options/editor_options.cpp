// The Editor Options dialog: 29 check boxes, two case groups, two size combo boxes, three width
// fields and the magnification with its up-down. OK writes what the controls show and applies
// what can change at once to the active document.
#include "options/option_dialogs.h"

#include "app/language.h"
#include "app/virn.h"
#include "editing/procedure_navigation.h"
#include "framework/control_wrappers.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "options/dialog_common.h"
#include "options/frame_calls.h"

#include <commctrl.h>

#include <iterator>

namespace {

// Shows a modal dialog of settings held in three tables, whose rows bind control ids to getters
// and setters of the global Application. The builder makes the controls of all three tables and
// then loads them, as loading finds each control by its id. OK runs PressOk, which stores the
// values in three stages: the zoom follows the first, the procedure name the second, and the menu
// callback and the set-up of the active document the third. The stage of a check box therefore
// decides which of these steps already sees its new value.
constexpr int kHelpId = 10000;
constexpr int kMagnificationId = 10020;
constexpr int kMagnificationUpDownId = 10021;
// ES_NUMBER restricts typing to digits but not text set by the program, so a negative
// magnification can still be shown when it is loaded or written by the up-down.
constexpr DWORD kNumberEditStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL | ES_RIGHT;
// UDS_SETBUDDYINT makes the up-down write its position into the edit as text. With UDS_WRAP, going
// up from 20 continues at -10.
constexpr DWORD kUpDownStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | UDS_WRAP | UDS_SETBUDDYINT | UDS_ALIGNRIGHT |
                               UDS_ARROWKEYS;
constexpr int kStatusPartProcedure = 4;

// OK writes the settings in three stages, with the zoom, the procedure list and the check marks
// between them.
enum class Stage { First, Second, Third };

// The stage picks the SaveChecks call that stores the row; the order of the rows counts only
// within a stage.
struct CheckRow {
    int id, text, x, y, width;
    IntGetter get;
    IntSetter set;
    Stage stage;
};

// Macro parameters are case-sensitive, so only the second word of Stage::stage is replaced.
// UseTabs with First gives GetUseTabs, SetUseTabs and Stage::First.
#define ROW(id, text, x, y, w, Name, stage) {id, text, x, y, w, &VIRN::Get##Name, &VIRN::Set##Name, Stage::stage}
// ShowProcedureName must not move to the third stage: ShowProcedureNameAfterReset reads it before
// that stage is stored.
const CheckRow kChecks[] = {
    ROW(10001, 186, 33, 33, 210, UseTabs, First),
    ROW(10003, 187, 33, 57, 210, AutoIndent, First),
    ROW(10005, 188, 33, 81, 210, LineNumbers, First),
    ROW(10007, 189, 33, 104, 210, Margin, First),
    ROW(10009, 190, 33, 128, 210, EdgeColumn, First),
    ROW(10011, 191, 33, 152, 210, IndentGuides, First),
    ROW(10012, 140, 33, 176, 210, WhiteSpace, First),
    ROW(10013, 192, 33, 198, 210, EndOfLine, First),
    ROW(10022, 193, 33, 220, 210, SyntaxHighlighting, Second),
    ROW(10023, 141, 33, 242, 210, CodeTips, Second),
    ROW(10028, 194, 33, 264, 210, ConstructAutocompletion, Second),
    ROW(10030, 195, 33, 286, 210, TrimTrailingBlanks, Second),
    ROW(10032, 196, 33, 308, 210, ShowCaretLine, Third),
    ROW(10041, 197, 33, 331, 210, PasteConvertEndings, Second),
    ROW(10042, 198, 33, 353, 210, MultipleSelection, Second),
    ROW(10031, 199, 33, 374, 210, ShowProcedureName, Second),
    ROW(10024, 200, 252, 33, 210, MaximizeMainWindow, Second),
    ROW(10025, 201, 252, 57, 210, MaximizeEditWindows, Second),
    ROW(10026, 202, 252, 81, 210, AskBeforeExit, Second),
    ROW(10034, 203, 252, 104, 210, ReloadFilesAtStartup, Third),
    ROW(10035, 204, 252, 128, 210, BackupEditorFiles, Third),
    ROW(10036, 205, 252, 152, 220, AddDateTimeToBackupFiles, Third),
    ROW(10037, 206, 252, 176, 220, SaveBackupFilesToDatabase, Third),
    ROW(10033, 227, 252, 198, 210, StartInLastFolder, Third),
    ROW(10027, 207, 252, 220, 210, AllowMultipleInstances, Second),
    ROW(10043, 208, 252, 242, 210, UnicodeEnabled, Second),
    ROW(10038, 209, 252, 331, 210, SaveBookmarksToFile, Third),
    ROW(10039, 210, 252, 353, 210, WindowPlacementSetting, Third),
    ROW(10040, 211, 252, 374, 210, UseMSDNHelp, Third),
};
#undef ROW

// Both case groups use texts 213 to 215 for the values 0 to 2; the first is the group's start.
struct CaseGroupRow {
    // The arrays run in step: buttons[i] is drawn at y[i] with text 213 + i, so its value has to
    // be i. The ids need not follow that order: in the first group value 0 has id 10015 and value
    // 1 has id 10014.
    int groupText, groupY;
    RadioButton buttons[3];
    int y[3];
    IntGetter get;
    IntSetter set;
};
const CaseGroupRow kCaseGroups[] = {
    {212, 10, {{10015, 0}, {10014, 1}, {10016, 2}}, {35, 59, 83}, &VIRN::GetDefaultCase, &VIRN::SetDefaultCase},
    {216, 115, {{10018, 0}, {10017, 1}, {10019, 2}}, {140, 165, 190}, &VIRN::GetKeywordCase, &VIRN::SetKeywordCase},
};
// The result refers to the row's own button array, so the row must outlive it. The rows of
// kCaseGroups do, being static; a temporary row would not.
RadioGroup GroupOf(const CaseGroupRow& row) { return {row.buttons, std::size(row.buttons), false}; }

// The numeric settings: a label, then a size combo box or a number field.
enum class Field { Combo, Edit, Magnification };
struct NumberRow {
    int labelText, labelY, labelWidth;
    int id, y;
    Field field;
    // The most characters that can be typed, so 3 allows numbers up to 999. It is read for edit
    // and magnification fields only; the 0 in the combo box rows has no effect.
    int limit;
    IntGetter get;
    IntSetter set;
};
const NumberRow kNumbers[] = {
    {217, 240, 170, 10002, 238, Field::Combo, 0, &VIRN::GetTabSize, &VIRN::SetTabSize},
    {218, 265, 170, 10004, 263, Field::Combo, 0, &VIRN::GetIndentSize, &VIRN::SetIndentSize},
    {219, 290, 160, 10006, 288, Field::Edit, 3, &VIRN::GetLineNumbersWidth, &VIRN::SetLineNumbersWidth},
    {220, 315, 160, 10008, 313, Field::Edit, 2, &VIRN::GetMarginWidth, &VIRN::SetMarginWidth},
    {221, 339, 160, 10010, 338, Field::Edit, 3, &VIRN::GetEdgeWidth, &VIRN::SetEdgeWidth},
    {222, 364, 150, kMagnificationId, 364, Field::Magnification, 2, &VIRN::GetMagnification,
     &VIRN::SetMagnification},
};

void MakeCheckBoxes(const CNarvo& d) {
    d.MakeGroupBox(nullptr, -1, UiTextWide(185), 15, 10, 464, 394, kDefaultStyle, kDefaultStyle, nullptr);
    for (const CheckRow& r : kChecks)
        d.MakeCheckBox(nullptr, r.id, UiTextWide(r.text), r.x, r.y, r.width, 16, kDefaultStyle, kDefaultStyle,
                       nullptr);
}

void MakeCaseGroups(const CNarvo& d) {
    for (const CaseGroupRow& g : kCaseGroups) {
        d.MakeGroupBox(nullptr, -1, UiTextWide(g.groupText), 490, g.groupY, 248, 100, kDefaultStyle, kDefaultStyle,
                       nullptr);
        // Windows takes the controls from one WS_GROUP to the next as one group. Setting it on the
        // first button of each set keeps the two sets apart although they are made in one run.
        for (int i = 0; i < 3; ++i)
            d.MakeRadioButton(nullptr, g.buttons[i].id, UiTextWide(213 + i), 500, g.y[i], 150, 16,
                              i == 0 ? WS_GROUP : kDefaultStyle, kDefaultStyle, nullptr);
    }
}

// The up-down gets its range, position and buddy where it was made, then both move into place.
void MakeMagnification(const CNarvo& d, HWND window) {
    // The edit is made before the up-down because its handle is needed as the buddy. The zeros set
    // here are only a start; LoadControls later puts in the stored magnification.
    HWND edit = d.MakeEdit(nullptr, kMagnificationId, L"", 530, 364, 25, 20, kNumberEditStyle, kDefaultStyle,
                           nullptr);
    SetDlgItemInt(window, kMagnificationId, 0, FALSE);
    HWND upDown = d.MakeUpDown(nullptr, kMagnificationUpDownId, L"", 669, 364, 10, 20, kUpDownStyle, kDefaultStyle,
                               nullptr);
    // The low word is the upper limit and the high word the lower one, so the range is -10 to 20.
    SendMessageW(upDown, UDM_SETRANGE, 0, MAKELPARAM(20, -10));
    SendMessageW(upDown, UDM_SETPOS, 0, 0);
    SendMessageW(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
    // Attaching a buddy with UDS_ALIGNRIGHT moves the up-down to the edit's right edge and narrows
    // the edit. Both are therefore placed after it: the edit covers 654 to 679 and the up-down
    // starts at 679.
    d.MoveScaled(upDown, nullptr, 679, 364, 18, 20, SWP_NOZORDER);
    d.MoveScaled(edit, nullptr, 654, 364, 25, 20, SWP_NOZORDER);
}

void MakeNumberFields(const CNarvo& d, HWND window) {
    d.MakeGroupBox(nullptr, -1, L"", 490, 220, 248, 184, kDefaultStyle, kDefaultStyle, nullptr);
    for (const NumberRow& r : kNumbers) {
        d.MakeLabel(nullptr, -1, UiTextWide(r.labelText), 500, r.labelY, r.labelWidth, 16, kDefaultStyle,
                    kDefaultStyle, nullptr);
        if (r.field == Field::Combo) {
            HWND combo = d.MakeComboBox(nullptr, r.id, L"ComboBox", 655, r.y, 42, 160, kDefaultStyle, kDefaultStyle,
                                        nullptr);
            // The items are the numbers from 0 to kSizeComboItems - 1. SaveNumber reads the number
            // back from the item's text and not from its index.
            for (int n = 0; n < kSizeComboItems; ++n)
                ComboAddString(combo, std::to_wstring(n));
        } else if (r.field == Field::Edit) {
            EditLimitText(d.MakeEdit(nullptr, r.id, L"", 655, r.y, 42, 21, kNumberEditStyle, kDefaultStyle, nullptr),
                          r.limit);
        } else {
            MakeMagnification(d, window);
            // MakeMagnification gave the edit this row's id, so it can be found here. The limit of
            // 2 binds typing only; the up-down can still write the three characters of -10.
            EditLimitText(GetDlgItem(window, r.id), r.limit);
        }
    }
}

void MakeButtons(const CNarvo& d) {
    d.MakeButton(nullptr, IDOK, UiTextWide(119), 490, 420, 75, 24, BS_DEFPUSHBUTTON, kDefaultStyle, nullptr);
    d.MakeButton(nullptr, IDCANCEL, UiTextWide(120), 575, 420, 78, 24, kDefaultStyle, kDefaultStyle, nullptr);
    d.MakeButton(nullptr, kHelpId, UiTextWide(121), 664, 420, 75, 24, kDefaultStyle, kDefaultStyle, nullptr);
}

void LoadControls(HWND window) {
    VIRN& app = *Application;
    for (const CheckRow& r : kChecks)
        LoadCheckBox(window, r.id, (app.*r.get)());
    for (const NumberRow& r : kNumbers) {
        int stored = (app.*r.get)();
        if (r.field == Field::Combo)
            ComboSetCurSel(GetDlgItem(window, r.id), ComboIndexForValue(stored));
        else
            SetDlgItemTextW(window, r.id, std::to_wstring(stored).c_str());
    }
    for (const CaseGroupRow& g : kCaseGroups)
        CheckRadioFor(window, GroupOf(g), (app.*g.get)());
}

// A size combo box without a selection (the stored value was not in its list) keeps the value.
void SaveNumber(HWND window, const NumberRow& r) {
    HWND field = GetDlgItem(window, r.id);
    // Edit and magnification rows store whatever number their text converts to; only a combo box
    // row can skip its setter.
    if (r.field != Field::Combo) {
        (Application->*r.set)(NumberOfWindowText(field));
        return;
    }
    int index = ComboGetCurSel(field);
    if (index >= 0)
        (Application->*r.set)(NumberOfComboItem(field, index));
}

// Stores the rows of one stage and skips the others, so the three calls in PressOk together store
// each row once.
void SaveChecks(HWND window, Stage stage) {
    for (const CheckRow& r : kChecks)
        if (r.stage == stage)
            (Application->*r.set)(CheckBoxValue(window, r.id));
}

// Takes in the numbers and both case groups besides its own check boxes. That is why the
// magnification is already stored when PressOk reads it for the zoom.
void SaveFirstStage(HWND window) {
    SaveChecks(window, Stage::First);
    for (const NumberRow& r : kNumbers)
        SaveNumber(window, r);
    for (const CaseGroupRow& g : kCaseGroups)
        if (std::optional<int> value = CheckedRadioValue(window, GroupOf(g)))
            (Application->*g.set)(*value);
}

// Has to run after the second stage, which stores the setting tested here. The reset callback runs
// whether or not the name is to be shown; when it is not, the status part is not written.
void ShowProcedureNameAfterReset() {
    if (auto reset = FrameCalls().resetProcedureCombo)
        reset(Application->GetProcedureCombo());
    if (!Application->GetShowProcedureName())
        return;
    ProcedureBounds bounds;
    FindEnclosingProcedure(Application->GetActiveEditor(), bounds);
    StatusSetText(Application->GetStatusBar(), kStatusPartProcedure, AnsiToWide(bounds.name), 0);
}

void PressOk(HWND window) {
    SaveFirstStage(window);
    // Without an open document there is no editor to zoom, but the magnification has been stored
    // all the same.
    if (HWND editor = Application->GetActiveEditor())
        SciSetZoom(editor, Application->GetMagnification());
    SaveChecks(window, Stage::Second);
    ShowProcedureNameAfterReset();
    SaveChecks(window, Stage::Third);
    if (auto update = FrameCalls().updateOptionChecks)
        update(Application->GetMainMenu());
    // Runs after the third stage, so the active document is set up with all the new settings and
    // not with a mixture of old and new.
    ReconfigureActiveDocument();
    SendMessageW(window, WM_CLOSE, 0, 0);
}

}  // namespace

// Returns at once without Application, because LoadControls and the save functions use it
// unchecked. Text 184 is the caption, and the client area is 750 by 460.
void ShowEditorOptionsDialog(HWND owner) {
    if (!Application)
        return;
    RunOptionDialog(owner, {184, 750, 460, EditorOptionsDialogProc}, [](const CNarvo& d, HWND window) {
        MakeCheckBoxes(d);
        MakeCaseGroups(d);
        MakeNumberFields(d, window);
        MakeButtons(d);
        LoadControls(window);
    });
}

LRESULT CALLBACK EditorOptionsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return OptionDialogMessage(window, message, wParam, lParam, PressOk, kHelpId, L"Editor Options");
}
