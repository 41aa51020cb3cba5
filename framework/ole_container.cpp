// The container window: it makes the control its text names, activates it in place, keeps it
// sized to itself, UI-activates it on focus and tears it down when destroyed.
#include "framework/ole_container.h"

#include "framework/ole_site.h"

#include <ocidl.h>

// Hosts an OLE control inside an ordinary window. WM_CREATE allocates a ContainerSite, attaches it
// to the window, creates the control named by the window text and activates it; later messages
// look the site up and pass size and focus on through OLE interfaces. WM_DESTROY detaches the site
// before closing the control, so messages that arrive during teardown find none. The last two
// functions give callers the control itself or offer it a keystroke.
const wchar_t kContainerClassName[] = L"OC_WIN32";
const wchar_t kContainerProperty[] = L"{D787824E-AE0D-4EE7-833F-068E47917283}";

namespace {

// OLE extents are in units of 0.01 mm, not pixels: at 96 DPI, 96 pixels are one inch or 2540
// units.
SIZEL ClientHimetric(HWND window) {
    RECT r = {};
    GetClientRect(window, &r);
    SIZEL size = {};
    PixelsToHimetric(r.right - r.left, r.bottom - r.top, &size);
    return size;
}

// The control the window text names: from its DLL when the creation record says so.
IDispatch* MakeControl(ContainerSite* site, const std::wstring& text, const void* param) {
    IDispatch* control = nullptr;
    // param has two meanings. For a text containing "Shell.Explorer" it is a plain number and must
    // not be dereferenced; for other texts a non-null param points to a creation record. The
    // search is case-sensitive.
    if (param && text.find(L"Shell.Explorer") == std::wstring::npos) {
        const auto* record = static_cast<const ControlCreationRecord*>(param);
        IUnknown* object = CreateObjectFromDll(record->dllPath ? record->dllPath : L"", record->classId,
                                               record->interfaceId);
        if (object) {
            object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&control));
            // The control holds its own reference from QueryInterface; if that call failed,
            // control stays null and the creation fails.
            object->Release();
        }
        return control;
    }
    // A value of 0 arrives as null and leaves the site's initial downloadControl in place.
    if (param)
        site->downloadControl = static_cast<LONG>(reinterpret_cast<INT_PTR>(param));
    CreateNamedControl(text, &control);
    return control;
}

void ActivateControl(ContainerSite* site) {
    IOleObject* ole = site->oleObject;
    SiteQueryInterface(site, IID_IOleClientSite, reinterpret_cast<void**>(&site->clientSite));
    // Read first, because these flags decide whether the control is given its site before or after
    // InitNew. Some controls read ambient properties from the site while initializing and need it
    // early.
    ole->GetMiscStatus(DVASPECT_CONTENT, &site->miscStatus);
    if (site->miscStatus & OLEMISC_ALWAYSRUN)
        OleRun(site->control);
    if (site->miscStatus & OLEMISC_SETCLIENTSITEFIRST)
        ole->SetClientSite(site->clientSite);
    ole->SetHostNames(kContainerClassName, L"");
    IPersistStreamInit* persist = nullptr;
    if (SUCCEEDED(site->control->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&persist)))) {
        // There is no saved state to load, so the control is told to start from its defaults.
        persist->InitNew();
        persist->Release();
    }
    if (!(site->miscStatus & OLEMISC_SETCLIENTSITEFIRST))
        ole->SetClientSite(site->clientSite);
    SIZEL extent = ClientHimetric(site->window);
    // The size is set before the verb so that the control activates at the container's size.
    ole->SetExtent(DVASPECT_CONTENT, &extent);
    RECT r = SiteClientRect(site);
    ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site->clientSite, 0, site->window, &r);
}

LRESULT OnCreate(HWND window, const CREATESTRUCTW* create) {
    // Must come before any control is created.
    InitializeOleOnce();
    auto* site = new ContainerSite();
    SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(site));
    SetPropW(window, kContainerProperty, site);
    site->window = window;
    site->parent = create->hwndParent;
    site->module = create->hInstance;
    std::wstring text = create->lpszName ? create->lpszName : L"";
    site->control = MakeControl(site, text, create->lpCreateParams);
    if (!site->control) {
        // Returning -1 makes window creation fail and destroys the window. The site is detached
        // and released first, so OnDestroy finds nothing and does not release it again.
        RemovePropW(window, kContainerProperty);
        SetWindowLongPtrW(window, 0, 0);
        ReleaseSite(site);
        return -1;
    }
    CreateFontObject(L"Microsoft Sans Serif", 8 * 10000, 400, 0, FALSE, FALSE, FALSE, &site->ambientFont);
    // A control without IOleObject stays hosted but is not activated, and the window is still
    // created.
    if (FAILED(site->control->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&site->oleObject))))
        return 0;
    ActivateControl(site);
    return 0;
}

template <class T>
void Drop(T*& object) {
    if (object)
        object->Release();
    object = nullptr;
}

void OnDestroy(HWND window) {
    ContainerSite* site = SiteOfWindow(window);
    if (!site)
        return;
    if (site->eventSink && !DisconnectControlEvents(window))
        ReleaseEventSink(site);
    RemovePropW(window, kContainerProperty);
    SetWindowLongPtrW(window, 0, 0);
    if (site->inPlaceActive) {
        if (IOleInPlaceObject* object = SiteInPlaceObject(site))
            object->InPlaceDeactivate();
    }
    if (site->oleObject) {
        site->oleObject->Close(OLECLOSE_NOSAVE);
        site->oleObject->SetClientSite(nullptr);
    }
    site->window = nullptr;
    Drop(site->ambientFont);
    Drop(site->clientSite);
    Drop(site->activeObject);
    Drop(site->inPlaceObject);
    Drop(site->oleObject);
    Drop(site->control);
    ReleaseSite(site);  // the site objects the control still holds keep it alive
}

void OnSize(ContainerSite* site) {
    // WM_SIZE can arrive before the control is active; ActivateControl passes the size itself in
    // that case.
    if (!site->inPlaceActive || !site->oleObject)
        return;
    SIZEL extent = ClientHimetric(site->window);
    site->oleObject->SetExtent(DVASPECT_CONTENT, &extent);
    if (IOleInPlaceObject* object = SiteInPlaceObject(site)) {
        RECT r = SiteClientRect(site);
        // The same rectangle serves as position and clip, so the control fills the container.
        object->SetObjectRects(&r, &r);
    }
}

void OnSetFocus(ContainerSite* site) {
    if (!site->oleObject)
        return;
    // UI activation is what gives the control its keys; an in-place active control is not yet
    // UI active, so the focus activates it whenever it is not.
    if (!site->uiActive) {
        RECT r = SiteClientRect(site);
        site->oleObject->DoVerb(OLEIVERB_UIACTIVATE, nullptr, site->clientSite, 0, site->window, &r);
    }
    HWND controlWindow = nullptr;
    if (IOleInPlaceObject* object = SiteInPlaceObject(site))
        object->GetWindow(&controlWindow);
    // A control without a window of its own leaves the handle null, and the focus then stays on
    // the container.
    if (controlWindow && IsWindow(controlWindow))
        SetFocus(controlWindow);
}

}  // namespace

ATOM RegisterContainerClass() {
    // The static initializer runs once, so repeated calls are cheap; a failed registration is
    // remembered as 0 and not retried.
    static ATOM atom = [] {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.style = CS_GLOBALCLASS;
        wc.lpfnWndProc = ContainerWindowProc;
        // Room for the site pointer that OnCreate stores at index 0.
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kContainerClassName;
        return RegisterClassExW(&wc);
    }();
    return atom;
}

LRESULT CALLBACK ContainerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until OnCreate has attached the site and again after OnDestroy, hence the checks below.
    ContainerSite* site = SiteOfWindow(window);
    switch (message) {
    case WM_CREATE:
        return OnCreate(window, reinterpret_cast<const CREATESTRUCTW*>(lParam));
    case WM_DESTROY:
        OnDestroy(window);
        return 0;
    case WM_SIZE:
        if (site)
            OnSize(site);
        return 0;
    case WM_SETFOCUS:
        if (site)
            OnSetFocus(site);
        return 0;
    case WM_ENABLE:
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
        return 0;
    case WM_ERASEBKGND:
        // Claims the background is erased, which avoids flicker behind the control.
        return 1;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The caller owns the returned reference and must release it.
IDispatch* GetHostedControl(HWND container) {
    ContainerSite* site = SiteOfWindow(container);
    if (!site || !site->control)
        return nullptr;
    site->control->AddRef();
    return site->control;
}

int ForwardControlAccelerator(HWND window, const MSG* message) {
    ContainerSite* site = nullptr;
    // Key messages usually go to a window deep inside the control, so the search climbs the
    // parents until one has a site.
    for (HWND w = window; w && !site; w = GetParent(w))
        site = SiteOfWindow(w);
    if (!site || !site->control || !message)
        return 0;
    IOleInPlaceActiveObject* active = nullptr;
    if (FAILED(site->control->QueryInterface(IID_IOleInPlaceActiveObject, reinterpret_cast<void**>(&active))))
        return 0;
    HRESULT hr = active->TranslateAccelerator(const_cast<MSG*>(message));
    active->Release();
    // S_OK means the control used the key, so the caller should not dispatch the message; S_FALSE
    // and errors give 0.
    return hr == S_OK ? 1 : 0;
}
