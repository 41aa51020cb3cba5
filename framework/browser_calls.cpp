// Browser calls shared by the browser maker and the print preview; optional arguments are passed
// as missing (VT_ERROR with DISP_E_PARAMNOTFOUND).
#include "framework/browser_calls.h"

#include "framework/ole_container.h"
#include "framework/win32_helpers.h"

#include <mshtml.h>

namespace {

// Gets the IWebBrowser2 out of a container window and drives it: navigate, write a page into its
// document, run a command, wait until it is complete. Callers pass the same browser pointer from
// call to call and own the reference that BrowserOfContainer gave them. Optional arguments are
// filled with the variant made here.
VARIANT Missing() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ERROR;
    v.scode = DISP_E_PARAMNOTFOUND;
    return v;
}

}  // namespace

IWebBrowser2* BrowserOfContainer(HWND container) {
    IDispatch* control = GetHostedControl(container);
    if (!control)
        return nullptr;
    IWebBrowser2* browser = nullptr;
    if (FAILED(control->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&browser))))
        browser = nullptr;
    // The browser pointer has its own reference from QueryInterface, so this one can go.
    control->Release();
    return browser;
}

HRESULT NavigateBrowser(IWebBrowser2* browser, const std::wstring& url) {
    if (!browser)
        return E_POINTER;
    VARIANT target;
    VariantInit(&target);
    target.vt = VT_BSTR;
    target.bstrVal = SysAllocString(url.c_str());
    VARIANT flags = Missing(), frame = Missing(), post = Missing(), headers = Missing();
    HRESULT hr = browser->Navigate2(&target, &flags, &frame, &post, &headers);
    // Frees the string allocated above, whether or not the navigation succeeded.
    VariantClear(&target);
    return hr;
}

HRESULT WriteBrowserPage(IWebBrowser2* browser, const std::wstring& page) {
    if (!browser)
        return E_POINTER;
    IDispatch* documentObject = nullptr;
    if (FAILED(browser->get_Document(&documentObject)) || !documentObject)
        return S_FALSE;
    IHTMLDocument2* document = nullptr;
    HRESULT hr = documentObject->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(&document));
    documentObject->Release();
    if (FAILED(hr) || !document)
        return S_FALSE;
    hr = WriteHtmlToDocument(document, page);
    // Ends the document's output even when the write failed; hr keeps the result of the write.
    document->close();
    document->Release();
    return hr;
}

HRESULT ExecBrowserCommand(IWebBrowser2* browser, OLECMDID command, OLECMDEXECOPT option, VARIANT* in) {
    if (!browser)
        return E_POINTER;
    VARIANT missingIn = Missing(), missingOut = Missing();
    return browser->ExecWB(command, option, in ? in : &missingIn, &missingOut);
}

bool WaitForBrowserReady(IWebBrowser2* browser, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    for (;;) {
        // Messages go first, since the browser needs them to make progress while this thread
        // waits. Even a timeout of 0 gets one look at the state.
        PumpMessages();
        READYSTATE state = READYSTATE_UNINITIALIZED;
        if (SUCCEEDED(browser->get_ReadyState(&state)) && state == READYSTATE_COMPLETE)
            return true;
        // The unsigned difference stays right when the tick count wraps to 0.
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(10);
    }
}
