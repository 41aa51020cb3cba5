// CNarvo: window-level operations, numbered class registration, message loop, accelerators and
// the default window procedures of the framework's classes.
#include "framework/narvo.h"

#include "framework/message_loop.h"
#include "framework/ole_container.h"
#include "framework/rounding.h"
#include "framework/win32_helpers.h"

#include <commctrl.h>

#include <algorithm>

// Runs a top-level window from creation to the end of its message loop. OpenWindow registers a
// separate class for the window and stores the object's address in that class's extra memory,
// where WindowObjectOfRoot finds it again from a window handle; MakeMdiClient stores the MDI
// client there for DefaultFrameProc. Sizes are multiplied by the factors from SetDpi unless
// noScale is set. MakeMdiClient and RunMessageLoop need a window first and otherwise return at
// once. The class counter and the atom list are shared by all objects of the process.
const wchar_t kNumberedClassPrefix[] = L"QorWindowClass:";
const wchar_t kMdiChildClassName[] = L"QorFrameClass";

namespace {

constexpr DWORD kDefaultWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr DWORD kDefaultWindowExStyle = WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE;
constexpr DWORD kDefaultChildStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kDefaultMdiClientStyle = WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL;
constexpr int kObjectCell = 0;
constexpr int kMdiClientCell = sizeof(LONG);

// Suffix of the next class name, from 0; it is never lowered, so a name is not used twice in one
// run.
int classCounter = 0;
ATOM mdiChildAtom = 0;
std::vector<ATOM> numberedAtoms;  // classes this process registered, so only their cells are trusted

bool IsDefaultStyle(DWORD style) { return style == 0 || style == kDefaultStyle; }

int ScreenCaps(int index) {
    HDC dc = GetDC(nullptr);
    int value = GetDeviceCaps(dc, index);
    ReleaseDC(nullptr, dc);
    return value;
}

bool IsNumberedClassWindow(HWND window) {
    if (!window)
        return false;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    // The cells hold addresses that mean something only in this process, so another process's
    // window is turned down before its atom is compared.
    if (pid != GetCurrentProcessId())
        return false;
    ATOM atom = static_cast<ATOM>(GetClassWord(window, GCW_ATOM));
    return std::find(numberedAtoms.begin(), numberedAtoms.end(), atom) != numberedAtoms.end();
}

}  // namespace

CNarvo::CNarvo() noexcept : module_(GetModuleHandleW(nullptr)) {
    SetDpi(-1.0f);
    zoom_ = 100;
    if (WindowsVersion() >= 6.0) {
        faceName_ = L"Calibri";
        pointSize_ = 9;
    } else {
        faceName_ = L"Tahoma";
        pointSize_ = 8;
    }
    INITCOMMONCONTROLSEX icc = {sizeof(icc), 0x7FFF};
    InitCommonControlsEx(&icc);
    RegisterContainerClass();
}

// Releases the font, the accelerator table and the class, but does not destroy the window.
CNarvo::~CNarvo() {
    if (defaultFont_)
        DeleteObject(defaultFont_);
    if (accelTable_)
        DestroyAcceleratorTable(accelTable_);
    // Later lookups then find null instead of a dead object. The comparison keeps the class memory
    // of a window taken over by SetHandle from being written.
    if (window_ && IsWindow(window_) && WindowObjectOfRoot(window_) == this)
        SetClassLongPtrW(window_, kObjectCell, 0);
    if (classAtom_) {
        // Unregistering fails while a window of the class still exists; its atom then stays
        // listed.
        if (UnregisterClassW(MAKEINTATOM(classAtom_), module_))
            numberedAtoms.erase(std::remove(numberedAtoms.begin(), numberedAtoms.end(), classAtom_),
                                numberedAtoms.end());
    }
}

// CW_USEDEFAULT is a marker, not a coordinate; scaling would turn it into an ordinary number.
int CNarvo::ScaleX(int value) const { return value == CW_USEDEFAULT ? value : ScaleValue(value, scaleX_); }
int CNarvo::ScaleY(int value) const { return value == CW_USEDEFAULT ? value : ScaleValue(value, scaleY_); }

HWND CNarvo::OpenWindow(HWND parent, const std::wstring& caption, int x, int y, int width, int height,
                        DWORD style, DWORD exStyle, WNDPROC proc, BOOL noScale) {
    if (window_)
        return nullptr;
    // Width 0 leaves the size to Windows; the position follows only if x is 0 too, so an explicit
    // x is kept.
    if (width == 0) {
        width = CW_USEDEFAULT;
        if (x == 0)
            x = CW_USEDEFAULT;
    }
    ATOM atom = RegisterNumberedWindowClass(module_, proc);
    if (!atom)
        return nullptr;
    classAtom_ = atom;
    if (IsDefaultStyle(style))
        style = kDefaultWindowStyle;
    if (IsDefaultStyle(exStyle))
        exStyle = kDefaultWindowExStyle;
    if (defaultFont_)
        DeleteObject(defaultFont_);
    defaultFont_ = MakeFont(faceName_, pointSize_, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, FALSE);
    if (!noScale) {
        x = ScaleX(x);
        y = ScaleY(y);
        width = ScaleX(width);
        height = ScaleY(height);
    }
    // A WM_CREATE handler receives the address of this local pointer: it must dereference once
    // more to reach the object and must not keep the address after the call.
    CNarvo* self = this;
    HWND window = CreateWindowExW(exStyle, MAKEINTATOM(atom), caption.c_str(), style, x, y, width, height,
                                  parent, nullptr, module_, &self);
    if (!window)
        return nullptr;  // the class stays registered until the object goes
    window_ = window;
    // Set only after creation, so WindowObjectOfRoot does not find this object during WM_CREATE.
    SetClassLongPtrW(window, kObjectCell, reinterpret_cast<LONG_PTR>(this));
    className_ = GetWindowClassName(window);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(defaultFont_), FALSE);
    return window;
}

int CNarvo::ClientAreaWidth(BOOL noScale) const {
    RECT r = {};
    GetClientRect(window_, &r);
    int w = r.right - r.left;
    return noScale ? w : UnscaleValue(w, scaleX_);
}

int CNarvo::ClientAreaHeight(BOOL noScale) const {
    RECT r = {};
    GetClientRect(window_, &r);
    int h = r.bottom - r.top;
    return noScale ? h : UnscaleValue(h, scaleY_);
}

void CNarvo::CenterOn(HWND window, HWND reference) const {
    CenterOverParent(window ? window : window_, reference);
}

// Takes the wanted client size in unscaled units and works outwards: frame, caption and menu
// first, then the scroll bars.
void CNarvo::ResizeClientArea(int width, int height) const {
    RECT r = {0, 0, ScaleValue(width, scaleX_), ScaleValue(height, scaleY_)};
    DWORD style = static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE));
    DWORD exStyle = static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE));
    BOOL hasMenu = GetMenu(window_) != nullptr;
    AdjustWindowRectEx(&r, style, hasMenu, exStyle);
    if (hasMenu) {
        // A menu bar that wraps onto several lines is taller than AdjustWindowRectEx assumes.
        RECT probe = r;
        // The tall probe leaves room for all menu lines. WM_NCCALCSIZE moves its top to the real
        // client top: with r.top at -51 and a second menu line of 20, the real top part is 71
        // high, so probe.top becomes 20, the height still lacking.
        probe.bottom = 0x7FFF;
        SendMessageW(window_, WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&probe));
        r.bottom += probe.top;
    }
    // AdjustWindowRectEx does not count scroll bars, so their thickness is added here.
    if (style & WS_HSCROLL)
        r.bottom += GetSystemMetrics(SM_CYHSCROLL);
    if (style & WS_VSCROLL)
        r.right += GetSystemMetrics(SM_CXVSCROLL);
    SetWindowPos(window_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
}

BOOL CNarvo::MoveScaled(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags,
                        BOOL noScale) const {
    if (!noScale) {
        x = ScaleX(x);
        y = ScaleY(y);
        width = ScaleX(width);
        height = ScaleY(height);
    }
    return SetWindowPos(window, insertAfter, x, y, width, height, flags);
}

// The loop ends as the framework's loops do (message_loop.h): nested, when the window is gone.
WPARAM CNarvo::RunMessageLoop(int showCommand) {
    if (!window_)
        return 0;
    ShowWindow(window_, showCommand ? showCommand : SW_SHOW);
    UpdateWindow(window_);
    return RunWindowMessageLoop(window_, [this](MSG& msg) {
        return ForwardControlAccelerator(GetFocus(), &msg) ||
               (mdiClient_ && TranslateMDISysAccel(mdiClient_, &msg)) ||
               TranslateAcceleratorKey(window_, accelTable_, msg) ||
               IsDialogMessageW(window_, &msg);
    });
}

// Only the first handle is taken; from then on OpenWindow refuses to create a window.
void CNarvo::SetHandle(HWND window) noexcept {
    if (!window_)
        window_ = window;
}

void CNarvo::SetFaceName(const std::wstring& face) { faceName_ = face.substr(0, 32); }

HFONT CNarvo::MakeFont(const std::wstring& face, int points, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charset, BOOL noScale) const {
    int screenDpiY = ScreenCaps(LOGPIXELSY);
    // The fraction is dropped: 9 points at a dpi_ of 144 on a 96 DPI screen give 1296 / 96 = 13.
    // The height below is then -17; negative means character height, not cell height.
    if (!noScale && screenDpiY != 0)
        points = points * dpi_ / screenDpiY;
    LOGFONTW lf = {};
    lf.lfHeight = -MulDiv(points, screenDpiY, 72);
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charset;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH;
    // Cut to 31 characters, so the zeroed last element still ends the name.
    std::wstring name = face.substr(0, LF_FACESIZE - 1);
    std::copy(name.begin(), name.end(), lf.lfFaceName);
    return CreateFontIndirectW(&lf);
}

void CNarvo::SetLargeIcon(HICON icon) const {
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

void CNarvo::SetSmallIcon(HICON icon) const {
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

DWORD CNarvo::GetClassStyle() const {
    return window_ ? GetClassLongW(window_, GCL_STYLE) : 0;
}

// Changes the class, not just the window: harmless to others for a class made by OpenWindow, but
// felt by every window sharing the class of a handle given to SetHandle.
void CNarvo::SetClassStyle(DWORD style) const {
    if (window_)
        SetClassLongW(window_, GCL_STYLE, static_cast<LONG>(style));
}

BOOL CNarvo::ProcessIsDpiAware() {
    HMODULE user32 = LoadLibraryW(L"user32.dll");
    if (!user32)
        return 0;
    using Fn = BOOL(WINAPI*)();
    // Looked up at run time, so a system without the function gives 0 instead of failing to load
    // the program.
    auto fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(user32, "IsProcessDPIAware")));
    BOOL aware = fn ? fn() : 0;
    FreeLibrary(user32);
    return aware;
}

void CNarvo::SetDpi(float dpi) {
    double given = dpi;
    dpi_ = RoundHalfEven(given);
    // A negative value asks for the screen's own DPI. Otherwise the factor uses the unrounded
    // value, while dpi_ keeps the rounded one: 144 gives 1.5.
    if (dpi_ < 0) {
        dpi_ = ScreenCaps(LOGPIXELSX);
        given = dpi_;
    }
    scaleX_ = static_cast<float>(given / 96.0);
    scaleY_ = scaleX_;
}

HWND CNarvo::MakeChild(const std::wstring& className, HWND parent, int id, const std::wstring& text,
                       int x, int y, int width, int height, DWORD style, DWORD exStyle,
                       void* createParam, WNDPROC subclass, BOOL noScale) const {
    if (!parent)
        parent = window_;
    if (!noScale) {
        x = ScaleX(x);
        y = ScaleY(y);
        width = ScaleX(width);
        height = ScaleY(height);
    }
    style = (style == kDefaultStyle) ? kDefaultChildStyle : (style | WS_CHILD);
    if (exStyle == kDefaultStyle)
        exStyle = 0;
    HWND child = CreateWindowExW(exStyle, className.c_str(), text.c_str(), style, x, y, width, height, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), module_, createParam);
    if (child && subclass) {
        LONG_PTR old = SetWindowLongPtrW(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass));
        SetWindowLongPtrW(child, GWLP_USERDATA, old);
    }
    return child;
}

// Read at every message: the window's own data is read in the process, where a window property
// would cost Wine a call to its server each time.
LRESULT CallReplacedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto replaced = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return replaced ? CallWindowProcW(replaced, window, message, wParam, lParam)
                    : DefWindowProcW(window, message, wParam, lParam);
}

HWND CNarvo::MakeMdiClient(int id, int x, int y, int width, int height, DWORD style, DWORD exStyle,
                           HMENU windowMenu, WNDPROC documentProc, BOOL noScale) {
    if (!window_ || mdiClient_)
        return nullptr;
    if (width == 0) {
        width = CW_USEDEFAULT;
        if (x == 0)
            x = CW_USEDEFAULT;
    }
    if (!RegisterMdiChildClass(module_, documentProc))
        return nullptr;
    // Document windows get child ids from 13 upwards, so the frame's own commands must stay clear
    // of those.
    CLIENTCREATESTRUCT ccs = {windowMenu, 13};
    style = (IsDefaultStyle(style) ? kDefaultMdiClientStyle : style) | WS_CHILD;
    if (IsDefaultStyle(exStyle))
        exStyle = WS_EX_CLIENTEDGE;
    if (!noScale) {
        x = ScaleX(x);
        y = ScaleY(y);
        width = ScaleX(width);
        height = ScaleY(height);
    }
    HWND client = CreateWindowExW(exStyle, L"MDICLIENT", L"", style, x, y, width, height, window_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), module_, &ccs);
    if (!client)
        return nullptr;
    mdiClient_ = client;
    // Stored before WM_SIZE is sent, since DefaultFrameProc looks the client up here to pass it to
    // DefFrameProcW.
    SetClassLongPtrW(window_, kMdiClientCell, reinterpret_cast<LONG_PTR>(client));
    SendMessageW(window_, WM_SIZE, SIZE_RESTORED, 0);
    return client;
}

// The object takes over the table and destroys it on replacement or at its own end. Pending
// entries are dropped, so BuildAccelTable returns null until new ones are added.
void CNarvo::SetAccelTable(HACCEL table) {
    if (accelTable_ && accelTable_ != table)
        DestroyAcceleratorTable(accelTable_);
    accelTable_ = table;
    pendingAccel_.clear();
}

void CNarvo::AddAccelEntry(BYTE flags, int key, WORD command) {
    pendingAccel_.push_back(ACCEL{flags, static_cast<WORD>(key), command});
}

void CNarvo::AddAccelEntry(BYTE flags, const std::string& key, WORD command) {
    // Only the first byte counts. The unsigned cast keeps bytes above 127 positive: 0xE9 gives
    // 233, not -23.
    AddAccelEntry(flags, key.empty() ? 0 : static_cast<unsigned char>(key[0]), command);
}

// The entries stay after building, so adding more and building again gives a table with the old
// and the new ones.
HACCEL CNarvo::BuildAccelTable() {
    if (pendingAccel_.empty())
        return nullptr;
    if (accelTable_)
        DestroyAcceleratorTable(accelTable_);
    accelTable_ = CreateAcceleratorTableW(pendingAccel_.data(), static_cast<int>(pendingAccel_.size()));
    return accelTable_;
}

ATOM RegisterNumberedWindowClass(HINSTANCE module, WNDPROC proc) {
    std::wstring name = kNumberedClassPrefix + std::to_wstring(classCounter);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = proc ? proc : DefaultFrameProc;
    wc.cbClsExtra = 8;
    wc.cbWndExtra = 4;
    wc.hInstance = module;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour used as a class brush must be passed as its index plus 1.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name.c_str();
    ATOM atom = RegisterClassExW(&wc);
    if (atom) {
        ++classCounter;
        numberedAtoms.push_back(atom);
    }
    return atom;
}

ATOM RegisterMdiChildClass(HINSTANCE module, WNDPROC proc) {
    // The first registration decides the procedure for all document windows of the process; a
    // different proc passed later is ignored.
    if (mdiChildAtom)
        return mdiChildAtom;
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc ? proc : DefaultMdiChildProc;
    wc.hInstance = module;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = kMdiChildClassName;
    mdiChildAtom = RegisterClassExW(&wc);
    return mdiChildAtom;
}

CNarvo* WindowObjectOfRoot(HWND window) {
    if (!window)
        return nullptr;
    // Climbs parents and owners, so a control or an owned dialog also leads to the main window's
    // object.
    HWND root = GetAncestor(window, GA_ROOTOWNER);
    if (!IsNumberedClassWindow(root))
        return nullptr;
    return reinterpret_cast<CNarvo*>(GetClassLongPtrW(root, kObjectCell));
}

// Unlike WindowObjectOfRoot this does not climb: the handle must be the frame itself.
HWND MdiClientOfFrame(HWND frame) {
    if (!IsNumberedClassWindow(frame))
        return nullptr;
    return reinterpret_cast<HWND>(GetClassLongPtrW(frame, kMdiClientCell));
}

static void ForwardToActiveChild(HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!client)
        return;
    HWND active = MdiGetActive(client);
    if (active && IsWindow(active))
        SendMessageW(active, message, wParam, lParam);
}

LRESULT CALLBACK DefaultFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND client = MdiClientOfFrame(window);
    switch (message) {
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of wParam internally, so they are masked off before
        // comparing.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            SendMessageW(window, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    case WM_COMMAND:
        // IsDialogMessageW turns Escape into this command, so Escape closes the window.
        if (LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == 0) {
            SendMessageW(window, WM_CLOSE, 0, 0);
            return 0;
        }
        // The active document sees the command first; DefFrameProcW still gets it afterwards, as
        // it handles the window-list commands.
        ForwardToActiveChild(client, message, wParam, lParam);
        break;
    case WM_NOTIFY:
        ForwardToActiveChild(client, message, wParam, lParam);
        break;
    case WM_CLOSE:
    case WM_QUERYENDSESSION:
        if (client) {
            EnumChildWindows(client, CloseMdiChildProc, reinterpret_cast<LPARAM>(client));
            // A document that is left has refused to close. Returning 0 keeps the frame open and,
            // for WM_QUERYENDSESSION, objects to the end of the session.
            if (GetWindow(client, GW_CHILD))
                return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return client ? DefFrameProcW(window, client, message, wParam, lParam)
                  : DefWindowProcW(window, message, wParam, lParam);
}

// The enumeration value is the MDI client: only its direct children are document windows; the
// controls inside them, and owned windows, are skipped.
BOOL CALLBACK CloseMdiChildProc(HWND child, LPARAM value) {
    HWND client = GetParent(child);
    if (!client || client != reinterpret_cast<HWND>(value) || GetWindow(child, GW_OWNER))
        return TRUE;
    SendMessageW(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(child), 0);
    // The document decides: 0 keeps it open. Destruction goes through the client, which keeps
    // track of its document windows.
    if (SendMessageW(child, WM_QUERYENDSESSION, 0, 0))
        SendMessageW(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
    // The enumeration goes on after a refusal, so the remaining documents are asked as well.
    return TRUE;
}

LRESULT CALLBACK DefaultMdiChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // An activated document passes the focus to its first tab-stop control; without one it keeps
    // the focus itself.
    if (message == WM_SETFOCUS) {
        HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
        if (first)
            SetFocus(first);
    }
    return DefMDIChildProcW(window, message, wParam, lParam);
}
