// CNarvo: one object per top-level window or dialog that the programs lay out themselves.
// It registers a numbered window class, scales geometry for the screen's DPI, keeps a default
// font and an accelerator table, makes child controls and runs a message loop.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

// Ties one window handle to the scale factors, default font, module and accelerator table that its
// methods share. The control makers are const: they read that state, create a child through
// MakeChild and return a plain HWND that this object does not record. Their numbers are design
// units multiplied by the scale factors, unless noScale is TRUE and they count as pixels. The free
// functions after the class are window-class registration, lookup and window procedures for frame
// and MDI windows.
struct IDispatch;

// Style and extended style value that asks a maker for its default.
constexpr DWORD kDefaultStyle = static_cast<DWORD>(-1);

class CNarvo {
public:
    CNarvo() noexcept;
    ~CNarvo();
    // A copy would hold the same raw window, font and accelerator handles as the original, so
    // copying is ruled out.
    CNarvo(const CNarvo&) = delete;
    CNarvo& operator=(const CNarvo&) = delete;

    HWND OpenWindow(HWND parent, const std::wstring& caption, int x, int y, int width, int height,
                    DWORD style, DWORD exStyle, WNDPROC proc, BOOL noScale = FALSE);
    int ClientAreaWidth(BOOL noScale = FALSE) const;
    int ClientAreaHeight(BOOL noScale = FALSE) const;
    void CenterOn(HWND window, HWND reference) const;
    void ResizeClientArea(int width, int height) const;
    BOOL MoveScaled(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags,
                    BOOL noScale = FALSE) const;
    WPARAM RunMessageLoop(int showCommand = 0);
    HWND GetHandle() const noexcept { return window_; }
    void SetHandle(HWND window) noexcept;
    std::wstring GetFaceName() const { return faceName_; }
    void SetFaceName(const std::wstring& face);
    int GetPointSize() const noexcept { return pointSize_; }
    // Only stores the number: defaultFont_ is not rebuilt here, so GetDefaultFont still returns
    // the font made earlier.
    void SetPointSize(int points) noexcept { pointSize_ = points; }
    HFONT MakeFont(const std::wstring& face, int points, int weight, BYTE italic, BYTE underline,
                   BYTE strikeOut, BYTE charset, BOOL noScale = FALSE) const;
    void SetLargeIcon(HICON icon) const;
    void SetSmallIcon(HICON icon) const;
    DWORD GetClassStyle() const;
    void SetClassStyle(DWORD style) const;
    // Static because the answer belongs to the process, so it can be asked before any window
    // object exists.
    static BOOL ProcessIsDpiAware();
    float GetDpi() const noexcept { return static_cast<float>(dpi_); }
    void SetDpi(float dpi);
    float GetScaleX() const noexcept { return scaleX_; }
    // Changes the factor alone and leaves dpi_ as it was. The two are tested separately: with a
    // factor of 1.5 but dpi_ still 96, MakeToolbar does not enlarge its buttons, because it looks
    // at the DPI first.
    void SetScaleX(float factor) noexcept { scaleX_ = factor; }
    float GetScaleY() const noexcept { return scaleY_; }
    // Used for vertical positions and heights; the page zoom in MakeBrowser follows the horizontal
    // factor only.
    void SetScaleY(float factor) noexcept { scaleY_ = factor; }

    // createParam reaches the new window as lpCreateParams in WM_CREATE. The ordinary control
    // makers pass null; MakeBrowser uses it to carry a number rather than a pointer, so the
    // receiving class must know which of the two it gets.
    HWND MakeChild(const std::wstring& className, HWND parent, int id, const std::wstring& text,
                   int x, int y, int width, int height, DWORD style, DWORD exStyle,
                   void* createParam, WNDPROC subclass, BOOL noScale = FALSE) const;

    // Control makers (narvo_makers.cpp): parent or null (= the object's window), control id, text,
    // geometry, style and extended style (0 or -1 = the maker's default), subclass or null.
    HWND MakeButton(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                    DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale = FALSE) const;
    HWND MakeLabel(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                   DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale = FALSE) const;
    HWND MakeEdit(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                  DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale = FALSE) const;
    HWND MakeGroupBox(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                      DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale = FALSE) const;
    // The text does double duty: it is the window text and also names the icon resource, either by
    // name or as "#" and a number.
    HWND MakeIconButton(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                        DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale = FALSE) const;
    HWND MakeCheckBox(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                      DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale = FALSE) const;
    HWND MakeRadioButton(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                         DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale = FALSE) const;
    HWND MakeComboBox(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                      DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale = FALSE) const;
    HWND MakeListBox(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                     DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale = FALSE) const;
    HWND MakeUpDown(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                    DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale = FALSE) const;
    HWND MakeToolbar(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                     DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale = FALSE) const;
    HWND MakeStatusBar(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                       DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale = FALSE) const;
    HWND MakeTabControl(HWND parent, int id, const std::wstring& text, int x, int y, int width, int height,
                        DWORD style, DWORD exStyle, WNDPROC subclass, BOOL noScale = FALSE) const;
    LRESULT SetStatusParts(HWND statusBar, std::string_view widths, BOOL noScale = FALSE) const;

    // Not const, unlike the control makers above, and it takes no parent argument.
    HWND MakeMdiClient(int id, int x, int y, int width, int height, DWORD style, DWORD exStyle,
                       HMENU windowMenu, WNDPROC documentProc, BOOL noScale = FALSE);
    HWND GetMdiClient() const noexcept { return mdiClient_; }
    // A container hosting the web browser (narvo_browser.cpp). text: "" loads nothing, "MSHTML:"
    // and a page writes the page, anything else is navigated to.
    HWND MakeBrowser(HWND parent, int id, const std::wstring& text, IDispatch* eventHandler, int x, int y,
                     int width, int height, DWORD style, DWORD exStyle, LONG downloadControl,
                     BOOL noScale = FALSE) const;

    HACCEL GetAccelTable() const noexcept { return accelTable_; }
    void SetAccelTable(HACCEL table);
    void AddAccelEntry(BYTE flags, int key, WORD command);
    // Overload choice depends on the quotes: 'F' is a char, promotes to int and picks the version
    // above, while "F" converts to std::string and picks this one.
    void AddAccelEntry(BYTE flags, const std::string& key, WORD command);
    HACCEL BuildAccelTable();

    // The module whose resources MakeIconButton searches for its icons.
    HINSTANCE GetModule() const noexcept { return module_; }
    // The makers send this handle with WM_SETFONT, which does not pass ownership to the control.
    // The font must therefore outlive the controls that were given it.
    HFONT GetDefaultFont() const noexcept { return defaultFont_; }
    std::wstring GetClassNameText() const { return className_; }
    // Meant for x positions and widths, as ScaleY is for y positions and heights. PlaceAgain in
    // the makers relies on both giving the same result as the scaling done at creation, or a
    // control would shift when placed a second time.
    int ScaleX(int value) const;
    int ScaleY(int value) const;

private:
    HWND window_ = nullptr;
    HINSTANCE module_ = nullptr;
    HFONT defaultFont_ = nullptr;
    HACCEL accelTable_ = nullptr;
    // 96 is the Windows baseline, which matches the factors of 1.0 below.
    int dpi_ = 96;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    ATOM classAtom_ = 0;
    // A percentage, where 100 means no zoom. MakeBrowser multiplies it by scaleX_ and treats 0 as
    // 100.
    int zoom_ = 100;
    int pointSize_ = 9;
    std::vector<ACCEL> pendingAccel_;
    std::wstring className_;
    std::wstring faceName_;
    HWND mdiClient_ = nullptr;
};

// For a subclass given to a maker: the control's own window procedure, which it replaced. The
// maker keeps it in the control's GWLP_USERDATA, which such a control leaves to it.
LRESULT CallReplacedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Prefix of the numbered framework window classes; the first is "QorWindowClass:0".
extern const wchar_t kNumberedClassPrefix[];
// Class of the MDI document windows.
extern const wchar_t kMdiChildClassName[];

ATOM RegisterNumberedWindowClass(HINSTANCE module, WNDPROC proc);
ATOM RegisterMdiChildClass(HINSTANCE module, WNDPROC proc);
CNarvo* WindowObjectOfRoot(HWND window);
HWND MdiClientOfFrame(HWND frame);
LRESULT CALLBACK DefaultFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Has the signature EnumChildWindows expects of its callback, where returning TRUE continues the
// enumeration and FALSE ends it.
BOOL CALLBACK CloseMdiChildProc(HWND child, LPARAM value);
LRESULT CALLBACK DefaultMdiChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
