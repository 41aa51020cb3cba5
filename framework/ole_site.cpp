// The site interface objects: one cached object per interface, all sharing the site's identity
// (a request for any other interface goes to SiteQueryInterface). Each object holds a reference
// on its site, so a control that keeps one after the window is gone calls into a live site.
#include "framework/ole_site.h"

#include "framework/com_counted.h"
#include "framework/ole_container.h"

#include <ocidl.h>

#include <cmath>

namespace {

const GUID kSidInPlaceBrowser = {0x1D2AE02B, 0x3655, 0x46CC, {0xB6, 0x3A, 0x28, 0x59, 0x88, 0x15, 0x3B, 0xCA}};
const IID kIidShellBrowser = {0x000214E2, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// Asked for by some controls in place of IDispatch for the ambient properties.
const IID kIidAmbientDispatch = {0xFCFB3D25, 0xA0FA, 0x1068, {0xA7, 0x38, 0x08, 0x00, 0x2B, 0x33, 0x71, 0xB5}};

// Common base of the site objects below. SiteQueryInterface creates one on the first request for
// its interface and stores it in the site's cell without counting it; the object in turn counts
// the site. The site thus outlives its objects, while an object lives as long as somebody outside
// holds it, and there is no reference cycle.
template <class I>
class SiteObject : public ComCounted<I> {
public:
    // The count starts at one, and that reference belongs to whoever asked SiteQueryInterface for
    // the object.
    SiteObject(ContainerSite* site, SiteCell cell, REFIID iid)
        : ComCounted<I>(1), site_(site), cell_(cell), iid_(iid) {
        AddRefSite(site);
    }
    ~SiteObject() override {
        // The cell must be cleared before the site is released: it would otherwise point to freed
        // memory, and ReleaseSite may delete the site itself.
        if (site_->cells[cell_] == static_cast<IUnknown*>(this))
            site_->cells[cell_] = nullptr;
        ReleaseSite(site_);
    }
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        // The object answers for the interface it was made for. Other ids, IUnknown among them, go
        // through the site's table, so the site's objects lead to the same IUnknown object while
        // that one is alive.
        if (IsEqualIID(iid, iid_)) {
            *out = static_cast<I*>(this);
            this->AddRef();
            return S_OK;
        }
        return SiteQueryInterface(site_, iid, out);
    }

protected:
    // After the window is destroyed this yields a null handle and E_FAIL, which the GetWindow
    // methods pass on to the control.
    HRESULT Window(HWND* out) const {
        if (!out)
            return E_POINTER;
        *out = site_->window;
        return site_->window ? S_OK : E_FAIL;
    }

    // Counted through AddRefSite and ReleaseSite, so it stays valid for the object's whole life,
    // even when site_->window is already null.
    ContainerSite* site_;
    SiteCell cell_;
    IID iid_;
};

// Never returns 0, since TransformCoords divides by it; 96 stands in when there is no screen DC or
// the device reports 0.
int ScreenPixelsPerInch(int index) {
    HDC screen = GetDC(nullptr);
    int value = screen ? GetDeviceCaps(screen, index) : 96;
    if (screen)
        ReleaseDC(nullptr, screen);
    return value ? value : 96;
}

// Ambient properties: dispatch id and how the answer is made.
struct Ambient {
    DISPID id;
    VARTYPE type;
    LONG value;  // for VT_BOOL: a BOOL; for VT_UI4: a GetSysColor index
};
// Fixed answers, searched by AmbientDispatch::Invoke. The font and the download flags are not
// listed because they come from the site and can differ between windows.
const Ambient kAmbients[] = {
    {DISPID_AMBIENT_BACKCOLOR, VT_UI4, COLOR_WINDOW},
    {DISPID_AMBIENT_FORECOLOR, VT_UI4, COLOR_WINDOWTEXT},
    {DISPID_AMBIENT_LOCALEID, VT_I4, 1024},
    {DISPID_AMBIENT_MESSAGEREFLECT, VT_BOOL, FALSE},
    {DISPID_AMBIENT_USERMODE, VT_BOOL, TRUE},
    {DISPID_AMBIENT_UIDEAD, VT_BOOL, FALSE},
    {DISPID_AMBIENT_SHOWGRABHANDLES, VT_BOOL, FALSE},
    {DISPID_AMBIENT_SHOWHATCHING, VT_BOOL, FALSE},
    {DISPID_AMBIENT_SUPPORTSMNEMONICS, VT_BOOL, TRUE},
    {-5501, VT_BOOL, TRUE},  // SILENT
    {-5502, VT_BOOL, TRUE},  // OFFLINEIFNOTCONNECTED
};
constexpr DISPID kAmbientDownloadControl = -5512;

// Works by dispatch id alone: there is no type information and names are not resolved, so a
// control has to call Invoke with the numeric id.
class AmbientDispatch : public SiteObject<IDispatch> {
public:
    using SiteObject::SiteObject;
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (count)
            *count = 0;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS*, VARIANT* result,
                        EXCEPINFO*, UINT*) override {
        if (!IsEqualIID(iid, IID_NULL))
            return DISP_E_UNKNOWNINTERFACE;
        // The flag is tested as a bit, so a caller that combines method and property-get (1 | 2 =
        // 3) is served as well. Attempts to set a property end here.
        if (!(flags & DISPATCH_PROPERTYGET))
            return DISP_E_MEMBERNOTFOUND;
        if (!result)
            return E_INVALIDARG;
        // The caller's VARIANT is treated as uninitialized: earlier contents are overwritten, not
        // freed.
        VariantInit(result);
        if (id == DISPID_AMBIENT_FONT) {
            if (!site_->ambientFont)
                return DISP_E_MEMBERNOTFOUND;
            // This reference goes out with the VARIANT and is released when the control clears it;
            // the site keeps its own.
            site_->ambientFont->AddRef();
            result->vt = VT_DISPATCH;
            result->pdispVal = site_->ambientFont;
            return S_OK;
        }
        if (id == kAmbientDownloadControl) {
            // Zero means that no flags were set. The property is then reported as missing, not as
            // a value of 0.
            if (site_->downloadControl == 0)
                return DISP_E_MEMBERNOTFOUND;
            result->vt = VT_I4;
            result->lVal = site_->downloadControl;
            return S_OK;
        }
        for (const Ambient& a : kAmbients) {
            if (a.id != id)
                continue;
            result->vt = a.type;
            // Colours are read from the system at each request, so a changed colour scheme shows
            // at the next query. Booleans are converted because VARIANT_TRUE is -1, not the 1 of
            // TRUE: the user mode row, VT_BOOL with TRUE, goes out as -1.
            if (a.type == VT_UI4)
                result->ulVal = GetSysColor(a.value);
            else if (a.type == VT_BOOL)
                result->boolVal = a.value ? VARIANT_TRUE : VARIANT_FALSE;
            else
                result->lVal = a.value;
            return S_OK;
        }
        return DISP_E_MEMBERNOTFOUND;
    }
};

class ClientSite : public SiteObject<IOleClientSite> {
public:
    using SiteObject::SiteObject;
    STDMETHODIMP SaveObject() override { return S_OK; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override {
        if (moniker)
            *moniker = nullptr;
        return E_FAIL;
    }
    STDMETHODIMP GetContainer(IOleContainer** container) override {
        if (!container)
            return E_INVALIDARG;
        // The container comes from the same table as the other interfaces, with a reference the
        // control must release; on failure the output is null.
        return SiteQueryInterface(site_, IID_IOleContainer, reinterpret_cast<void**>(container));
    }
    STDMETHODIMP ShowObject() override {
        if (site_->window)
            ShowWindow(site_->window, SW_SHOW);
        return S_OK;
    }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
};

// Serves IOleContainer and IParseDisplayName (the first method of both).
class ContainerObject : public SiteObject<IOleContainer> {
public:
    using SiteObject::SiteObject;
    STDMETHODIMP ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumObjects(DWORD, IEnumUnknown** objects) override {
        if (!objects)
            return E_INVALIDARG;
        *objects = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP LockContainer(BOOL lock) override {
        site_->containerLocked = lock;
        return S_OK;
    }
};

class ControlSite : public SiteObject<IOleControlSite> {
public:
    using SiteObject::SiteObject;
    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return S_OK; }
    STDMETHODIMP GetExtendedControl(IDispatch** control) override {
        if (!control)
            return E_POINTER;
        *control = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) override {
        if (!himetric || !container)
            return E_POINTER;
        // Sizes and positions are converted alike, by scale alone and with no offset. At 96 pixels
        // per inch, 2540 HIMETRIC become 96 pixels and 2646 become 100. When both direction flags
        // are set, the first branch wins.
        int dpiX = ScreenPixelsPerInch(LOGPIXELSX);
        int dpiY = ScreenPixelsPerInch(LOGPIXELSY);
        if (flags & XFORMCOORDS_HIMETRICTOCONTAINER) {
            container->x = static_cast<float>(MulDiv(himetric->x, dpiX, 2540));
            container->y = static_cast<float>(MulDiv(himetric->y, dpiY, 2540));
        } else if (flags & XFORMCOORDS_CONTAINERTOHIMETRIC) {
            // The float is rounded, not cut off, before it is scaled: 95.6 pixels count as 96 and
            // give 2540 at 96 pixels per inch.
            himetric->x = MulDiv(static_cast<int>(std::lrint(container->x)), 2540, dpiX);
            himetric->y = MulDiv(static_cast<int>(std::lrint(container->y)), 2540, dpiY);
        } else {
            return E_INVALIDARG;
        }
        return S_OK;
    }
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }
};

// Serves IOleWindow, IOleInPlaceUIWindow and IOleInPlaceFrame.
class InPlaceFrame : public SiteObject<IOleInPlaceFrame> {
public:
    using SiteObject::SiteObject;
    STDMETHODIMP GetWindow(HWND* window) override { return Window(window); }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return S_OK; }
    // The frame has no room for tool bars, so a control's request for border space is turned down
    // with INPLACE_E_NOTOOLSPACE.
    STDMETHODIMP GetBorder(LPRECT border) override { return border ? INPLACE_E_NOTOOLSPACE : E_INVALIDARG; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS widths) override {
        return widths ? INPLACE_E_NOTOOLSPACE : E_INVALIDARG;
    }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) override {
        // As the control may announce the same object twice, the new reference is taken before the
        // old one is released. A null object just clears the field.
        if (object)
            object->AddRef();
        if (site_->activeObject)
            site_->activeObject->Release();
        site_->activeObject = object;
        return S_OK;
    }
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return S_OK; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return S_OK; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    // S_FALSE tells the caller that the frame did not use the key.
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }
};

// Serves IOleInPlaceSite and IOleInPlaceSiteEx.
class InPlaceSite : public SiteObject<IOleInPlaceSiteEx> {
public:
    using SiteObject::SiteObject;
    STDMETHODIMP GetWindow(HWND* window) override { return Window(window); }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return S_OK; }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override {
        site_->inPlaceActive = 1;
        // Keeps the object in its running state while it is active in place; OnInPlaceDeactivate
        // undoes this lock, so the two calls have to stay paired.
        if (site_->oleObject)
            OleLockRunning(site_->oleObject, TRUE, FALSE);
        return S_OK;
    }
    STDMETHODIMP OnUIActivate() override {
        site_->uiActive = 1;
        return S_OK;
    }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position,
                                  LPRECT clip, LPOLEINPLACEFRAMEINFO info) override {
        if (!frame || !document || !position || !clip)
            return E_INVALIDARG;
        *frame = nullptr;
        *document = nullptr;
        if (!site_->window)
            return E_FAIL;
        // Frame and document window are separate site objects, each with a reference the control
        // must release. Both report the container window as their own.
        SiteQueryInterface(site_, IID_IOleInPlaceFrame, reinterpret_cast<void**>(frame));
        SiteQueryInterface(site_, IID_IOleInPlaceUIWindow, reinterpret_cast<void**>(document));
        *position = SiteClientRect(site_);
        *clip = *position;
        // Position and clip are both the full client area, for example (0, 0, 300, 200) in a 300
        // by 200 window. The frame information is optional and names no accelerators, so the table
        // is null and its count 0.
        if (info) {
            info->cb = sizeof(OLEINPLACEFRAMEINFO);
            info->fMDIApp = FALSE;
            info->hwndFrame = site_->window;
            info->haccel = nullptr;
            info->cAccelEntries = 0;
        }
        return S_OK;
    }
    STDMETHODIMP Scroll(SIZE) override { return S_OK; }
    STDMETHODIMP OnUIDeactivate(BOOL) override {
        site_->uiActive = 0;
        return S_OK;
    }
    STDMETHODIMP OnInPlaceDeactivate() override {
        site_->inPlaceActive = 0;
        // An object that is no longer active in place cannot be active in its user interface
        // either, so both flags fall together.
        site_->uiActive = 0;
        if (site_->oleObject)
            OleLockRunning(site_->oleObject, FALSE, FALSE);
        // The cached pointer is dropped on deactivation; SiteInPlaceObject queries for it again
        // when it is next needed.
        if (site_->inPlaceObject) {
            site_->inPlaceObject->Release();
            site_->inPlaceObject = nullptr;
        }
        return S_OK;
    }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return S_OK; }
    STDMETHODIMP OnPosRectChange(LPCRECT rect) override {
        // The pointer is borrowed from the site and must not be released here. The control gets
        // the rectangle it asked for, as position and as clip; the container window keeps its
        // size.
        IOleInPlaceObject* object = SiteInPlaceObject(site_);
        if (object && rect)
            object->SetObjectRects(rect, rect);
        return S_OK;
    }
    STDMETHODIMP OnInPlaceActivateEx(BOOL*, DWORD) override { return OnInPlaceActivate(); }
    STDMETHODIMP OnInPlaceDeactivateEx(BOOL) override { return OnInPlaceDeactivate(); }
    STDMETHODIMP RequestUIActivate() override { return S_OK; }
};

// Passes one service back to the hosted control: a request for kSidInPlaceBrowser is put to the
// control as a request for the service kIidShellBrowser, with the caller's interface id unchanged.
// Other services, or a site without a control, give E_NOINTERFACE and a null output.
class ServiceProvider : public SiteObject<IServiceProvider> {
public:
    using SiteObject::SiteObject;
    STDMETHODIMP QueryService(REFGUID service, REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (IsEqualGUID(service, kSidInPlaceBrowser) && site_->control)
            return QueryServiceOfObject(site_->control, kIidShellBrowser, iid, out);
        return E_NOINTERFACE;
    }
};

// Does no filtering: both methods leave the message alone and check their output pointers.
class SimpleFrameSite : public SiteObject<ISimpleFrameSite> {
public:
    using SiteObject::SiteObject;
    STDMETHODIMP PreMessageFilter(HWND, UINT, WPARAM, LPARAM, LRESULT* result, DWORD* cookie) override {
        return result && cookie ? S_OK : E_POINTER;
    }
    STDMETHODIMP PostMessageFilter(HWND, UINT, WPARAM, LPARAM, LRESULT* result, DWORD) override {
        return result ? S_FALSE : E_POINTER;
    }
};

// Gives the differing constructors one signature, so that the table can hold them as plain
// function pointers. The returned pointer carries the reference the object was born with.
template <class T>
IUnknown* Make(ContainerSite* site, SiteCell cell, REFIID iid) {
    return static_cast<IUnknown*>(new T(site, cell, iid));
}

struct SiteInterface {
    const IID* iid;
    SiteCell cell;
    IUnknown* (*make)(ContainerSite*, SiteCell, REFIID);
};
// Searched by interface id, so the row order is free and the cell named in the row decides which
// object is shared. The two dispatch ids name one cell: whichever is asked for first creates the
// object, and the other then receives the same one.
const SiteInterface kSiteInterfaces[] = {
    {&IID_IUnknown, kSiteUnknown, Make<SiteObject<IUnknown>>},
    {&IID_IDispatch, kSiteDispatch, Make<AmbientDispatch>},
    {&kIidAmbientDispatch, kSiteDispatch, Make<AmbientDispatch>},
    {&IID_IOleClientSite, kSiteClientSite, Make<ClientSite>},
    {&IID_IOleContainer, kSiteContainer, Make<ContainerObject>},
    {&IID_IOleControlSite, kSiteControlSite, Make<ControlSite>},
    {&IID_IOleWindow, kSiteWindow, Make<InPlaceFrame>},
    {&IID_IOleInPlaceUIWindow, kSiteUIWindow, Make<InPlaceFrame>},
    {&IID_IOleInPlaceFrame, kSiteFrame, Make<InPlaceFrame>},
    {&IID_IOleInPlaceSite, kSiteInPlaceSite, Make<InPlaceSite>},
    {&IID_IOleInPlaceSiteEx, kSiteInPlaceSiteEx, Make<InPlaceSite>},
    {&IID_IParseDisplayName, kSiteParseName, Make<ContainerObject>},
    {&IID_IServiceProvider, kSiteServiceProvider, Make<ServiceProvider>},
    {&IID_ISimpleFrameSite, kSiteSimpleFrame, Make<SimpleFrameSite>},
};

}  // namespace

HRESULT SiteQueryInterface(ContainerSite* site, REFIID interfaceId, void** out) {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!site)
        return E_NOINTERFACE;
    for (const SiteInterface& row : kSiteInterfaces) {
        if (!IsEqualIID(interfaceId, *row.iid))
            continue;
        // An existing object gets one more reference; a new one already has the caller's, so
        // nothing is added. The IUnknown pointer is handed out as the requested interface, which
        // relies on each object class having a single chain of bases and thus one address for all
        // its interfaces.
        IUnknown*& cell = site->cells[row.cell];
        if (cell)
            cell->AddRef();
        else
            cell = row.make(site, row.cell, interfaceId);
        *out = cell;
        return S_OK;
    }
    return E_NOINTERFACE;
}

ContainerSite* SiteOfWindow(HWND window) {
    return window ? static_cast<ContainerSite*>(GetPropW(window, kContainerProperty)) : nullptr;
}

// A plain increment, not an interlocked one: the site must be counted on a single thread.
void AddRefSite(ContainerSite* site) { ++site->references; }

// Deleting the site frees the structure alone. It has no destructor that releases the interface
// pointers in it, so these must be given up before the last reference goes.
void ReleaseSite(ContainerSite* site) {
    if (--site->references == 0)
        delete site;
}

// The result is borrowed: the site owns the reference until OnInPlaceDeactivate drops it. When the
// query fails the field stays null, and the next call tries again.
IOleInPlaceObject* SiteInPlaceObject(ContainerSite* site) {
    if (!site->inPlaceObject && site->oleObject)
        site->oleObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&site->inPlaceObject));
    return site->inPlaceObject;
}

// In client coordinates, so left and top are 0. Without a window the rectangle is empty.
RECT SiteClientRect(const ContainerSite* site) {
    RECT r = {};
    if (site->window)
        GetClientRect(site->window, &r);
    return r;
}
