// The toolbars, the status bar, the document tabs and the command states on real controls.
#include "app/command_ids.h"
#include "shell/commands/command_states.h"
#include "shell/bars/document_tabs.h"
#include "shell/frame/ids.h"
#include "shell/bars/main_menu.h"
#include "shell/bars/status_bar.h"
#include "testing/frame_fixture.h"
#include "shell/bars/toolbars.h"
#include "framework/control_wrappers.h"
#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The index is 0-based and counts separators and the combo gap as well, so it matches the row
// number in the toolbar table.
TBBUTTON ButtonAt(HWND toolbar, int index) {
    TBBUTTON b = {};
    SendMessageW(toolbar, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&b));
    return b;
}

// SB_GETTEXTW takes no buffer size, so the parts read here must stay below 256 characters.
std::wstring StatusText(int part) {
    wchar_t buffer[256] = {};
    SendMessageW(Application->GetStatusBar(), SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

// Reads the labels back from the control, left to right, so a test sees what the user sees and not
// what the open-documents list holds.
std::vector<std::wstring> TabTexts() {
    std::vector<std::wstring> texts;
    HWND tabs = Application->GetDocumentTabs();
    for (int i = 0; i < TabGetItemCount(tabs); ++i) {
        wchar_t buffer[MAX_PATH] = {};
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = buffer;
        item.cchTextMax = MAX_PATH;
        SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        texts.push_back(buffer);
    }
    return texts;
}

// The list counts from 1 and the tabs from 0, so tab 0 belongs to entry 1. Comparing this with
// TabTexts shows whether the two are still in step.
std::vector<std::wstring> ListEntries() {
    std::vector<std::wstring> entries;
    ItemList& list = Application->GetOpenDocumentsList();
    for (int i = 1; i <= list.Count(); ++i)
        entries.push_back(list.Get(i));
    return entries;
}

// By command the search also goes into submenus. An id that the menu lacks gives -1, which has the
// gray bit set and so reads as grayed.
bool Grayed(HMENU menu, int id) { return (GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED) != 0; }
bool Enabled(HWND toolbar, int id) { return SendMessageW(toolbar, TB_ISBUTTONENABLED, static_cast<WPARAM>(id), 0) != 0; }

// Calls the tooltip handler with a structure like the one the tooltip control sends. Passing a
// text in before tells a handler that wrote nothing from one that wrote an empty text; it must fit
// szText, which holds 80 characters with the terminator.
std::wstring Tooltip(int command, const wchar_t* before = L"") {
    NMTTDISPINFOW info = {};
    info.hdr.idFrom = static_cast<UINT_PTR>(command);
    wcscpy(info.szText, before);
    SetToolbarTooltipText(&info);
    return info.szText;
}

// A test calls BuildAll when it needs the whole frame, since UpdateStatusBar touches the toolbars
// and menus as well as its own bar. Tests of a single bar create just that one.
class Bars : public FrameTest {
protected:
    // The status fields in start-up's order.
    void BuildAll() {
        CreateMainToolbar(frame_);
        CreateSecondToolbar(frame_);
        CreateStatusBar(frame_);
        // Writes through the handle that CreateStatusBar stored in Application, so it has to come
        // after it.
        UpdateStatusBarCompilerParts();
        BuildMainMenuFor(frame_, L"C:\\no such folder");
        // The status bar stores its own handle on creation; for the tabs the caller does it, and
        // the tab functions find the control through Application.
        Application->SetDocumentTabs(CreateDocumentTabs(frame_));
    }
    HWND main() { return Application->GetMainToolbar(); }
    HWND second() { return Application->GetSecondToolbar(); }
};

using Tabs = Bars;
using CommandStates = Bars;

}  // namespace

TEST_F(Bars, ToolbarsAt96Dpi) {
    HWND toolbar = CreateMainToolbar(frame_);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(main(), toolbar);
    EXPECT_EQ(GetDlgCtrlID(toolbar), IDC_MAIN_TOOLBAR);
    EXPECT_EQ(SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0), 40);
    // Without this extended style a drop-down button shows no separate arrow to click.
    EXPECT_TRUE(SendMessageW(toolbar, TB_GETEXTENDEDSTYLE, 0, 0) & TBSTYLE_EX_DRAWDDARROWS);
    for (int index : {0, 1, 16, 27})
        EXPECT_TRUE(ButtonAt(toolbar, index).fsStyle & BTNS_DROPDOWN) << index;
    EXPECT_EQ(ButtonAt(toolbar, 2).idCommand, IDM_FILE_SAVE);
    EXPECT_EQ(ButtonAt(toolbar, 19).iBitmap, 46);
    // The gap for the combo is a separator, the kind of toolbar item whose width can be set
    // freely.
    EXPECT_TRUE(ButtonAt(toolbar, 14).fsStyle & BTNS_SEP);

    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessageW(toolbar, TB_GETIMAGELIST, 0, 0));
    EXPECT_EQ(images, Application->GetToolbarImages16());
    // Hot and normal buttons share one list, so hovering does not change the picture; disabled
    // buttons have a list of their own.
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageW(toolbar, TB_GETHOTIMAGELIST, 0, 0)), images);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageW(toolbar, TB_GETDISABLEDIMAGELIST, 0, 0)),
              Application->GetToolbarImagesDisabled16());
    EXPECT_EQ(ImageList_GetImageCount(images), 50);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(images, &cx, &cy);
    EXPECT_EQ(cx, 16);

    // The procedure combo lives in the gap of item 14.
    HWND combo = Application->GetProcedureCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(GetParent(combo), toolbar);
    EXPECT_EQ(GetDlgCtrlID(combo), IDC_PROCEDURE_COMBO);
    RECT gap = {}, box = {};
    ToolbarGetItemRect(toolbar, 14, &gap);
    GetWindowRect(combo, &box);
    // GetWindowRect gives screen coordinates while the item rectangle is in the toolbar's client
    // area. The RECT is converted as two points, its top left and bottom right corners.
    MapWindowPoints(nullptr, toolbar, reinterpret_cast<POINT*>(&box), 2);
    EXPECT_EQ(box.left, gap.left);
    EXPECT_EQ(box.top, 1);
    EXPECT_EQ(box.right - box.left, 100);
    EXPECT_EQ(gap.right - gap.left, 100);
    // The dropped list is wider than the box, 410 against 100, so long procedure names can be
    // read.
    EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0), 410);
    EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 1);
    // The fixture's user-interface texts are T followed by their number, so T411 is text 411, the
    // one entry the combo starts with.
    EXPECT_EQ(ComboGetItemText(combo, 0), L"T411");
    EXPECT_EQ(ComboGetItemData(combo, 0), 1);
    EXPECT_EQ(ComboGetCurSel(combo), 0);

    HWND bottom = CreateSecondToolbar(frame_);
    EXPECT_EQ(second(), bottom);
    EXPECT_EQ(GetDlgCtrlID(bottom), IDC_SECOND_TOOLBAR);
    EXPECT_EQ(SendMessageW(bottom, TB_BUTTONCOUNT, 0, 0), 34);
    // CCS_NORESIZE stops the control from taking its size and place from the parent by itself, so
    // other code has to position this toolbar.
    EXPECT_TRUE(GetWindowLongW(bottom, GWL_STYLE) & CCS_NORESIZE);
    // Index 33 is the last of the 34 items.
    EXPECT_EQ(ButtonAt(bottom, 33).idCommand, IDM_HELP_CONTEXT);
}

TEST_F(Bars, LargeImagesAndComboAt144Dpi) {
    // Awareness cannot be taken back and lasts as long as the process, so tests that run later in
    // it are DPI-aware too. At 96 DPI the small images are still chosen.
    SetProcessDPIAware();
    ASSERT_TRUE(CNarvo::ProcessIsDpiAware());
    frame_.SetDpi(144);
    HWND toolbar = CreateMainToolbar(frame_);
    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessageW(toolbar, TB_GETIMAGELIST, 0, 0));
    EXPECT_EQ(images, Application->GetToolbarImages24());
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageW(toolbar, TB_GETDISABLEDIMAGELIST, 0, 0)),
              Application->GetToolbarImagesDisabled24());
    EXPECT_EQ(ImageList_GetImageCount(images), 50);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(images, &cx, &cy);
    EXPECT_EQ(cx, 24);
    HWND combo = Application->GetProcedureCombo();
    RECT box = {};
    GetWindowRect(combo, &box);
    MapWindowPoints(nullptr, toolbar, reinterpret_cast<POINT*>(&box), 2);
    // The top comes from the DPI table and is not scaled, while the widths are: 100 * 144 / 96 =
    // 150, and 410 * 144 / 96 = 615.
    EXPECT_EQ(box.top, 5);
    EXPECT_EQ(box.right - box.left, 150);
    EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0), 615);
}

TEST_F(Bars, TooltipsFromTheLanguageTexts) {
    EXPECT_EQ(Tooltip(IDM_FILE_NEW), L"T412");
    EXPECT_EQ(Tooltip(IDM_TOOLS_COMPILER_OUTPUT), L"T437");
    // The tooltip follows the mode selected at the time of the call: text 5 plus the suffix of
    // mode 3.
    Application->SetSelectedHeaders(3);
    EXPECT_EQ(Tooltip(IDM_DROPDOWN_COMPILE_MODE), L"T5 : Param 1");
    // Mode 7 lies outside 1-4 and has no text, so the buffer must come back untouched; a command
    // without a tooltip behaves the same.
    Application->SetSelectedHeaders(7);
    EXPECT_EQ(Tooltip(IDM_DROPDOWN_COMPILE_MODE, L"kept"), L"kept");
    EXPECT_EQ(Tooltip(IDM_EDIT_SELECT_ALL, L"kept"), L"kept");
    // An empty language text counts as no text and does not wipe what the buffer holds.
    UiText[412].clear();
    EXPECT_EQ(Tooltip(IDM_FILE_NEW, L"kept"), L"kept");
    // szText has room for 80 characters, so a text of 100 is cut to 79 and the terminator.
    UiText[412] = std::string(100, 'x');
    EXPECT_EQ(Tooltip(IDM_FILE_NEW), std::wstring(79, L'x'));
}

TEST_F(Bars, StatusBarPartsAndCompilerTexts) {
    HWND bar = CreateStatusBar(frame_);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Application->GetStatusBar(), bar);
    int edges[8] = {};
    ASSERT_EQ(SendMessageW(bar, SB_GETPARTS, 8, reinterpret_cast<LPARAM>(edges)), 5);
    // CreateStatusBar passes widths and the control stores right edges: 60, 60 + 60 = 120, 120 +
    // 90 = 210, 210 + 300 = 510. The -1 lets the last part run to the end of the bar.
    EXPECT_EQ(std::vector<int>(edges, edges + 5), (std::vector<int>{60, 120, 210, 510, -1}));

    Application->SetSelectedCompiler(2);
    Application->SetSelectedHeaders(2);
    SetWindowTextW(bar, L"");
    // Parts 2 and 4 get a text first, so that finding them empty afterwards proves they were
    // cleared.
    StatusSetText(bar, 2, L"x");
    StatusSetText(bar, 4, L"Sub Main");
    UpdateStatusBarCompilerParts();
    EXPECT_EQ(StatusText(0), L" FB n\u00B02");
    EXPECT_EQ(StatusText(1), L" Console");
    for (int part : {2, 3, 4})
        EXPECT_EQ(StatusText(part), L"") << part;
    Application->SetSelectedHeaders(9);  // outside 1-4: the mode part stays
    Application->SetSelectedCompiler(1);
    UpdateStatusBarCompilerParts();
    EXPECT_EQ(StatusText(1), L" Console");
    EXPECT_EQ(StatusText(0), L" FB n\u00B01");
}

TEST_F(Bars, StatusBarFollowsTheCaretAndTheSelection) {
    BuildAll();
    HWND editor = OpenDocument(L"C:\\src\\a.bas");
    UpdateStatusBar();
    EXPECT_EQ(StatusText(2), L" 1:1");
    EXPECT_EQ(StatusText(3), L"   1T3120T313");  // the component counts one line in an empty text

    SendMessageW(editor, SCI_SETTABWIDTH, 4, 0);
    SciSetText(editor, "\tabcdef\r\nx");
    SciGotoPos(editor, 1);
    UpdateStatusBar();
    // The caret stands behind the tab, at position 1. With a tab width of 4 that is column 4,
    // shown as 5, so the column counts screen cells and not characters.
    EXPECT_EQ(StatusText(2), L" 1:5");
    // The length is 10: a tab, six letters, CR, LF and x. The part is therefore 2, T312, 10, T313
    // run together after three spaces.
    EXPECT_EQ(StatusText(3), L"   2T31210T313");

    SciSetAnchor(editor, 7);  // made backwards: caret before the anchor
    SciSetCurrentPos(editor, 2);
    UpdateStatusBar();
    // Start and end come ordered whichever way the selection was made, here 2 and 7, which adds
    // T314, 5 and T315.
    EXPECT_EQ(StatusText(3), L"   2T31210T313T3145T315");

    // The refresh does not write the procedure part while a document is open, so the test fills it
    // by hand to see it cleared below.
    StatusSetText(Application->GetStatusBar(), 4, L"Sub Main");
    // The editor's parent is the MDI child. Destroying the only one leaves no active editor, and
    // UpdateStatusBar takes its branch without a document.
    MdiDestroy(MdiClient(), GetParent(editor));
    UpdateStatusBar();
    for (int part : {2, 3, 4})
        EXPECT_EQ(StatusText(part), L"") << part;
    EXPECT_EQ(StatusText(0), L" FB n\u00B01");
    EXPECT_EQ(StatusText(1), L"   Gui");
    // For a popup the state holds the item count in its high byte, so the gray bit is tested alone
    // instead of comparing the whole value.
    EXPECT_TRUE(GetMenuState(Application->GetMainMenu(), 1, MF_BYPOSITION) & MF_GRAYED);
}

TEST_F(Tabs, FollowTheOpenDocumentsList) {
    BuildAll();
    HWND tabs = Application->GetDocumentTabs();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(GetDlgCtrlID(tabs), IDC_DOCUMENT_TABS);
    EXPECT_TRUE(GetWindowLongW(tabs, GWL_STYLE) & TCS_FOCUSNEVER);
    EXPECT_EQ(TabGetItemCount(tabs), 0);

    AddDocumentTab(L"C:\\src\\a.bas");
    AddDocumentTab(L"C:\\src\\b.bi");
    AddDocumentTab(L"C:\\src\\c.bas");
    // Labels show the bare file name; the full path stays in the open-documents list, so files of
    // the same name in two folders would have equal labels.
    EXPECT_EQ(TabTexts(), (std::vector<std::wstring>{L"a.bas", L"b.bi", L"c.bas"}));
    // Adding a tab also selects it.
    EXPECT_EQ(TabGetCurSel(tabs), 2);
    // DocumentTabPath takes the 0-based tab index, unlike the list behind it.
    EXPECT_EQ(DocumentTabPath(1), L"C:\\src\\b.bi");

    EXPECT_EQ(FindDocumentTabIndex(L"C:\\src\\a.bas"), 0);
    EXPECT_EQ(FindDocumentTabIndex(L"C:\\src\\c.bas"), 2);
    EXPECT_EQ(FindDocumentTabIndex(L"C:\\src\\A.bas"), -1);  // letter case counts
    EXPECT_EQ(FindDocumentTabIndex(L"C:\\src\\d.bas"), -1);

    RemoveDocumentTab(L"C:\\src\\b.bi");
    EXPECT_EQ(TabTexts(), (std::vector<std::wstring>{L"a.bas", L"c.bas"}));
    // A removal must take the tab and its list entry together: paths are found by position, and a
    // leftover entry would shift each later tab to the wrong document.
    EXPECT_EQ(ListEntries(), (std::vector<std::wstring>{L"C:\\src\\a.bas", L"C:\\src\\c.bas"}));
    RemoveDocumentTab(L"C:\\src\\B.BI");  // not open: nothing changes
    EXPECT_EQ(TabTexts().size(), 2u);

    TabSetCurSel(tabs, 0);  // the renamed document need not be the selected one
    RenameDocumentTab(L"C:\\src\\c.bas", L"D:\\new\\renamed.bas");
    EXPECT_EQ(TabTexts(), (std::vector<std::wstring>{L"a.bas", L"renamed.bas"}));
    EXPECT_EQ(ListEntries(), (std::vector<std::wstring>{L"C:\\src\\a.bas", L"D:\\new\\renamed.bas"}));

    RemoveDocumentTab(L"C:\\src\\a.bas");
    RemoveDocumentTab(L"D:\\new\\renamed.bas");
    EXPECT_EQ(TabGetItemCount(tabs), 0);
    // After the last removal both sides are empty, and a lookup then gives -1 just as for an
    // unknown path.
    EXPECT_EQ(Application->GetOpenDocumentsList().Count(), 0);
    EXPECT_EQ(FindDocumentTabIndex(L"C:\\src\\a.bas"), -1);
}

TEST_F(Tabs, ActivateByPathRestoresAndSelects) {
    BuildAll();
    HWND tabs = Application->GetDocumentTabs();
    // OpenDocument returns the editor, while activation works on the MDI child around it, hence
    // GetParent. It adds no tab, so each test adds its own.
    HWND a = GetParent(OpenDocument(L"C:\\src\\a.bas"));
    AddDocumentTab(L"C:\\src\\a.bas");
    HWND b = GetParent(OpenDocument(L"C:\\src\\b.bas"));
    AddDocumentTab(L"C:\\src\\b.bas");
    ASSERT_EQ(MdiGetActive(MdiClient()), b);

    ActivateDocumentByPath(L"C:\\src\\a.bas");
    EXPECT_EQ(MdiGetActive(MdiClient()), a);
    EXPECT_EQ(TabGetCurSel(tabs), 0);

    // The active document's path and the empty path change nothing, not even the tab.
    TabSetCurSel(tabs, 1);
    // Tab 1 was selected while the first document is active, a mismatch made on purpose: a call
    // that went on to select a tab would move it back to 0.
    ActivateDocumentByPath(L"C:\\src\\a.bas");
    ActivateDocumentByPath(L"");
    EXPECT_EQ(MdiGetActive(MdiClient()), a);
    EXPECT_EQ(TabGetCurSel(tabs), 1);

    // Activating a minimized child would leave it an icon, so ActivateDocumentByPath has to
    // restore it as well.
    ShowWindow(b, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(b));
    ActivateDocumentByPath(L"C:\\src\\b.bas");
    EXPECT_FALSE(IsIconic(b));
    EXPECT_EQ(MdiGetActive(MdiClient()), b);
    EXPECT_EQ(TabGetCurSel(tabs), 1);
}

TEST_F(CommandStates, NoDocumentGraysAndDisablesTheDocumentCommands) {
    BuildAll();
    // Called directly, because without an editor UpdateStatusBar goes to the Disable functions
    // instead; these two must cope with a missing document on their own.
    UpdateToolbarButtons();
    UpdateCommandStates();
    HMENU bar = Application->GetMainMenu();
    for (int position = 0; position < 10; ++position) {
        bool grayed = GetMenuState(bar, static_cast<UINT>(position), MF_BYPOSITION) & MF_GRAYED;
        // Whole popups are grayed at positions 1 and 4. The others stay open, and File, Search,
        // Run and Window gray single items, as checked below.
        EXPECT_EQ(grayed, position == 1 || position == 4) << position;
    }
    for (int id : {IDM_FILE_SAVE, IDM_FILE_SAVE_AS, IDM_FILE_SAVE_ALL, IDM_FILE_CLOSE,
                   IDM_FILE_CLOSE_ALL, IDM_FILE_PRINT, IDM_FILE_INSERT, IDM_FILE_CHANGE_TO_DOCUMENT_FOLDER})
        EXPECT_TRUE(Grayed(Application->GetFileMenu(), id)) << id;
    for (int id : {IDM_FILE_NEW, IDM_FILE_OPEN, IDM_FILE_PROPERTIES, IDM_FILE_EXIT})
        EXPECT_FALSE(Grayed(Application->GetFileMenu(), id)) << id;
    EXPECT_TRUE(Grayed(Application->GetSearchMenu(), IDM_SEARCH_FIND));
    EXPECT_TRUE(Grayed(Application->GetSearchMenu(), IDM_SEARCH_CLEAR_BOOKMARKS));
    for (int id : {IDM_SEARCH_PROCEDURE_LIST, IDM_SEARCH_FIND_IN_FILES, IDM_SEARCH_EXPLORE_FOLDER,
                   IDM_SEARCH_WINDOWS_SEARCH})
        EXPECT_FALSE(Grayed(Application->GetSearchMenu(), id)) << id;
    EXPECT_TRUE(Grayed(Application->GetRunMenu(), IDM_RUN_COMMAND_LINE));
    EXPECT_FALSE(Grayed(Application->GetRunMenu(), IDM_RUN_SHELL_RUN_DIALOG));
    EXPECT_TRUE(Grayed(Application->GetWindowMenu(), IDM_WINDOW_NEXT));
    EXPECT_FALSE(Grayed(Application->GetWindowMenu(), IDM_WINDOW_RECENTER));

    for (int id : {IDM_FILE_SAVE, IDM_EDIT_PASTE, IDM_RUN_COMPILE_DLL, IDM_DROPDOWN_BOOKMARKS})
        EXPECT_FALSE(Enabled(main(), id)) << id;
    // These are the main toolbar's buttons outside the document group, the same four that the
    // table test lists as never disabled.
    for (int id : {IDM_FILE_NEW, IDM_FILE_OPEN, IDM_FILE_COMMAND_PROMPT, IDM_FILE_EXIT})
        EXPECT_TRUE(Enabled(main(), id)) << id;
    for (int id : {IDM_DROPDOWN_VIEW_OPTIONS, IDM_VIEW_ZOOM_IN, IDM_TOOLS_COMPILER_OUTPUT, IDM_SEARCH_EXPLORE_FOLDER})
        EXPECT_FALSE(Enabled(second(), id)) << id;
    for (int id : {IDM_COMPILE_SWITCH_COMPILER, IDM_DROPDOWN_COMPILE_MODE, IDM_TOOLS_MANAGER,
                   IDM_SEARCH_FIND_IN_FILES, IDM_HELP_CONTEXT})
        EXPECT_TRUE(Enabled(second(), id)) << id;
}

TEST_F(CommandStates, FollowTheEditorsState) {
    BuildAll();
    HWND editor = OpenDocument(L"C:\\src\\a.bas", "Print 1\r\n");
    // The clipboard is shared with the whole system, and text left there by another program would
    // enable Paste and break the checks below.
    ClearClipboard(window_);
    UpdateStatusBar();
    HMENU file = Application->GetFileMenu(), edit = Application->GetEditMenu();
    EXPECT_FALSE(GetMenuState(Application->GetMainMenu(), 1, MF_BYPOSITION) & MF_GRAYED);
    // Loading the text does not count as a change, so Save stays grayed while Save As is already
    // available.
    EXPECT_TRUE(Grayed(file, IDM_FILE_SAVE));
    EXPECT_FALSE(Enabled(main(), IDM_FILE_SAVE));
    EXPECT_FALSE(Grayed(file, IDM_FILE_SAVE_AS));
    EXPECT_TRUE(Enabled(main(), IDM_FILE_SAVE_AS));
    for (int id : {IDM_EDIT_CUT, IDM_EDIT_COPY, IDM_EDIT_PASTE, IDM_EDIT_UNDO, IDM_EDIT_BLOCK_INDENT,
                   IDM_EDIT_CASE_MIXED, IDM_EDIT_BLOCK_ALIGN_COLUMNS})
        EXPECT_TRUE(Grayed(edit, id)) << id;
    for (int id : {IDM_EDIT_CUT, IDM_EDIT_COPY, IDM_EDIT_PASTE, IDM_EDIT_UNDO})
        EXPECT_FALSE(Enabled(main(), id)) << id;
    // These work on the caret or on the whole text and so need no selection.
    for (int id : {IDM_EDIT_CLEAR, IDM_EDIT_CLEAR_ALL, IDM_EDIT_DELETE_LINE, IDM_EDIT_SELECT_ALL,
                   IDM_EDIT_LINE_ENDS_LF})
        EXPECT_FALSE(Grayed(edit, id)) << id;
    EXPECT_FALSE(Enabled(second(), IDM_TOOLS_COMPILER_OUTPUT));

    // An edit, a selection, text on the clipboard and a compiler log.
    SciSetSelectionStart(editor, 0);
    SciSetSelectionEnd(editor, 5);
    SciCopy(editor);
    // Replacing the copied word marks the document as changed and gives Undo something to do. It
    // also drops the selection, which is why the selection is made again before the refresh.
    SciReplaceSel(editor, "PRINT");
    SciSetSelectionStart(editor, 0);
    SciSetSelectionEnd(editor, 5);
    // A log that is not empty is what enables the compiler-output button.
    Application->SetCompilerLog("a.bas(1) error 1");
    UpdateStatusBar();
    EXPECT_FALSE(Grayed(file, IDM_FILE_SAVE));
    EXPECT_TRUE(Enabled(main(), IDM_FILE_SAVE));
    for (int id : {IDM_EDIT_CUT, IDM_EDIT_COPY, IDM_EDIT_PASTE, IDM_EDIT_UNDO, IDM_EDIT_BLOCK_INDENT,
                   IDM_EDIT_CASE_MIXED})
        EXPECT_FALSE(Grayed(edit, id)) << id;
    // Nothing has been undone yet, so there is nothing to redo.
    EXPECT_TRUE(Grayed(edit, IDM_EDIT_REDO));
    EXPECT_TRUE(Enabled(main(), IDM_EDIT_CUT));
    EXPECT_TRUE(Enabled(second(), IDM_TOOLS_COMPILER_OUTPUT));
}

TEST_F(CommandStates, ViewChecksOnlyForSettingsEqualToOne) {
    BuildAll();
    Application->SetUseTabs(1);
    Application->SetLineNumbers(0);
    Application->SetShowProcedureName(2);  // stored as given
    ASSERT_EQ(Application->GetShowProcedureName(), 2);
    HMENU bar = Application->GetMainMenu();
    // Set by hand against the setting of 0, to show that the update removes old check marks as
    // well as setting new ones.
    CheckMenuItem(bar, IDM_VIEW_LINE_NUMBERS, MF_BYCOMMAND | MF_CHECKED);
    UpdateOptionChecks(bar);
    // Searching by command from the bar reaches the items in all its popups, so the View menu's
    // handle is not needed.
    auto checked = [&](int id) { return (GetMenuState(bar, static_cast<UINT>(id), MF_BYCOMMAND) & MF_CHECKED) != 0; };
    EXPECT_TRUE(checked(IDM_VIEW_USE_TABS));
    EXPECT_TRUE(checked(IDM_VIEW_AUTO_INDENT));  // default 1
    EXPECT_FALSE(checked(IDM_VIEW_LINE_NUMBERS));
    // The setting is 2, which is nonzero but not 1, so the item stays unchecked.
    EXPECT_FALSE(checked(IDM_VIEW_SHOW_PROCEDURE_NAME));
    EXPECT_FALSE(checked(IDM_VIEW_WHITE_SPACE));  // default 0
}
