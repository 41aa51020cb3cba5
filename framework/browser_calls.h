// The few calls the programs make on the hosted web browser (IWebBrowser2) and its document.
#pragma once

#include <windows.h>
#include <exdisp.h>

#include <string>

// The browser object of a container; null when the container holds none.
IWebBrowser2* BrowserOfContainer(HWND container);
HRESULT NavigateBrowser(IWebBrowser2* browser, const std::wstring& url);
// Writes page into the browser's document and closes it; S_FALSE when there is no document.
HRESULT WriteBrowserPage(IWebBrowser2* browser, const std::wstring& page);
HRESULT ExecBrowserCommand(IWebBrowser2* browser, OLECMDID command, OLECMDEXECOPT option, VARIANT* in);
// Waits, dispatching messages, until the browser's page is complete or timeoutMs ran out.
bool WaitForBrowserReady(IWebBrowser2* browser, DWORD timeoutMs);
// How long a page written into the blank document waits for it: a real engine makes it some time
// after Navigate2, and a browser with no HTML engine never does, which must not hang the caller.
constexpr DWORD kBlankPageTimeoutMs = 3000;
