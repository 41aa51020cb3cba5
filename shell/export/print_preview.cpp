// The print pop-up: a framework window with the browser above three buttons. The browser gets
// the page written into its blank document; without a browser or a document the window still
// opens, and the buttons do nothing.
#include "shell/export/print_preview.h"

#include "app/language.h"
#include "framework/browser_calls.h"
#include "framework/modal_window.h"
#include "framework/narvo.h"
#include "framework/ole_container.h"
#include "framework/text_convert.h"
#include "shell/export/ansi_code_page.h"
#include "shell/export/print_page_text.h"

namespace {

std::wstring PageText(const std::string& page) {
    return DeclaresUtf8(page) ? Utf8ToWide(page) : CodePageToWide(page, SystemAnsiCodePage());
}

// The page goes into the blank document once the browser has made it; the user may have closed
// the pop-up meanwhile.
void ShowPage(HWND container, const std::string& page) {
    IWebBrowser2* browser = BrowserOfContainer(container);
    if (!browser)
        return;
    NavigateBrowser(browser, L"about:blank");
    WaitForBrowserReady(browser, kBlankPageTimeoutMs);
    if (IsWindow(container))
        WriteBrowserPage(browser, PageText(page));
    browser->Release();
}

void RunBrowserCommand(HWND window, OLECMDID command) {
    IWebBrowser2* browser = BrowserOfContainer(GetDlgItem(window, kPreviewBrowserId));
    if (!browser)
        return;
    ExecBrowserCommand(browser, command, OLECMDEXECOPT_PROMPTUSER, nullptr);
    browser->Release();
}

}  // namespace

void ShowHtmlPrintPreview(HWND owner, const std::string& page) {
    // OLE has to be ready on this thread before MakeBrowser can create the browser control.
    InitializeOleOnce();
    CNarvo popup;
    if (!popup.OpenWindow(owner, UiTextWide(304), CW_USEDEFAULT, CW_USEDEFAULT, 700, 440,
                          WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, WS_EX_WINDOWEDGE, HtmlPrintPreviewProc))
        return;
    popup.ResizeClientArea(700, 440);
    // Centring comes after the resize, because the final size decides where the top left corner
    // goes.
    popup.CenterOn(popup.GetHandle(), owner);
    int width = popup.ClientAreaWidth(FALSE);
    int height = popup.ClientAreaHeight(FALSE);
    // The browser leaves a strip of 40 pixels for the buttons: in a client area 440 high it ends
    // at 400, and the buttons run from 410 to 433.
    HWND browser = popup.MakeBrowser(nullptr, kPreviewBrowserId, L"", nullptr, 0, 0, width, height - 40,
                                     kDefaultStyle, kDefaultStyle, 0);
    struct Button {
        int id;
        int text;
        // Distance from the right edge of the client area to the button's left edge. At a width of
        // 700 the buttons start at 420, 515 and 610; each is 75 wide, which leaves gaps of 20.
        int fromRight;
    };
    const Button buttons[] = {{kPreviewPrintId, 305, 280}, {kPreviewPreviewId, 306, 185}, {IDCANCEL, 158, 90}};
    for (const Button& b : buttons)
        popup.MakeButton(nullptr, b.id, UiTextWide(b.text), width - b.fromRight, height - 30, 75, 23, kDefaultStyle,
                         kDefaultStyle, nullptr);
    if (browser)
        ShowPage(browser, page);
    popup.RunMessageLoop(SW_SHOW);
}

LRESULT CALLBACK HtmlPrintPreviewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The modal handling sees each message first. Close (IDCANCEL) has no case below, so it
    // depends on this call.
    if (HandleModalMessage(window, message, wParam, result))
        return result;
    // A high word of 0 is BN_CLICKED; other notifications from the buttons go to the default
    // procedure.
    if (message == WM_COMMAND && HIWORD(wParam) == 0 &&
        (LOWORD(wParam) == kPreviewPrintId || LOWORD(wParam) == kPreviewPreviewId)) {
        RunBrowserCommand(window, LOWORD(wParam) == kPreviewPrintId ? OLECMDID_PRINT : OLECMDID_PRINTPREVIEW);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
