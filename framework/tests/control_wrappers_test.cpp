// The common-control wrappers driving real toolbars, status bars, tabs, combo and list boxes and
// edit controls.
#include "framework/control_wrappers.h"
#include "framework/narvo.h"
#include "framework/text_convert.h"

#include <gtest/gtest.h>

namespace {

// Drives the wrappers against live Windows controls and largely checks them with raw messages, so
// that a wrapper's result is compared with the control's own state. Before each test the fixture
// sets 96 DPI, which keeps the coordinates as written, and opens a popup frame; if that fails, the
// test body does not run. Tests create their control through the CNarvo object, exercise it and
// destroy it. Image lists outlive the controls that use them and are destroyed last. One
// status-bar test also swaps in a counting window procedure that shares two globals with it.
class Wrappers : public ::testing::Test {
protected:
    void SetUp() override {
        narvo.SetDpi(96);
        frame = narvo.OpenWindow(nullptr, L"wrappers", 0, 0, 640, 480, WS_POPUP, 0, nullptr);
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override { DestroyWindow(frame); }

    CNarvo narvo;
    HWND frame = nullptr;
};

// Looks the button up by position, not by command. The record starts zeroed, so a failed lookup
// yields zeros and not stray stack data.
TBBUTTON ButtonAt(HWND toolbar, int index) {
    TBBUTTON b = {};
    SendMessageW(toolbar, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&b));
    return b;
}

TEST_F(Wrappers, ToolbarButtonsSeparatorsAndStates) {
    HWND tb = narvo.MakeToolbar(nullptr, 103, L"", 0, 0, 0, 0, WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS, 0, nullptr);
    ASSERT_NE(tb, nullptr);
    EXPECT_TRUE(ToolbarAddButton(tb, 3, 3002, 0, BTNS_DROPDOWN, 77, L""));
    // The 40 is the separator's width, which a toolbar keeps in iBitmap; that is where it is read
    // back below.
    EXPECT_TRUE(ToolbarAddSeparator(tb, 40));
    // TBSTATE_CHECKED lacks TBSTATE_ENABLED, so this button starts out disabled.
    EXPECT_TRUE(ToolbarAddButton(tb, 4, 3003, TBSTATE_CHECKED, 0, 0, std::wstring(L"Open")));
    ASSERT_EQ(SendMessageW(tb, TB_BUTTONCOUNT, 0, 0), 3);

    TBBUTTON first = ButtonAt(tb, 0);
    EXPECT_EQ(first.iBitmap, 3);
    EXPECT_EQ(first.idCommand, 3002);
    EXPECT_EQ(first.fsState, TBSTATE_ENABLED);  // state 0 asks for an enabled button
    EXPECT_EQ(first.fsStyle, BTNS_DROPDOWN);
    EXPECT_EQ(first.dwData, 77u);
    EXPECT_EQ(first.iString, -1);  // no label
    TBBUTTON separator = ButtonAt(tb, 1);
    EXPECT_EQ(separator.fsStyle, BTNS_SEP);
    EXPECT_EQ(separator.iBitmap, 40);
    EXPECT_EQ(separator.idCommand, 0);
    wchar_t label[16] = {};
    // Addressed by command id; the reply is the label's length without its terminator, 4 for
    // "Open".
    EXPECT_EQ(SendMessageW(tb, TB_GETBUTTONTEXTW, 3003, reinterpret_cast<LPARAM>(label)), 4);
    EXPECT_STREQ(label, L"Open");

    EXPECT_TRUE(ToolbarIsButtonEnabled(tb, 3002));
    EXPECT_FALSE(ToolbarIsButtonEnabled(tb, 3003));  // a given state is used as it is
    ToolbarEnableButton(tb, 3003);
    ToolbarDisableButton(tb, 3002);
    EXPECT_TRUE(ToolbarIsButtonEnabled(tb, 3003));
    EXPECT_FALSE(ToolbarIsButtonEnabled(tb, 3002));

    // Position 2 and command 3003 name the same button, so both lookups must give one rectangle.
    RECT byIndex = {}, byCommand = {};
    EXPECT_TRUE(ToolbarGetItemRect(tb, 2, &byIndex));
    EXPECT_TRUE(ToolbarGetRect(tb, 3003, &byCommand));
    EXPECT_TRUE(EqualRect(&byIndex, &byCommand));
    EXPECT_GT(byIndex.right, byIndex.left);
    EXPECT_FALSE(ToolbarGetRect(tb, 9999, &byCommand));
    EXPECT_NE(ToolbarGetTooltips(tb), nullptr);
    DestroyWindow(tb);
}

TEST_F(Wrappers, ToolbarImageListsInTheirRoles) {
    HWND tb = narvo.MakeToolbar(nullptr, 103, L"", 0, 0, 0, 0, 0, 0, nullptr);
    HIMAGELIST normal = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    HIMAGELIST hot = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    HIMAGELIST disabled = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    ToolbarSetImageList(tb, normal);
    ToolbarSetHotImageList(tb, hot);
    // Null because no disabled list had been set before.
    EXPECT_EQ(ToolbarSetDisabledImageList(tb, disabled), nullptr);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageW(tb, TB_GETIMAGELIST, 0, 0)), normal);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageW(tb, TB_GETHOTIMAGELIST, 0, 0)), hot);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageW(tb, TB_GETDISABLEDIMAGELIST, 0, 0)), disabled);
    EXPECT_EQ(ToolbarSetImageList(tb, nullptr), normal);  // the previous list comes back
    // The toolbar goes first, while its lists still exist. It does not destroy them, so the loop
    // does.
    DestroyWindow(tb);
    for (HIMAGELIST l : {normal, hot, disabled})
        ImageList_Destroy(l);
}

TEST_F(Wrappers, StatusTextWithDrawingStyle) {
    HWND bar = narvo.MakeStatusBar(nullptr, 102, L"", 0, 0, 0, 0, 0, 0, nullptr);
    (void)narvo.SetStatusParts(bar, "60,-1");
    struct Case { int part; const wchar_t* text; int style; };
    // Part 1 is written twice: the empty text must replace "popped", and SBT_NOBORDERS must
    // replace SBT_POPOUT.
    const Case cases[] = {{0, L" FB n\u00B01", 0}, {1, L"popped", SBT_POPOUT}, {1, L"", SBT_NOBORDERS}};
    for (const Case& c : cases) {
        EXPECT_TRUE(StatusSetText(bar, c.part, c.text, c.style));
        wchar_t text[64] = {};
        LRESULT r = SendMessageW(bar, SB_GETTEXTW, c.part, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, c.text);
        // The reply holds the text length in its low word and the drawing style in its high word.
        EXPECT_EQ(HIWORD(r), c.style) << c.part;
    }
    DestroyWindow(bar);
}

// The bar's original procedure, to which the counting one forwards each message. It must be set
// before the bar receives another message.
WNDPROC statusProc = nullptr;
int statusTextsSet = 0;

// Counts text updates at the window itself, so an update is noticed however the wrapper sends it.
LRESULT CALLBACK CountingStatusProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == SB_SETTEXTW)
        ++statusTextsSet;
    return CallWindowProcW(statusProc, window, message, wParam, lParam);
}

// Only a part whose text or drawing style differs is set again.
TEST_F(Wrappers, StatusChangedTextSetsOnlyWhatDiffers) {
    HWND bar = narvo.MakeStatusBar(nullptr, 102, L"", 0, 0, 0, 0, 0, 0, nullptr);
    (void)narvo.SetStatusParts(bar, "60,-1");
    // The call installs the new procedure and returns the old one. The parts are already set up by
    // then.
    statusProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(bar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingStatusProc)));
    struct Case { int part; const wchar_t* text; int style; bool sets; };
    // Each row starts from what the earlier ones left in the bar, so their order matters. " 1:1"
    // to " 1:2" keeps the length and differs in text alone; the next row changes just the style.
    // Part 1 starts empty, so setting "" sends nothing, and "longer text" to "longer" drops from
    // 11 characters to 6.
    const Case cases[] = {
        {0, L" 1:1", 0, true}, {0, L" 1:1", 0, false}, {0, L" 1:2", 0, true},
        {0, L" 1:2", SBT_POPOUT, true}, {1, L"", 0, false}, {1, L"longer text", 0, true},
        {1, L"longer", 0, true}, {1, L"longer", 0, false},
    };
    for (const Case& c : cases) {
        statusTextsSet = 0;
        StatusSetChangedText(bar, c.part, c.text, c.style);
        EXPECT_EQ(statusTextsSet, c.sets ? 1 : 0) << c.part << " " << WideToAnsi(c.text);
        // Checked for skipped updates too: the part must show the wanted text either way.
        EXPECT_EQ(StatusGetText(bar, c.part), c.text);
    }
    DestroyWindow(bar);
}

// The image index is handed out only when the caller passes a pointer. The buffer holds 63
// characters and a terminator.
std::wstring TabText(HWND tabs, int index, int* image = nullptr) {
    wchar_t buffer[64] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = buffer;
    item.cchTextMax = 64;
    SendMessageW(tabs, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
    if (image)
        *image = item.iImage;
    return buffer;
}

TEST_F(Wrappers, TabsAppendSelectRenameHitAndDelete) {
    HWND tabs = narvo.MakeTabControl(nullptr, 106, L"", 0, 0, 400, 30, WS_VISIBLE | TCS_TOOLTIPS, 0, nullptr);
    ASSERT_NE(tabs, nullptr);
    // An empty control has no selection.
    EXPECT_EQ(TabGetCurSel(tabs), -1);
    EXPECT_EQ(TabAppendItem(tabs, 0, L"one.bas"), 0);
    EXPECT_EQ(TabAppendItem(tabs, 2, L"two.bas"), 1);
    EXPECT_EQ(TabAppendItem(tabs, -1, L"three.bi"), 2);
    EXPECT_EQ(TabGetItemCount(tabs), 3);
    int image = 0;
    EXPECT_EQ(TabText(tabs, 1, &image), L"two.bas");
    EXPECT_EQ(image, 2);
    EXPECT_TRUE(TabSetItemText(tabs, 1, L"renamed.bas"));
    EXPECT_EQ(TabText(tabs, 1, &image), L"renamed.bas");
    EXPECT_EQ(image, 2);  // only the text changes

    // Nothing was selected explicitly before this, so the 0 shows that the control chose the first
    // tab when it was added.
    EXPECT_EQ(TabSetCurSel(tabs, 2), 0);  // the previous selection
    EXPECT_EQ(TabGetCurSel(tabs), 2);

    RECT r = {};
    // The middle of tab 1, taken from the control's own rectangle so that the test does not depend
    // on the font.
    SendMessageW(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    TCHITTESTINFO hit = {{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, 0};
    EXPECT_EQ(TabHitTest(tabs, &hit), 1);
    // Inside the 400 by 30 control but to the right of its three tabs.
    hit.pt = {390, 25};
    EXPECT_EQ(TabHitTest(tabs, &hit), -1);

    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 0);
    EXPECT_EQ(TabSetImageList(tabs, list), nullptr);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageW(tabs, TCM_GETIMAGELIST, 0, 0)), list);
    EXPECT_NE(TabGetTooltips(tabs), nullptr);

    // Removing tab 0 moves the later ones down, so index 1 becomes 0.
    EXPECT_TRUE(TabDeleteItem(tabs, 0));
    EXPECT_EQ(TabText(tabs, 0), L"renamed.bas");
    EXPECT_TRUE(TabDeleteAllItems(tabs));
    EXPECT_EQ(TabGetItemCount(tabs), 0);
    EXPECT_EQ(TabAppendItem(tabs, 0, L"again"), 0);
    DestroyWindow(tabs);
    ImageList_Destroy(list);
}

TEST_F(Wrappers, ComboItemsTextsDataAndSelection) {
    HWND combo = narvo.MakeComboBox(nullptr, 105, L"", 0, 0, 200, 200, 0, 0, nullptr);  // sorted
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(ComboGetItemText(combo, -1), L"");  // nothing selected
    EXPECT_EQ(ComboAddString(combo, L"beta"), 0);
    // Sorting puts "alpha" before "beta", so it also gets index 0 and "beta" moves to 1.
    EXPECT_EQ(ComboAddString(combo, L"alpha"), 0);
    // Two literals, because in "\xB01" the digit 1 would be read as part of the hex escape. The
    // expected text comes from AnsiToWide, so it follows the same conversion.
    const std::string bytes = "n\xB0" "1";
    int ansi = ComboAddStringAnsi(combo, bytes);
    ASSERT_GE(ansi, 0);
    EXPECT_EQ(ComboGetItemText(combo, ansi), AnsiToWide(bytes));
    EXPECT_EQ(ComboGetLbTextLen(combo, 1), 4);
    EXPECT_EQ(ComboGetItemText(combo, 1), L"beta");
    EXPECT_EQ(ComboGetItemText(combo, 99), L"");
    EXPECT_EQ(ComboGetLbTextLen(combo, 99), CB_ERR);

    EXPECT_NE(ComboSetItemData(combo, 1, 4242), CB_ERR);
    EXPECT_EQ(ComboSetCurSel(combo, 1), 1);
    EXPECT_EQ(ComboGetCurSel(combo), 1);
    EXPECT_EQ(ComboGetItemData(combo, -1), 4242);  // negative: the selection
    EXPECT_EQ(ComboGetItemData(combo, 1), 4242);
    EXPECT_EQ(ComboGetItemText(combo, -1), L"beta");
    // CB_ERR is the normal reply to -1 here, not a sign of failure.
    EXPECT_EQ(ComboSetCurSel(combo, -1), CB_ERR);  // clears the selection
    EXPECT_EQ(ComboGetCurSel(combo), CB_ERR);
    EXPECT_EQ(ComboGetItemData(combo, -1), CB_ERR);

    ComboSetDroppedWidth(combo, 410);
    EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0), 410);
    ComboResetContent(combo);
    EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 0);
    DestroyWindow(combo);
}

TEST_F(Wrappers, ListItemsFindDataAndSelection) {
    HWND list = narvo.MakeListBox(nullptr, 1001, L"", 0, 0, 200, 200, WS_VISIBLE | LBS_NOTIFY, 0, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListGetItemText(list, -1), L"");
    EXPECT_EQ(ListAddString(list, L"Tarvik"), 0);
    EXPECT_EQ(ListAddString(list, L"Velmar"), 1);
    // Without LBS_SORT the given position is kept, and "Velmar" moves from 1 to 2.
    EXPECT_EQ(ListInsertString(list, 1, L"Codekeeper"), 1);
    EXPECT_EQ(ListGetItemText(list, 1), L"Codekeeper");
    EXPECT_EQ(ListGetTextLen(list, 2), 6);
    EXPECT_EQ(ListGetItemText(list, 5), L"");

    struct Find { int start; const wchar_t* text; int index; };
    const Find finds[] = {
        {-1, L"velmar", 2},    // case-insensitive, from the top
        {-1, L"Velma", LB_ERR}, // whole items only
        {0, L"TARVIK", 0},     // after the start, wrapping round
        {-1, L"", LB_ERR},
    };
    for (const Find& f : finds)
        EXPECT_EQ(ListFindStringExact(list, f.start, f.text), f.index) << f.start;

    EXPECT_NE(ListSetItemData(list, 2, 99), LB_ERR);
    EXPECT_EQ(ListGetItemData(list, 2), 99);
    EXPECT_EQ(ListSetCurSel(list, 2), 2);
    EXPECT_EQ(ListGetCurSel(list), 2);
    EXPECT_EQ(ListGetItemText(list, -1), L"Velmar");
    ListSetHorizontalExtent(list, 500);
    EXPECT_EQ(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0), 500);
    EXPECT_EQ(ListDeleteString(list, 0), 2);  // the count left
    ListResetContent(list);
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 0);
    DestroyWindow(list);
}

// Items 0 and 2 are selected while the caret stands on the unselected item 1. The current
// selection is then reported as 1, and a negative index reads that item's text, "b".
TEST_F(Wrappers, MultipleSelectionListUsesTheCaretItem) {
    HWND list = narvo.MakeListBox(nullptr, 1001, L"", 0, 0, 200, 200, WS_VISIBLE | LBS_MULTIPLESEL, 0, nullptr);
    for (const wchar_t* t : {L"a", L"b", L"c"})
        ListAddString(list, t);
    ListSetCurSel(list, 0);
    ListSetCurSel(list, 2);  // joins the selection
    EXPECT_EQ(SendMessageW(list, LB_GETSELCOUNT, 0, 0), 2);
    SendMessageW(list, LB_SETCARETINDEX, 1, FALSE);
    EXPECT_EQ(ListGetCurSel(list), 1);
    EXPECT_EQ(ListGetItemText(list, -1), L"b");
    DestroyWindow(list);
}

TEST_F(Wrappers, EditLimit) {
    HWND edit = narvo.MakeEdit(nullptr, 1002, L"", 0, 0, 100, 20, 0, 0, nullptr);
    EditLimitText(edit, 5);
    EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 5);
    DestroyWindow(edit);
}

}  // namespace
