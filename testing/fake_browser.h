// A web browser for the tests, made through SetProgIdCreator in place of "Shell.Explorer". It
// records the calls the programs make, and, like a real engine, its blank page is complete only
// after the thread's messages were dispatched: a page written straight after Navigate2 finds
// no document yet.
#pragma once

#include <windows.h>
#include <exdisp.h>

#include <string>
#include <vector>

// Navigate2 sets the state to loading and starts a timer, and Complete sets it to complete when
// that timer fires. get_ReadyState reports the state, while get_Document and ExecWB add what was
// asked to the same record that Navigate2 writes. All of it sits in the one instance, so
// everything that creates a browser shares one state and one list of calls. The timer has no
// window, so the page becomes complete only if the thread that called Navigate2 dispatches
// messages.
class FakeBrowser : public IWebBrowser2 {
public:
    // The one browser of the test program; Reset before each test.
    static FakeBrowser& Instance() {
        // A function-local static is built at first use and lives until the program ends, so no
        // reference count has to keep it alive.
        static FakeBrowser browser;
        return browser;
    }
    // The class name is ignored: each caller gets the same object, with a reference taken for it
    // as COM expects.
    static HRESULT Create(const std::wstring&, IDispatch** out) {
        *out = &Instance();
        Instance().AddRef();
        return S_OK;
    }
    void Reset() {
        // A timer left from the test before would otherwise fire in the next one and mark its page
        // complete too early.
        if (timer_)
            KillTimer(nullptr, timer_);
        timer_ = 0;
        calls.clear();
        state = READYSTATE_UNINITIALIZED;
    }

    // "navigate URL", "document" or "document before ready", "exec N"
    std::vector<std::wstring> calls;
    // Goes from uninitialized to loading in Navigate2 and to complete in Complete; Reset takes it
    // back to the start.
    READYSTATE state = READYSTATE_UNINITIALIZED;

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        // These interfaces form one line of inheritance ending in IWebBrowser2, so the same
        // pointer serves for each of them. A request for anything else gets a null pointer and
        // E_NOINTERFACE.
        bool mine = IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
                    IsEqualIID(iid, IID_IWebBrowser) || IsEqualIID(iid, IID_IWebBrowserApp) ||
                    IsEqualIID(iid, IID_IWebBrowser2);
        *out = mine ? this : nullptr;
        if (!mine)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    // The counts are constants because the object is static and is never deleted: Release never
    // reports zero, and an unbalanced count cannot be seen here.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP Navigate2(VARIANT* url, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override {
        // Only a BSTR variant gives its text, so "about:blank" is recorded as "navigate
        // about:blank". A null pointer or another variant type leaves nothing after "navigate ".
        calls.push_back(L"navigate " + std::wstring(url && url->vt == VT_BSTR ? url->bstrVal : L""));
        state = READYSTATE_LOADING;
        // A second navigation while the timer is pending starts no other one; the first timer then
        // completes both.
        if (!timer_)
            timer_ = SetTimer(nullptr, 0, 10, Complete);
        return S_OK;
    }
    STDMETHODIMP get_ReadyState(READYSTATE* out) override {
        *out = state;
        return S_OK;
    }
    // No document object of its own: the order of the calls is what the tests look at.
    STDMETHODIMP get_Document(IDispatch** out) override {
        // The state is judged at the moment of the call, so the record shows whether the caller
        // waited. Before any navigation the state is uninitialized, which also counts as before
        // ready. The caller gets S_OK with a null document.
        calls.push_back(state == READYSTATE_COMPLETE ? L"document" : L"document before ready");
        *out = nullptr;
        return S_OK;
    }
    STDMETHODIMP ExecWB(OLECMDID command, OLECMDEXECOPT, VARIANT*, VARIANT*) override {
        // The command is written as its decimal number, so OLECMDID_PRINT gives "exec 6". The
        // option and the arguments are not recorded.
        calls.push_back(L"exec " + std::to_wstring(static_cast<int>(command)));
        return S_OK;
    }

// Every pure virtual method of IWebBrowser2 needs a body, or the class would stay abstract and
// Instance could not build it. The methods made here leave their out parameters untouched and add
// nothing to the calls, the older Navigate included.
#define VIRN_FAKE_BROWSER_UNUSED(name, ...) \
    STDMETHODIMP name(__VA_ARGS__) override { return E_NOTIMPL; }
    VIRN_FAKE_BROWSER_UNUSED(GetTypeInfoCount, UINT*)
    VIRN_FAKE_BROWSER_UNUSED(GetTypeInfo, UINT, LCID, ITypeInfo**)
    VIRN_FAKE_BROWSER_UNUSED(GetIDsOfNames, REFIID, LPOLESTR*, UINT, LCID, DISPID*)
    VIRN_FAKE_BROWSER_UNUSED(Invoke, DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
    VIRN_FAKE_BROWSER_UNUSED(GoBack)
    VIRN_FAKE_BROWSER_UNUSED(GoForward)
    VIRN_FAKE_BROWSER_UNUSED(GoHome)
    VIRN_FAKE_BROWSER_UNUSED(GoSearch)
    VIRN_FAKE_BROWSER_UNUSED(Navigate, BSTR, VARIANT*, VARIANT*, VARIANT*, VARIANT*)
    VIRN_FAKE_BROWSER_UNUSED(Refresh)
    VIRN_FAKE_BROWSER_UNUSED(Refresh2, VARIANT*)
    VIRN_FAKE_BROWSER_UNUSED(Stop)
    VIRN_FAKE_BROWSER_UNUSED(get_Application, IDispatch**)
    VIRN_FAKE_BROWSER_UNUSED(get_Parent, IDispatch**)
    VIRN_FAKE_BROWSER_UNUSED(get_Container, IDispatch**)
    VIRN_FAKE_BROWSER_UNUSED(get_TopLevelContainer, VARIANT_BOOL*)
    VIRN_FAKE_BROWSER_UNUSED(get_Type, BSTR*)
    VIRN_FAKE_BROWSER_UNUSED(get_Left, LONG*)
    VIRN_FAKE_BROWSER_UNUSED(put_Left, LONG)
    VIRN_FAKE_BROWSER_UNUSED(get_Top, LONG*)
    VIRN_FAKE_BROWSER_UNUSED(put_Top, LONG)
    VIRN_FAKE_BROWSER_UNUSED(get_Width, LONG*)
    VIRN_FAKE_BROWSER_UNUSED(put_Width, LONG)
    VIRN_FAKE_BROWSER_UNUSED(get_Height, LONG*)
    VIRN_FAKE_BROWSER_UNUSED(put_Height, LONG)
    VIRN_FAKE_BROWSER_UNUSED(get_LocationName, BSTR*)
    VIRN_FAKE_BROWSER_UNUSED(get_LocationURL, BSTR*)
    VIRN_FAKE_BROWSER_UNUSED(get_Busy, VARIANT_BOOL*)
    VIRN_FAKE_BROWSER_UNUSED(Quit)
    VIRN_FAKE_BROWSER_UNUSED(ClientToWindow, int*, int*)
    VIRN_FAKE_BROWSER_UNUSED(PutProperty, BSTR, VARIANT)
    VIRN_FAKE_BROWSER_UNUSED(GetProperty, BSTR, VARIANT*)
    VIRN_FAKE_BROWSER_UNUSED(get_Name, BSTR*)
    VIRN_FAKE_BROWSER_UNUSED(get_HWND, SHANDLE_PTR*)
    VIRN_FAKE_BROWSER_UNUSED(get_FullName, BSTR*)
    VIRN_FAKE_BROWSER_UNUSED(get_Path, BSTR*)
    VIRN_FAKE_BROWSER_UNUSED(get_Visible, VARIANT_BOOL*)
    VIRN_FAKE_BROWSER_UNUSED(put_Visible, VARIANT_BOOL)
    VIRN_FAKE_BROWSER_UNUSED(get_StatusBar, VARIANT_BOOL*)
    VIRN_FAKE_BROWSER_UNUSED(put_StatusBar, VARIANT_BOOL)
    VIRN_FAKE_BROWSER_UNUSED(get_StatusText, BSTR*)
    VIRN_FAKE_BROWSER_UNUSED(put_StatusText, BSTR)
    VIRN_FAKE_BROWSER_UNUSED(get_ToolBar, int*)
    VIRN_FAKE_BROWSER_UNUSED(put_ToolBar, int)
    VIRN_FAKE_BROWSER_UNUSED(get_MenuBar, VARIANT_BOOL*)
    VIRN_FAKE_BROWSER_UNUSED(put_MenuBar, VARIANT_BOOL)
    VIRN_FAKE_BROWSER_UNUSED(get_FullScreen, VARIANT_BOOL*)
    VIRN_FAKE_BROWSER_UNUSED(put_FullScreen, VARIANT_BOOL)
    VIRN_FAKE_BROWSER_UNUSED(QueryStatusWB, OLECMDID, OLECMDF*)
    VIRN_FAKE_BROWSER_UNUSED(ShowBrowserBar, VARIANT*, VARIANT*, VARIANT*)
    VIRN_FAKE_BROWSER_UNUSED(get_Offline, VARIANT_BOOL*)
    VIRN_FAKE_BROWSER_UNUSED(put_Offline, VARIANT_BOOL)
    VIRN_FAKE_BROWSER_UNUSED(get_Silent, VARIANT_BOOL*)
    VIRN_FAKE_BROWSER_UNUSED(put_Silent, VARIANT_BOOL)
    VIRN_FAKE_BROWSER_UNUSED(get_RegisterAsBrowser, VARIANT_BOOL*)
    VIRN_FAKE_BROWSER_UNUSED(put_RegisterAsBrowser, VARIANT_BOOL)
    VIRN_FAKE_BROWSER_UNUSED(get_RegisterAsDropTarget, VARIANT_BOOL*)
    VIRN_FAKE_BROWSER_UNUSED(put_RegisterAsDropTarget, VARIANT_BOOL)
    VIRN_FAKE_BROWSER_UNUSED(get_TheaterMode, VARIANT_BOOL*)
    VIRN_FAKE_BROWSER_UNUSED(put_TheaterMode, VARIANT_BOOL)
    VIRN_FAKE_BROWSER_UNUSED(get_AddressBar, VARIANT_BOOL*)
    VIRN_FAKE_BROWSER_UNUSED(put_AddressBar, VARIANT_BOOL)
    VIRN_FAKE_BROWSER_UNUSED(get_Resizable, VARIANT_BOOL*)
    VIRN_FAKE_BROWSER_UNUSED(put_Resizable, VARIANT_BOOL)
#undef VIRN_FAKE_BROWSER_UNUSED

private:
    // Private, so that Instance is the only place that makes one.
    FakeBrowser() = default;
    // A timer callback gets no object pointer, so it reaches the browser through Instance.
    static void CALLBACK Complete(HWND, UINT, UINT_PTR timer, DWORD) {
        // Windows timers repeat until killed; without this the callback would run again every
        // period.
        KillTimer(nullptr, timer);
        Instance().timer_ = 0;
        Instance().state = READYSTATE_COMPLETE;
    }

    // Zero means that no timer is pending; SetTimer gives a nonzero id when it succeeds.
    UINT_PTR timer_ = 0;
};
