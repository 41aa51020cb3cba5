// CNarvo control makers with real windows: default and special styles read back from the
// controls, DPI scaling, and each maker's finishing step.
#include "framework/narvo.h"
#include "framework/win32_helpers.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

using Maker = HWND (CNarvo::*)(HWND, int, const std::wstring&, int, int, int, int, DWORD, DWORD, WNDPROC,
                               BOOL) const;

// Styles as the makers asked for them, caught at creation: some classes drop bits afterwards.
struct Requested {
    HWND window;
    DWORD style;
    DWORD exStyle;
};
// A hook procedure gets no pointer of the caller's, so the records pass through this shared list.
// TearDown empties it so that no test looks up a handle recorded by an earlier one.
std::vector<Requested> requested;

// Windows calls this before the new window receives its first message, so the styles are still as
// the maker passed them. Windows that a control creates inside itself, such as the parts of a
// combo box, are recorded as well, which is why RequestedOf searches by handle instead of taking
// the last entry.
LRESULT CALLBACK CatchCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW* cs = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        requested.push_back({reinterpret_cast<HWND>(wParam), static_cast<DWORD>(cs->style),
                             cs->dwExStyle});
    }
    // A nonzero result would cancel the creation, so the answer is left to the next hook.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

Requested RequestedOf(HWND window) {
    for (const Requested& r : requested)
        if (r.window == window)
            return r;
    // A window that was not recorded gives zero styles, so the comparison with a default style
    // fails visibly.
    return {nullptr, 0, 0};
}

// Each test gets a fresh fixture, so a SetDpi in one test does not reach the next. The makers need
// the frame from SetUp, since Make passes no parent and relies on narvo to supply its own window.
class Makers : public ::testing::Test {
protected:
    void SetUp() override {
        frame = narvo.OpenWindow(nullptr, L"makers", 0, 0, 600, 400, WS_POPUP, 0, nullptr);
        ASSERT_NE(frame, nullptr);
        // The hook goes in after the frame is open, so the frame is not recorded. It covers this
        // thread alone, and with a procedure inside this process the module argument may be null.
        hook = SetWindowsHookExW(WH_CBT, CatchCreation, nullptr, GetCurrentThreadId());
        ASSERT_NE(hook, nullptr);
    }
    void TearDown() override {
        UnhookWindowsHookEx(hook);
        requested.clear();
        // Destroying the frame also destroys controls a test left behind, after the hook is gone.
        DestroyWindow(frame);
    }

    // The null parent stands for the frame, and the id is 200 for every control made here. The
    // maker is a pointer to a member function, so one table can run the same checks over many
    // makers.
    HWND Make(Maker maker, DWORD style = 0, DWORD exStyle = 0, const std::wstring& text = L"x",
              int x = 10, int y = 10, int width = 100, int height = 20, BOOL noScale = FALSE) {
        return (narvo.*maker)(nullptr, 200, text, x, y, width, height, style, exStyle, nullptr, noScale);
    }
    RECT PlaceOf(HWND control) const {
        RECT r;
        GetWindowRect(control, &r);
        // The rectangle is treated as two points and moved from screen to client coordinates of
        // the frame, the system in which the makers were given x and y.
        MapWindowPoints(HWND_DESKTOP, frame, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    CNarvo narvo;
    HWND frame = nullptr;
    HHOOK hook = nullptr;
};

DWORD StyleOf(HWND w) { return static_cast<DWORD>(GetWindowLongW(w, GWL_STYLE)); }
DWORD ExStyleOf(HWND w) { return static_cast<DWORD>(GetWindowLongW(w, GWL_EXSTYLE)); }
HFONT FontOf(HWND w) { return reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0)); }

struct DefaultCase {
    const char* name;
    Maker maker;
    const wchar_t* className;
    DWORD style;    // with WS_CHILD
    DWORD exStyle;  // given for extended style 0
    bool font;
    DWORD dropped;  // style bits the class itself removes after creation
};

constexpr DWORD kComboDrops = WS_BORDER | WS_VSCROLL;  // the combo draws its own frame and list
constexpr DWORD kListDrops = WS_VSCROLL;  // the scroll bar shows once the items overflow

const DefaultCase kDefaults[] = {
    {"button", &CNarvo::MakeButton, L"Button", 0x50010F00, 0, true, 0},
    {"label", &CNarvo::MakeLabel, L"Static", 0x50020100, 0, true, 0},
    {"edit", &CNarvo::MakeEdit, L"Edit", 0x50010080, WS_EX_CLIENTEDGE, true, 0},
    {"group box", &CNarvo::MakeGroupBox, L"Button", 0x54020007, WS_EX_TRANSPARENT, true, 0},
    {"icon button", &CNarvo::MakeIconButton, L"Button", 0x50010040, 0, false, 0},
    {"check box", &CNarvo::MakeCheckBox, L"Button", 0x50010D03, 0, true, 0},
    {"radio button", &CNarvo::MakeRadioButton, L"Button", 0x50010D09, 0, true, 0},
    {"combo box", &CNarvo::MakeComboBox, L"ComboBox", 0x50A10302, WS_EX_CLIENTEDGE, true, kComboDrops},
    {"list box", &CNarvo::MakeListBox, L"ListBox", 0x50A10043, WS_EX_CLIENTEDGE, true, kListDrops},
    {"up-down", &CNarvo::MakeUpDown, L"msctls_updown32", 0x50000000, 0, false, 0},
    {"toolbar", &CNarvo::MakeToolbar, L"ToolbarWindow32", 0x56000001, 0, false, 0},
    {"status bar", &CNarvo::MakeStatusBar, L"msctls_statusbar32", 0x56000103, 0, true, 0},
    {"tab control", &CNarvo::MakeTabControl, L"SysTabControl32", 0x56030800, 0, true, 0},
};

TEST_F(Makers, DefaultStylesClassesAndFonts) {
    for (const DefaultCase& c : kDefaults) {
        SCOPED_TRACE(c.name);
        // Style 0 and kDefaultStyle are two ways to ask for the default, and both must lead to the
        // same styles. The value is passed for the style and the extended style alike.
        for (DWORD askDefault : {DWORD{0}, kDefaultStyle}) {
            HWND control = Make(c.maker, askDefault, askDefault);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(GetParent(control), frame);
            EXPECT_EQ(GetDlgCtrlID(control), 200);
            // Window class names ignore case, so the comparison does too.
            EXPECT_EQ(_wcsicmp(GetWindowClassName(control).c_str(), c.className), 0);
            Requested asked = RequestedOf(control);
            EXPECT_EQ(asked.style, c.style) << std::hex << asked.style;
            EXPECT_EQ(asked.exStyle, c.exStyle) << std::hex << asked.exStyle;
            // The requested style is checked above; this is what remains once the class has
            // removed its bits. For the combo box 0x50A10302 loses WS_BORDER (0x00800000) and
            // WS_VSCROLL (0x00200000) and becomes 0x50010302.
            EXPECT_EQ(StyleOf(control), c.style & ~c.dropped) << std::hex << StyleOf(control);
            if (c.dropped == 0) {  // a class that drops style bits may drop the edge as well
                EXPECT_EQ(ExStyleOf(control) & (WS_EX_CLIENTEDGE | WS_EX_TRANSPARENT), c.exStyle);
            }
            // Controls without a text font of their own are checked the other way round: they must
            // not have been given the default font.
            if (c.font)
                EXPECT_EQ(FontOf(control), narvo.GetDefaultFont());
            else
                EXPECT_NE(FontOf(control), narvo.GetDefaultFont());
            DestroyWindow(control);
        }
    }
}

TEST_F(Makers, ExplicitStylesAndExtendedStyles) {
    struct Case { const char* name; Maker maker; DWORD given; DWORD expected; };
    const Case cases[] = {
        {"flat button", &CNarvo::MakeButton, BS_FLAT, 0x50018F00},
        {"default button", &CNarvo::MakeButton, BS_DEFPUSHBUTTON, 0x50010F01},
        {"split button", &CNarvo::MakeButton, BS_SPLITBUTTON, 0x50010F0C},
        {"default split button", &CNarvo::MakeButton, BS_DEFSPLITBUTTON, 0x50010F0D},
        {"other button style as given", &CNarvo::MakeButton, WS_VISIBLE | BS_CHECKBOX, 0x50000002},
        {"first radio of a group", &CNarvo::MakeRadioButton, WS_GROUP, 0x50030D09},
        {"label as given", &CNarvo::MakeLabel, WS_VISIBLE | SS_RIGHT, 0x50000002},
    };
    for (const Case& c : cases) {
        // Some values join the default: BS_FLAT (0x8000) turns 0x50010F00 into 0x50018F00, and
        // WS_GROUP (0x20000) turns 0x50010D09 into 0x50030D09. Others replace it and gain just
        // WS_CHILD: WS_VISIBLE | BS_CHECKBOX is 0x10000002 and becomes 0x50000002.
        HWND control = Make(c.maker, c.given, 0);
        EXPECT_EQ(StyleOf(control), c.expected) << c.name << std::hex << " got " << StyleOf(control);
        DestroyWindow(control);
    }
    // Extended style 0 still gets the client edge where -1 alone is not named.
    HWND edit = Make(&CNarvo::MakeEdit, 0, WS_EX_STATICEDGE);
    // An explicit extended style replaces the default client edge and is not combined with it.
    EXPECT_EQ(ExStyleOf(edit) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE), DWORD{WS_EX_STATICEDGE});
    DestroyWindow(edit);
    HWND label = Make(&CNarvo::MakeLabel, 0, WS_EX_STATICEDGE);
    EXPECT_EQ(ExStyleOf(label) & WS_EX_STATICEDGE, DWORD{WS_EX_STATICEDGE});
    DestroyWindow(label);
}

TEST_F(Makers, GeometryScalesAt144Dpi) {
    // The factor is 144 / 96 = 1.5. It must be set before the controls are made, because the
    // makers scale the geometry they pass at creation.
    narvo.SetDpi(144);
    struct Case { const char* name; Maker maker; };
    const Case cases[] = {
        {"button", &CNarvo::MakeButton}, {"edit", &CNarvo::MakeEdit}, {"label", &CNarvo::MakeLabel},
        {"check box", &CNarvo::MakeCheckBox}, {"up-down", &CNarvo::MakeUpDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The values 11 and 21 both end in a half when scaled, and the halves go opposite ways:
        // 16.5 to 16 and 31.5 to 32. That tells rounding to the even neighbour apart from always
        // rounding up or down.
        HWND control = Make(c.maker, 0, 0, L"x", 11, 10, 100, 21);
        RECT r = PlaceOf(control);
        EXPECT_EQ(r.left, 16);  // 16.5 -> 16
        EXPECT_EQ(r.top, 15);
        EXPECT_EQ(r.right - r.left, 150);
        EXPECT_EQ(r.bottom - r.top, 32);  // 31.5 -> 32
        DestroyWindow(control);
        HWND unscaled = Make(c.maker, 0, 0, L"x", 11, 10, 100, 21, TRUE);
        r = PlaceOf(unscaled);
        EXPECT_EQ(r.left, 11);
        EXPECT_EQ(r.right - r.left, 100);
        DestroyWindow(unscaled);
    }
}

// A list box shrinks to whole items when its font changes; it is placed again afterwards, so it
// keeps the asked place and width and never grows past the asked height.
TEST_F(Makers, ListBoxIsPlacedAgainAfterTheFont) {
    narvo.SetDpi(144);
    HWND list = Make(&CNarvo::MakeListBox, 0, 0, L"", 10, 20, 120, 101);
    RECT r = PlaceOf(list);
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right - r.left, 180);
    // The item height depends on the font, so the exact height is not known here. The asked height
    // is 101 * 1.5 = 151.5, rounded to 152; dropping a partly visible item can make the box lower
    // than that but not higher.
    EXPECT_LE(r.bottom - r.top, 152);
    EXPECT_GT(r.bottom - r.top, 100);
    DestroyWindow(list);
    // This is the default list box style without WS_CHILD, plus the bit that stops the shrinking,
    // so the exact height can be checked.
    HWND noIntegral = Make(&CNarvo::MakeListBox, 0x10A10043 | LBS_NOINTEGRALHEIGHT, 0, L"", 10, 20, 120, 101);
    EXPECT_EQ(PlaceOf(noIntegral).bottom - PlaceOf(noIntegral).top, 152);  // 151.5 -> 152
    DestroyWindow(noIntegral);
}

TEST_F(Makers, UpDownCountsDownFrom100InDecimal) {
    HWND upDown = Make(&CNarvo::MakeUpDown);
    // The start value -5 differs from both expected limits, so a message that wrote nothing would
    // be noticed.
    int low = -5, high = -5;
    SendMessageW(upDown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    // A lower limit above the upper one is allowed and reverses the control: the up arrow then
    // lowers the position.
    EXPECT_EQ(low, 100);
    EXPECT_EQ(high, 0);
    EXPECT_EQ(SendMessageW(upDown, UDM_GETBASE, 0, 0), 10);
    EXPECT_EQ(SendMessageW(upDown, UDM_GETPOS32, 0, 0), 0);
    DestroyWindow(upDown);
}

TEST_F(Makers, ToolbarButtonsGrowOnlyFrom144Dpi) {
    // The lambda changes the DPI of the shared narvo object, so the calls below depend on their
    // own arguments and not on their order.
    auto buttonSize = [&](float dpi, BOOL noScale) {
        narvo.SetDpi(dpi);
        HWND toolbar = Make(&CNarvo::MakeToolbar, 0, 0, L"", 0, 0, 0, 0, noScale);
        DWORD size = static_cast<DWORD>(SendMessageW(toolbar, TB_GETBUTTONSIZE, 0, 0));
        DestroyWindow(toolbar);
        return std::make_pair(int{LOWORD(size)}, int{HIWORD(size)});
    };
    // The control's own button size is measured, not written as a number, because it is chosen by
    // the common controls library.
    auto own = buttonSize(96, FALSE);
    ASSERT_GT(own.first, 0);
    // At 120 DPI the factor would be 1.25, yet the size stays as it was. At 144 DPI noScale
    // suppresses the growth in the same way.
    EXPECT_EQ(buttonSize(120, FALSE), own);
    EXPECT_EQ(buttonSize(144, TRUE), own);
    auto grown = buttonSize(144, FALSE);
    // The tolerance of 0.5 accepts either neighbour when the product ends in a half: a width of 23
    // gives 34.5, so 34 and 35 both pass.
    EXPECT_NEAR(grown.first, own.first * 1.5, 0.5);
    EXPECT_NEAR(grown.second, own.second * 1.5, 0.5);
}

TEST_F(Makers, IconButtonLoadsANumberedIconAndKeepsItsText) {
    HWND button = Make(&CNarvo::MakeIconButton, 0, 0, L"#102");
    EXPECT_NE(SendMessageW(button, BM_GETIMAGE, IMAGE_ICON, 0), 0);
    EXPECT_EQ(GetWindowTextString(button), L"#102");
    DestroyWindow(button);
    // An unknown number, a bare # and an unknown name each leave the button without an icon, but
    // the button itself is still created.
    for (const wchar_t* missing : {L"#999", L"#", L"NOSUCHICON"}) {
        HWND plain = Make(&CNarvo::MakeIconButton, 0, 0, missing);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(SendMessageW(plain, BM_GETIMAGE, IMAGE_ICON, 0), 0) << missing;
        DestroyWindow(plain);
    }
}

LRESULT CALLBACK PassOn(HWND w, UINT m, WPARAM wp, LPARAM lp) { return CallReplacedWindowProc(w, m, wp, lp); }

TEST_F(Makers, SubclassAndParentArePassedOn) {
    HWND group = Make(&CNarvo::MakeGroupBox);
    HWND check = narvo.MakeCheckBox(group, 7, L"c", 1, 1, 50, 10, 0, 0, PassOn);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(GetParent(check), group);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(check, GWLP_WNDPROC)), PassOn);
    SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    DestroyWindow(group);
}

TEST_F(Makers, FailedCreationGivesNull) {
    // 0x1234 is used as a parent handle that names no window, so creation fails. The list box and
    // the toolbar have further steps after creation, and these must still end in a null result.
    EXPECT_EQ(narvo.MakeButton(reinterpret_cast<HWND>(0x1234), 1, L"", 0, 0, 10, 10, 0, 0, nullptr), nullptr);
    EXPECT_EQ(narvo.MakeListBox(reinterpret_cast<HWND>(0x1234), 1, L"", 0, 0, 10, 10, 0, 0, nullptr), nullptr);
    EXPECT_EQ(narvo.MakeToolbar(reinterpret_cast<HWND>(0x1234), 1, L"", 0, 0, 0, 0, 0, 0, nullptr), nullptr);
}

std::vector<int> PartEdges(HWND bar) {
    // SB_GETPARTS returns the number of parts in the bar, which may be larger than the array. The
    // copy below therefore needs bars of at most 16 parts; the largest here has 5.
    int edges[16] = {};
    int n = static_cast<int>(SendMessageW(bar, SB_GETPARTS, 16, reinterpret_cast<LPARAM>(edges)));
    return std::vector<int>(edges, edges + n);
}

TEST_F(Makers, StatusPartsAndSimpleMode) {
    struct Case { float dpi; const char* widths; BOOL noScale; std::vector<int> edges; };
    const Case cases[] = {
        {96, "120,-1", FALSE, {120, -1}},
        {96, "100,0,50", FALSE, {100, -1, 49}},
        {144, "60, 60,90, 300, -1", FALSE, {90, 180, 315, 765, -1}},
        {144, "60, 60,90, 300, -1", TRUE, {60, 120, 210, 510, -1}},
    };
    for (const Case& c : cases) {
        narvo.SetDpi(c.dpi);
        HWND bar = Make(&CNarvo::MakeStatusBar, 0, 0, L"", 0, 0, 0, 0);
        // The bar is put into simple mode first, so that the check below shows SetStatusParts
        // switching it off. The edges add up the scaled widths: at factor 1.5, widths 60, 60 and
        // 90 give 90, 90 + 90 = 180 and 180 + 135 = 315, and -1 runs to the right end of the bar.
        SendMessageW(bar, SB_SIMPLE, TRUE, 0);
        (void)narvo.SetStatusParts(bar, c.widths, c.noScale);
        EXPECT_EQ(PartEdges(bar), c.edges) << c.widths << " at " << c.dpi;
        EXPECT_FALSE(SendMessageW(bar, SB_ISSIMPLE, 0, 0));
        DestroyWindow(bar);
    }
    for (const char* single : {"", "300"}) {
        HWND bar = Make(&CNarvo::MakeStatusBar, 0, 0, L"", 0, 0, 0, 0);
        (void)narvo.SetStatusParts(bar, single);
        // No field or one field switches the bar to simple mode, where it shows a single text
        // across its whole width.
        EXPECT_TRUE(SendMessageW(bar, SB_ISSIMPLE, 0, 0)) << '"' << single << '"';
        DestroyWindow(bar);
    }
}

}  // namespace
