// MakeBrowser: the web browser in a container window, zoomed to the screen's DPI and given its
// first page.
#include "framework/narvo.h"

#include "framework/browser_calls.h"
#include "framework/ole_container.h"
#include "framework/rounding.h"

#include <cwctype>

namespace {

constexpr DWORD kDefaultBrowserStyle = WS_VISIBLE | WS_TABSTOP;

// Case does not matter, so "mshtml:<p>" matches too; the bare prefix gives an empty page.
bool IsInlinePage(const std::wstring& text) {
    static const wchar_t kPrefix[] = L"MSHTML:";
    if (text.size() < 7)
        return false;
    for (size_t i = 0; i < 7; ++i)
        if (std::towupper(text[i]) != kPrefix[i])
            return false;
    return true;
}

}  // namespace

HWND CNarvo::MakeBrowser(HWND parent, int id, const std::wstring& text, IDispatch* eventHandler, int x, int y,
                         int width, int height, DWORD style, DWORD exStyle, LONG downloadControl,
                         BOOL noScale) const {
    style = (style == 0 || style == kDefaultStyle) ? kDefaultBrowserStyle : style;
    if (exStyle == kDefaultStyle)
        exStyle = 0;
    RegisterContainerClass();
    HWND container = MakeChild(kContainerClassName, parent, id, L"Shell.Explorer", x, y, width, height,
                               style | WS_CHILD, exStyle,
                               reinterpret_cast<void*>(static_cast<INT_PTR>(downloadControl)), nullptr, noScale);
    if (!container || text.empty())
        return container;
    IWebBrowser2* browser = BrowserOfContainer(container);
    if (!browser)
        return container;
    if (eventHandler)
        ConnectControlEvents(container, eventHandler, nullptr);
    NavigateBrowser(browser, L"about:blank");
    bool zoomed = zoom_ != 100 || scaleX_ != 1.0f;
    bool inlinePage = IsInlinePage(text);
    // The zoom and an inline page act on the blank document, which must exist first.
    if (zoomed || inlinePage)
        WaitForBrowserReady(browser, kBlankPageTimeoutMs);
    if (zoomed) {
        VARIANT percent;
        VariantInit(&percent);
        percent.vt = VT_I4;
        percent.lVal = RoundHalfEven((zoom_ ? zoom_ : 100) * static_cast<double>(scaleX_));
        ExecBrowserCommand(browser, static_cast<OLECMDID>(63),  // optical zoom
                            OLECMDEXECOPT_DODEFAULT, &percent);
    }
    if (inlinePage)
        WriteBrowserPage(browser, text.substr(7));
    else
        NavigateBrowser(browser, text);
    browser->Release();
    return container;
}
