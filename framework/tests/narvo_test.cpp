// CNarvo with real windows: numbered classes, DPI scaling, the message loop, accelerators and the
// default frame procedure.
#include "framework/narvo.h"
#include "framework/win32_helpers.h"

#include <gtest/gtest.h>

namespace {

// The first window of this process must be opened by the first test that runs.
TEST(NarvoClasses, NumbersClassesFromZeroAndFailuresUseNoNumber) {
    CNarvo first;
    HWND w0 = first.OpenWindow(nullptr, L"first", 0, 0, 100, 100, 0, 0, nullptr);
    ASSERT_NE(w0, nullptr);
    EXPECT_EQ(GetWindowClassName(w0), L"QorWindowClass:0");
    EXPECT_EQ(first.GetClassNameText(), L"QorWindowClass:0");
    EXPECT_EQ(WindowObjectOfRoot(w0), &first);
    // An object that already has a window refuses to open a second one and returns null.
    EXPECT_EQ(first.OpenWindow(nullptr, L"again", 0, 0, 100, 100, 0, 0, nullptr), nullptr);

    // Take the next name so that registration fails: the number must not be used up.
    WNDCLASSW blocker = {};
    blocker.lpfnWndProc = DefWindowProcW;
    blocker.hInstance = GetModuleHandleW(nullptr);
    blocker.lpszClassName = L"QorWindowClass:1";
    // Class names must be unique within a module, so registering this name under the program's own
    // instance makes the next OpenWindow fail.
    ASSERT_NE(RegisterClassW(&blocker), 0);
    {
        CNarvo failing;
        EXPECT_EQ(failing.OpenWindow(nullptr, L"x", 0, 0, 100, 100, 0, 0, nullptr), nullptr);
        EXPECT_EQ(failing.GetHandle(), nullptr);
    }
    // The name must be free again before the next object asks for it. That object then gets number
    // 1, which shows that the failed attempt did not advance the counter.
    UnregisterClassW(L"QorWindowClass:1", GetModuleHandleW(nullptr));
    CNarvo second;
    HWND w1 = second.OpenWindow(nullptr, L"second", 0, 0, 100, 100, 0, 0, nullptr);
    EXPECT_EQ(GetWindowClassName(w1), L"QorWindowClass:1");
    DestroyWindow(w1);
    DestroyWindow(w0);
    MSG m;
    // Posted messages outlive the window and stay with the thread. They are removed here so that
    // none of them, a WM_QUIT above all, reaches the message loop of a later test.
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {}
}

TEST(NarvoClasses, ReleasedNumberIsNotReused) {
    std::wstring name;
    {
        CNarvo a;
        HWND w = a.OpenWindow(nullptr, L"a", 0, 0, 50, 50, 0, 0, nullptr);
        name = GetWindowClassName(w);
        DestroyWindow(w);
    }
    // The first object and its window are both gone by now, yet the new class name differs: the
    // counter goes on and does not look for free numbers.
    CNarvo b;
    HWND w = b.OpenWindow(nullptr, L"b", 0, 0, 50, 50, 0, 0, nullptr);
    EXPECT_NE(GetWindowClassName(w), name);
    DestroyWindow(w);
}

TEST(NarvoClasses, ObjectCellIsClearedWhenTheObjectGoes) {
    // The handle is declared outside the block because the window must outlive its object here.
    // Looking it up afterwards has to give null and not a pointer to the destroyed object.
    HWND w;
    {
        CNarvo a;
        w = a.OpenWindow(nullptr, L"a", 0, 0, 50, 50, 0, 0, nullptr);
        EXPECT_EQ(WindowObjectOfRoot(w), &a);
    }
    EXPECT_EQ(WindowObjectOfRoot(w), nullptr);
    DestroyWindow(w);
    // A window of some other class is never taken for a framework window.
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(WindowObjectOfRoot(edit), nullptr);
    EXPECT_EQ(MdiClientOfFrame(edit), nullptr);
    DestroyWindow(edit);
    EXPECT_EQ(WindowObjectOfRoot(nullptr), nullptr);
}

TEST(NarvoGeometry, ScalesAt144DpiWithTiesToEven) {
    CNarvo n;
    // The DPI must be set before the window is opened, since the position and size are scaled at
    // that moment: 10 becomes 15 and 300 becomes 450.
    n.SetDpi(144);
    EXPECT_FLOAT_EQ(n.GetScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(n.GetScaleY(), 1.5f);
    EXPECT_FLOAT_EQ(n.GetDpi(), 144.0f);
    HWND w = n.OpenWindow(nullptr, L"dpi", 10, 10, 300, 200, WS_POPUP, 0, nullptr);
    ASSERT_NE(w, nullptr);
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.top, 15);
    EXPECT_EQ(r.right - r.left, 450);
    EXPECT_EQ(r.bottom - r.top, 300);
    // Without an argument the width comes back in unscaled units, 450 / 1.5 = 300; with TRUE it is
    // in real pixels.
    EXPECT_EQ(n.ClientAreaWidth(), 300);  // a popup without border: client = window
    EXPECT_EQ(n.ClientAreaWidth(TRUE), 450);
    HWND child = n.MakeChild(L"STATIC", nullptr, 5, L"", 1, 3, 5, 7, kDefaultStyle, kDefaultStyle, nullptr, nullptr);
    GetWindowRect(child, &r);
    // The child's screen rectangle is moved into the parent's client coordinates before it is
    // compared with the scaled values. The four halves below go to the even neighbour, two up and
    // two down.
    MapWindowPoints(HWND_DESKTOP, w, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 2);   // 1.5 -> 2
    EXPECT_EQ(r.top, 4);    // 4.5 -> 4
    EXPECT_EQ(r.right - r.left, 8);   // 7.5 -> 8
    EXPECT_EQ(r.bottom - r.top, 10);  // 10.5 -> 10
    EXPECT_EQ(GetWindowLongW(child, GWL_STYLE) & (WS_CHILD | WS_VISIBLE | WS_TABSTOP),
              WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    // SWP_NOZORDER makes Windows ignore the null insert-after handle. The values scale as at
    // creation: 2 becomes 3 and 10 becomes 15.
    EXPECT_TRUE(n.MoveScaled(w, nullptr, 2, 2, 10, 10, SWP_NOZORDER));
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 3);
    EXPECT_EQ(r.right - r.left, 15);
    DestroyWindow(w);

    n.SetDpi(120.4f);
    // GetDpi gives a whole number, while the scale keeps the fraction: 120.4 / 96 is about 1.254,
    // not 1.25.
    EXPECT_FLOAT_EQ(n.GetDpi(), 120.0f);
    EXPECT_FLOAT_EQ(n.GetScaleX(), 120.4f / 96.0f);
    // A DPI of -1 asks for the screen's own value, which is read separately below for comparison.
    n.SetDpi(-1);
    HDC dc = GetDC(nullptr);
    int screen = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    EXPECT_FLOAT_EQ(n.GetDpi(), static_cast<float>(screen));
    EXPECT_FLOAT_EQ(n.GetScaleX(), screen / 96.0f);
}

TEST(NarvoGeometry, ZeroWidthAsksForDefaults) {
    CNarvo n;
    HWND w = n.OpenWindow(nullptr, L"defaults", 0, 40, 0, 100, 0, 0, nullptr);
    ASSERT_NE(w, nullptr);
    RECT r;
    GetWindowRect(w, &r);
    // The system picks the default size, so the test can require no more than a width above 0.
    EXPECT_GT(r.right - r.left, 0);
    DestroyWindow(w);
    CNarvo m;
    HWND w2 = m.OpenWindow(nullptr, L"size only", 33, 44, 0, 100, 0, 0, nullptr);
    GetWindowRect(w2, &r);
    EXPECT_EQ(r.left, 33);  // only the size is defaulted
    DestroyWindow(w2);
}

TEST(NarvoGeometry, ResizeClientAreaCountsTheMenuBar) {
    CNarvo n;
    // At 96 DPI the factor is 1, so the sizes below can be compared in pixels directly.
    n.SetDpi(96);
    HWND w = n.OpenWindow(nullptr, L"menu", 10, 10, 100, 100, 0, 0, nullptr);
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_STRING, 1, L"&File");
    SetMenu(w, bar);
    // The menu bar takes its height out of the window. If the resize did not allow for it, the
    // client area would end up lower than 123 by the height of the bar.
    n.ResizeClientArea(321, 123);
    RECT r;
    GetClientRect(w, &r);
    EXPECT_EQ(r.right, 321);
    EXPECT_EQ(r.bottom, 123);
    DestroyWindow(w);
}

TEST(NarvoLoop, ReturnsTheQuitCode) {
    CNarvo n;
    n.OpenWindow(nullptr, L"loop", 0, 0, 50, 50, WS_POPUP, 0, nullptr);
    // The quit message is posted before the loop starts, so the loop ends by itself and does not
    // wait for input. Its result is the code given here.
    PostQuitMessage(42);
    EXPECT_EQ(n.RunMessageLoop(SW_HIDE), 42u);
    CNarvo none;
    EXPECT_EQ(none.RunMessageLoop(), 0u);  // no window: returns at once
    DestroyWindow(n.GetHandle());
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {}
}

TEST(NarvoAccelerators, BuildKeepsPendingEntriesAndSetDiscardsThem) {
    CNarvo n;
    EXPECT_EQ(n.BuildAccelTable(), nullptr);
    n.AddAccelEntry(FVIRTKEY | FCONTROL, 'S', 3005);
    // A key can be given as a character code or as a string; the string "N" ends up as the key 'N'
    // in the table.
    n.AddAccelEntry(FVIRTKEY, std::string("N"), 3002);
    HACCEL first = n.BuildAccelTable();
    ASSERT_NE(first, nullptr);
    ACCEL a[4] = {};
    ASSERT_EQ(CopyAcceleratorTableW(first, a, 4), 2);
    EXPECT_EQ(a[0].key, 'S');
    EXPECT_EQ(a[0].cmd, 3005);
    EXPECT_EQ(a[1].key, 'N');
    // No entry is added between the two builds, so the two entries in the second table show that
    // building does not use up the pending list.
    HACCEL second = n.BuildAccelTable();
    ACCEL b[4] = {};
    ASSERT_EQ(CopyAcceleratorTableW(second, b, 4), 2);
    EXPECT_EQ(b[1].cmd, 3002);
    EXPECT_EQ(n.GetAccelTable(), second);

    n.SetAccelTable(second);  // the same table again: kept, not destroyed
    // With a null buffer the call just counts the entries, and 2 means the handle is still a valid
    // table.
    EXPECT_EQ(CopyAcceleratorTableW(second, nullptr, 0), 2);
    EXPECT_EQ(n.BuildAccelTable(), nullptr);  // pending entries were discarded
    // A build with nothing pending returns null but leaves the table in use as it was.
    EXPECT_EQ(n.GetAccelTable(), second);
}

// The test sets this to steer the document's answer to WM_QUERYENDSESSION: 0 refuses to close, 1
// agrees.
int queryAnswer = 0;
LRESULT CALLBACK RefusingChildProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_QUERYENDSESSION)
        return queryAnswer;
    return DefMDIChildProcW(w, m, wp, lp);
}

HWND childCommandTarget = nullptr;
UINT childCommands = 0;
// It counts the commands that reach the document and then hands each message on to
// RefusingChildProc, so one procedure serves both halves of the frame test.
LRESULT CALLBACK CountingChildProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_COMMAND && w == childCommandTarget)
        ++childCommands;
    return RefusingChildProc(w, m, wp, lp);
}

TEST(NarvoFrame, DefaultFrameProcClosesOnlyWhenChildrenAgree) {
    CNarvo n;
    HWND frame = n.OpenWindow(nullptr, L"frame", 0, 0, 400, 300, 0, 0, nullptr);
    HWND client = n.MakeMdiClient(101, 0, 0, 0, 0, kDefaultStyle, kDefaultStyle, nullptr, CountingChildProc);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(MdiClientOfFrame(frame), client);
    EXPECT_EQ(n.GetMdiClient(), client);
    // A frame holds one MDI client. A second request returns null and leaves the first client in
    // place.
    EXPECT_EQ(n.MakeMdiClient(102, 0, 0, 0, 0, kDefaultStyle, kDefaultStyle, nullptr, nullptr), nullptr);
    EXPECT_EQ(n.GetMdiClient(), client);

    HWND doc = MdiCreateChild(kMdiChildClassName, client, L"doc", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW);
    ASSERT_NE(doc, nullptr);
    // An editing control inside the document must not be closed on its own.
    HWND inner = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 10, 10, doc, nullptr, nullptr, nullptr);
    EXPECT_EQ(MdiGetActive(client), doc);

    childCommandTarget = doc;
    // The frame has no use of its own for command 1234, so it must pass the command to the active
    // document, and do so exactly once.
    SendMessageW(frame, WM_COMMAND, MAKEWPARAM(1234, 0), 0);
    EXPECT_EQ(childCommands, 1u);
    // IDCANCEL from a control notification (code not 0) is not a close request.
    SendMessageW(frame, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(IsWindow(frame));

    queryAnswer = 0;
    // The document refuses, so the frame must stay open with the document and the edit control
    // inside it intact.
    SendMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_TRUE(IsWindow(doc));
    EXPECT_TRUE(IsWindow(inner));

    queryAnswer = 1;
    // Once the document agrees, IDCANCEL with code 0 closes the frame.
    SendMessageW(frame, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
    EXPECT_FALSE(IsWindow(frame));
    MSG m;
    bool quit = false;
    // The queue is read to its end and the flag is kept once set, because WM_QUIT comes out only
    // after the other posted messages.
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
        quit = quit || m.message == WM_QUIT;
    EXPECT_TRUE(quit);
}

TEST(NarvoMisc, FontsIconsAndDpiAwareness) {
    CNarvo n;
    EXPECT_EQ(n.GetFaceName(), WindowsVersion() >= 6 ? L"Calibri" : L"Tahoma");
    n.SetFaceName(std::wstring(40, L'x'));
    EXPECT_EQ(n.GetFaceName().size(), 32u);
    n.SetDpi(96);
    HFONT f = n.MakeFont(L"Arial", 12, FW_BOLD, 1, 0, 0, DEFAULT_CHARSET, TRUE);
    LOGFONTW lf = {};
    GetObjectW(f, sizeof(lf), &lf);
    HDC dc = GetDC(nullptr);
    // A negative height asks for the character height without internal leading, converted from
    // points to pixels: 12 points at 96 pixels per inch give 12 * 96 / 72 = 16, so -16.
    EXPECT_EQ(lf.lfHeight, -MulDiv(12, GetDeviceCaps(dc, LOGPIXELSY), 72));
    ReleaseDC(nullptr, dc);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    DeleteObject(f);
    EXPECT_EQ(n.GetClassStyle(), 0u);  // no window yet
    HWND w = n.OpenWindow(nullptr, L"x", 0, 0, 50, 50, 0, 0, nullptr);
    EXPECT_EQ(n.GetClassStyle(), static_cast<DWORD>(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS));
    // The new value replaces the whole class style, so the two redraw bits set by OpenWindow are
    // gone afterwards.
    n.SetClassStyle(CS_DBLCLKS);
    EXPECT_EQ(n.GetClassStyle(), static_cast<DWORD>(CS_DBLCLKS));
    EXPECT_NE(n.GetDefaultFont(), nullptr);
    DestroyWindow(w);
    // The system's own answer, asked directly, before and after the program declares itself
    // aware (last in the program, so no other test runs changed by it).
    EXPECT_EQ(CNarvo::ProcessIsDpiAware(), IsProcessDPIAware());
    // This setting holds for the whole process and cannot be taken back, so tests that ran after
    // it would see different screen values.
    ASSERT_TRUE(SetProcessDPIAware());
    EXPECT_EQ(CNarvo::ProcessIsDpiAware(), TRUE);
}

}  // namespace
