// CNarvo control makers: each fills in its control's default styles, creates it through
// MakeChild and finishes it (font, icon, position or button size).
#include "framework/narvo.h"

#include "framework/maker_rules.h"
#include "framework/rounding.h"
#include "framework/text_convert.h"

#include <commctrl.h>

#include <vector>

namespace {

// Makes the standard and common controls from constant rows that hold a class name, default styles
// and a font flag. A public maker packs its parameters into ControlArgs and passes them with its
// row to MakeControl, which settles the styles, creates the window through the owner's MakeChild
// and sends the default font if the row asks for it. Makers with more to do then send further
// messages to the returned handle or place it again. When creation fails they return null and skip
// those steps.
struct ControlSpec {
    const wchar_t* className;
    DWORD defaultStyle;
    DWORD defaultExStyle;  // given for 0 and -1 alike
    // False for the icon button, the up-down and the toolbar, which get no WM_SETFONT.
    bool setsFont;
};

// Five of these rows share the window class "Button". The style bits, not the class, make one a
// group box and another a check box or radio button.
constexpr ControlSpec kButton{L"Button", 0x10010F00, 0, true};
constexpr ControlSpec kLabel{L"Static", 0x10020100, 0, true};
constexpr ControlSpec kEdit{L"Edit", 0x10010080, WS_EX_CLIENTEDGE, true};
constexpr ControlSpec kGroupBox{L"Button", 0x14020007, WS_EX_TRANSPARENT, true};
constexpr ControlSpec kIconButton{L"Button", 0x10010040, 0, false};
constexpr ControlSpec kCheckBox{L"Button", 0x10010D03, 0, true};
constexpr ControlSpec kRadioButton{L"Button", 0x10010D09, 0, true};
constexpr ControlSpec kComboBox{L"Combobox", 0x50A10302, WS_EX_CLIENTEDGE, true};
constexpr ControlSpec kListBox{L"Listbox", 0x10A10043, WS_EX_CLIENTEDGE, true};
constexpr ControlSpec kUpDown{L"msctls_updown32", 0x10000000, 0, false};
constexpr ControlSpec kToolbar{L"ToolbarWindow32", 0x16000001, 0, false};
constexpr ControlSpec kStatusBar{L"msctls_statusbar32", 0x16000103, 0, true};
constexpr ControlSpec kTabControl{L"SysTabControl32", 0x16030800, 0, true};

// Filled by position from CONTROL_ARGS, so the member order must match the macro: swapping two
// ints here would still compile and silently exchange, say, x and width. The text is a reference
// to the maker's own parameter, so an object of this type must not outlive the call.
struct ControlArgs {
    HWND parent;
    int id;
    const std::wstring& text;
    int x, y, width, height;
    DWORD style, exStyle;
    WNDPROC subclass;
    BOOL noScale;
};

// The common path of the makers. Flags in addedToDefault are meant to be passed on their own by a
// caller who wants the default look plus that flag; makers without such flags leave the list
// empty.
HWND MakeControl(const CNarvo& owner, const ControlSpec& kind, const ControlArgs& a,
                 std::initializer_list<std::uint32_t> addedToDefault = {}) {
    DWORD style = ResolveMakerStyle(a.style, kind.defaultStyle, addedToDefault);
    DWORD exStyle = ResolveMakerExStyle(a.exStyle, kind.defaultExStyle);
    HWND control = owner.MakeChild(kind.className, a.parent, a.id, a.text, a.x, a.y, a.width, a.height,
                                   style, exStyle, nullptr, a.subclass, a.noScale);
    // The owner keeps the font; TRUE asks the control to redraw at once.
    if (control && kind.setsFont)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(owner.GetDefaultFont()), TRUE);
    return control;
}

// Puts a control at the geometry it was created with (scaled as MakeChild scaled it).
void PlaceAgain(const CNarvo& owner, HWND control, const ControlArgs& a) {
    // Starts from the caller's original numbers and not from the control's current rectangle, so
    // the scale factor is applied once even though the control is placed twice.
    int x = a.noScale ? a.x : owner.ScaleX(a.x);
    int y = a.noScale ? a.y : owner.ScaleY(a.y);
    int width = a.noScale ? a.width : owner.ScaleX(a.width);
    int height = a.noScale ? a.height : owner.ScaleY(a.height);
    // SWP_NOZORDER makes the null second argument ignored. Without it null would mean HWND_TOP and
    // move the control ahead of its siblings, which also changes the tab order.
    SetWindowPos(control, nullptr, x, y, width, height, SWP_NOZORDER);
}

// "#102" names the integer resource 102; any other text is a resource name.
HICON LoadButtonIcon(HINSTANCE module, const std::wstring& text) {
    // Points into text, so it is valid only as long as text is unchanged.
    LPCWSTR name = text.c_str();
    if (!text.empty() && text[0] == L'#') {
        int id = RoundHalfEven(ReadLeadingNumber(WideToAnsi(text.substr(1))));
        // MAKEINTRESOURCEW keeps just the low 16 bits: "#102" gives 102, and "#65638" would give
        // 102 as well.
        name = MAKEINTRESOURCEW(id);
    }
    // Zero sizes without LR_DEFAULTSIZE load the icon at the size stored in the resource, so it is
    // not scaled for the DPI.
    return static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
}

}  // namespace

// Expands to a braced list of the maker's own parameter names, so each maker that uses it must
// name its parameters exactly like this.
#define CONTROL_ARGS {parent, id, text, x, y, width, height, style, exStyle, subclass, noScale}

HWND CNarvo::MakeButton(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                        DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale) const {
    // Each of these flags refines a push button, so a caller can pass one without spelling out the
    // rest of the default style.
    return MakeControl(*this, kButton, CONTROL_ARGS, {BS_FLAT, BS_DEFPUSHBUTTON, BS_SPLITBUTTON, BS_DEFSPLITBUTTON});
}

HWND CNarvo::MakeLabel(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                       DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale) const {
    return MakeControl(*this, kLabel, CONTROL_ARGS);
}

HWND CNarvo::MakeEdit(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                      DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale) const {
    return MakeControl(*this, kEdit, CONTROL_ARGS);
}

HWND CNarvo::MakeGroupBox(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                          DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale) const {
    return MakeControl(*this, kGroupBox, CONTROL_ARGS);
}

// The button keeps its text as window text; a missing icon leaves it without an image.
HWND CNarvo::MakeIconButton(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                            DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale) const {
    HWND button = MakeControl(*this, kIconButton, CONTROL_ARGS);
    if (!button)
        return nullptr;
    if (HICON icon = LoadButtonIcon(module_, text))
        SendMessageW(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    return button;
}

HWND CNarvo::MakeCheckBox(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                          DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale) const {
    return MakeControl(*this, kCheckBox, CONTROL_ARGS);
}

// WS_GROUP alone marks the first button of a group.
HWND CNarvo::MakeRadioButton(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                             DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale) const {
    return MakeControl(*this, kRadioButton, CONTROL_ARGS, {WS_GROUP});
}

HWND CNarvo::MakeComboBox(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                          DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale) const {
    return MakeControl(*this, kComboBox, CONTROL_ARGS);
}

// The new font changes the item height, and a list without LBS_NOINTEGRALHEIGHT then shrinks to
// whole items; placing it again gives it the asked size.
HWND CNarvo::MakeListBox(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                         DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale) const {
    // Kept in a variable because creation and the second placing must use the same numbers.
    ControlArgs args CONTROL_ARGS;
    HWND list = MakeControl(*this, kListBox, args);
    if (list)
        PlaceAgain(*this, list, args);
    return list;
}

// Decimal, range 100 down to 0 (up arrow lowers the number), position 0.
HWND CNarvo::MakeUpDown(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                        DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale) const {
    ControlArgs args CONTROL_ARGS;
    HWND upDown = MakeControl(*this, kUpDown, args);
    if (!upDown)
        return nullptr;
    SendMessageW(upDown, UDM_SETBASE, 10, 0);
    // wParam is the minimum and lParam the maximum, so the range is deliberately reversed.
    SendMessageW(upDown, UDM_SETRANGE32, 100, 0);
    // Sent after the range, because the control limits a position to the range in force.
    SendMessageW(upDown, UDM_SETPOS32, 0, 0);
    // Comes last so that the asked rectangle has the final word.
    PlaceAgain(*this, upDown, args);
    return upDown;
}

// Below 144 DPI the control's own button size serves; from 144 on the buttons grow with the
// 24-pixel images.
HWND CNarvo::MakeToolbar(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                         DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale) const {
    HWND toolbar = MakeControl(*this, kToolbar, CONTROL_ARGS);
    if (!toolbar)
        return nullptr;
    // The control answers with the width in the low word and the height in the high word.
    DWORD size = static_cast<DWORD>(SendMessageW(toolbar, TB_GETBUTTONSIZE, 0, 0));
    int buttonWidth = LOWORD(size);
    int buttonHeight = HIWORD(size);
    // The test is on the DPI, not the factors. At 144 DPI and a factor of 1.5, a width of 24
    // becomes 36; at 120 DPI the size read above is sent back unchanged.
    if (GetDpi() >= 144.0f && !noScale) {
        buttonWidth = ScaleValue(buttonWidth, scaleX_);
        buttonHeight = ScaleValue(buttonHeight, scaleY_);
    }
    SendMessageW(toolbar, TB_SETBUTTONSIZE, 0, MAKELPARAM(buttonWidth, buttonHeight));
    // Tells the control which TBBUTTON layout the caller uses. It has to arrive before any buttons
    // are added, so it is done here, before the handle is given out.
    SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);  // 20 in this 32-bit program
    return toolbar;
}

HWND CNarvo::MakeStatusBar(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                           DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale) const {
    return MakeControl(*this, kStatusBar, CONTROL_ARGS);
}

HWND CNarvo::MakeTabControl(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                            DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale) const {
    return MakeControl(*this, kTabControl, CONTROL_ARGS);
}

#undef CONTROL_ARGS

// Widths such as "60, 60,90, 300, -1" become right edges; a single width means simple mode.
LRESULT CNarvo::SetStatusParts(HWND statusBar, std::string_view widths, BOOL noScale) const {
    // With the widths above and a factor of 1 the edges are 60, 120, 210, 510 and -1; SB_SETPARTS
    // reads -1 as the right border of the window.
    std::vector<int> edges = StatusPartEdges(widths, noScale ? 1.0f : scaleX_);
    // No edges is the sign for simple mode, in which the bar shows one text across its whole
    // width.
    if (edges.empty())
        return SendMessageW(statusBar, SB_SIMPLE, TRUE, 0);
    // On failure the bar stays in the mode it was in.
    if (!SendMessageW(statusBar, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data())))
        return 0;
    // Parts are not shown while the bar is in simple mode, so that mode is switched off once they
    // exist.
    return SendMessageW(statusBar, SB_SIMPLE, FALSE, 0);
}
