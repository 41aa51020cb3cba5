// Events of the hosted control: a sink on the control's connection point passes every call on to
// the handler's Invoke.
#include "framework/com_counted.h"
#include "framework/ole_container.h"

#include "framework/ole_site.h"

#include <ocidl.h>

namespace {

// Stands between the control's connection point and the caller's handler. ConnectControlEvents
// creates it, takes the first reference, sets the handler and then advises the control; calls from
// the control are relayed until DisconnectControlEvents unadvises and takes the handler away. The
// window's ContainerSite keeps the sink, its interface id and its cookie between the two, as all
// three are needed to undo the connection.
class EventSink : public ComCounted<IDispatch> {
public:
    EventSink(IDispatch* control, const IID& eventInterface) : control_(control), iid_(eventInterface) {}
    ~EventSink() override { SetHandler(nullptr); }

    void SetHandler(IDispatch* handler) {
        // The new handler gains its reference before the old one loses it, so setting the same
        // handler again cannot drop its count to zero in between.
        if (handler)
            handler->AddRef();
        if (handler_)
            handler_->Release();
        handler_ = handler;
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // The event interface must be answered too, since a connection point usually asks the sink
        // for that very id during Advise. The IDispatch pointer serves for it because the events
        // arrive through Invoke.
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDispatch) && !IsEqualIID(iid, iid_))
            return E_NOINTERFACE;
        *out = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (count)
            *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* exception, UINT* argError) override {
        // A control may hold the sink longer than the connection lasts; once the handler is gone,
        // late events succeed and do nothing.
        if (!handler_)
            return S_OK;
        return handler_->Invoke(id, iid, locale, flags, params, result, exception, argError);
    }

private:
    IDispatch* control_;  // not counted: the control outlives its connections
    IID iid_;
    IDispatch* handler_ = nullptr;
};

// The returned point carries a reference the caller must release. Null covers both a control
// without connection points and one without this interface.
IConnectionPoint* FindPoint(IDispatch* control, const IID& eventInterface) {
    IConnectionPointContainer* points = nullptr;
    if (FAILED(control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&points))))
        return nullptr;
    IConnectionPoint* point = nullptr;
    if (FAILED(points->FindConnectionPoint(eventInterface, &point)))
        point = nullptr;
    points->Release();
    return point;
}

// The control's default outgoing interface, as its class information declares it.
bool DefaultEventInterface(IDispatch* control, IID* out) {
    IProvideClassInfo2* info = nullptr;
    if (FAILED(control->QueryInterface(IID_IProvideClassInfo2, reinterpret_cast<void**>(&info))))
        return false;
    HRESULT hr = info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, out);
    info->Release();
    return SUCCEEDED(hr);
}

}  // namespace

IDispatch* CreateEventSink(IDispatch* control, const IID& eventInterface) {
    return new EventSink(control, eventInterface);
}

int ConnectControlEvents(HWND container, IDispatch* handler, const IID* eventInterface) {
    ContainerSite* site = container && IsWindow(container) ? SiteOfWindow(container) : nullptr;
    if (!site || !GetWindowLongPtrW(container, 0) || !site->control || !handler)
        return 0;
    if (site->eventSink)
        DisconnectControlEvents(container);
    IID iid = {};
    if (eventInterface)
        iid = *eventInterface;
    else if (!DefaultEventInterface(site->control, &iid))
        return 0;
    IConnectionPoint* point = FindPoint(site->control, iid);
    if (!point)
        return 0;
    auto* sink = static_cast<EventSink*>(CreateEventSink(site->control, iid));
    sink->AddRef();
    // The handler has to be in place before Advise, as the control may fire events as soon as it
    // is connected.
    sink->SetHandler(handler);
    DWORD cookie = 0;
    HRESULT hr = point->Advise(sink, &cookie);
    point->Release();
    if (FAILED(hr)) {
        // Gives up the reference taken above; when the sink is freed, its destructor releases the
        // handler.
        sink->Release();
        return 0;
    }
    site->eventSink = sink;  // keeps the reference taken above
    site->eventInterface = iid;
    site->eventCookie = cookie;
    return 1;
}

int DisconnectControlEvents(HWND container) {
    ContainerSite* site = SiteOfWindow(container);
    if (!site || !site->eventSink || !site->control)
        return 0;
    IConnectionPoint* point = FindPoint(site->control, site->eventInterface);
    if (!point)
        return 0;
    HRESULT hr = point->Unadvise(site->eventCookie);
    point->Release();
    if (FAILED(hr))
        return 0;
    ReleaseEventSink(site);
    return 1;
}

// The sink may live on in a control that kept its connection; without the handler it passes
// nothing on.
void ReleaseEventSink(ContainerSite* site) {
    auto* sink = static_cast<EventSink*>(site->eventSink);
    if (!sink)
        return;
    sink->SetHandler(nullptr);
    sink->Release();
    site->eventSink = nullptr;
    site->eventCookie = 0;
}
