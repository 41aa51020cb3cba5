// A small ActiveX control for the container tests: it activates in place in a window of its
// own, takes one key, fires events at its one connection and records what the site did.
#include "framework/tests/test_control.h"

#include "framework/com_counted.h"

#include <ocidl.h>
#include <olectl.h>

namespace {

// Counts or copies the container's calls into one shared record, which the tests read through the
// exported TestControlRecord. A client takes the factory from DllGetClassObject, creates a control
// and gives it a client site. DoVerb then asks that site for its in-place interface, creates the
// child window and, for UI activation, announces the control to the frame. Deactivation undoes
// this, UI state first. Events go the other way: FireTestControlEvent reaches the newest control,
// which invokes the one sink held by its connection point. The record is shared by all controls
// and nothing here resets it, so counts add up across controls.
TestControlLog controlLog = {};

class TestControl : public ComCounted<IDispatch, IOleObject, IOleInPlaceObject, IOleInPlaceActiveObject,
                                       IPersistStreamInit, IConnectionPointContainer, IProvideClassInfo2> {
public:
    TestControl() : point_(this) {
        ++controlLog.live;
        // The newest control becomes the target of FireTestControlEvent.
        current = this;
    }
    ~TestControl() override {
        // The reference taken in Advise is still held here if the container never called Unadvise.
        if (point_.sink)
            point_.sink->Release();
        if (site_)
            site_->Release();
        // An older control must not clear a newer one's entry: with A created before B, destroying
        // A leaves current at B, while destroying B sets it to null even if A lives on.
        if (current == this)
            current = nullptr;
        --controlLog.live;
    }
    static TestControl* current;

    // Sends an event without arguments and passes on the sink's own result. S_FALSE tells the
    // caller that nobody was connected, which is not a failure code.
    HRESULT Fire(DISPID id) {
        if (!point_.sink)
            return S_FALSE;
        DISPPARAMS none = {};
        return point_.sink->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
    }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // IUnknown is answered through the IDispatch base every time, because COM compares
        // IUnknown pointers to decide whether two interfaces belong to one object. IOleWindow, a
        // base of two of the inherited interfaces, likewise needs one fixed path below.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch))
            *out = static_cast<IDispatch*>(this);
        else if (IsEqualIID(iid, IID_IOleObject))
            *out = static_cast<IOleObject*>(this);
        else if (IsEqualIID(iid, IID_IOleInPlaceObject) || IsEqualIID(iid, IID_IOleWindow))
            *out = static_cast<IOleInPlaceObject*>(this);
        else if (IsEqualIID(iid, IID_IOleInPlaceActiveObject))
            *out = static_cast<IOleInPlaceActiveObject*>(this);
        else if (IsEqualIID(iid, IID_IPersistStreamInit))
            *out = static_cast<IPersistStreamInit*>(this);
        else if (IsEqualIID(iid, IID_IConnectionPointContainer))
            *out = static_cast<IConnectionPointContainer*>(this);
        else if (IsEqualIID(iid, IID_IProvideClassInfo2) || IsEqualIID(iid, IID_IProvideClassInfo))
            *out = static_cast<IProvideClassInfo2*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    // IDispatch: the automation object has no members.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override {
        // The new site is counted before the old one is released, so setting the same site twice
        // cannot drop its last reference in between.
        if (site) {
            ++controlLog.clientSiteSet;
            site->AddRef();
            if (site_)
                site_->Release();
            site_ = site;
            controlLog.heldSite = site;
            return S_OK;
        }
        ++controlLog.clientSiteCleared;
        // Normally the reference is given up and heldSite becomes null. With keepSiteAfterClose
        // set, heldSite stays filled and whoever reads the record has to release it; the
        // destructor will not, since site_ is null by then.
        if (!controlLog.keepSiteAfterClose && site_) {
            site_->Release();
            controlLog.heldSite = nullptr;
        }
        site_ = nullptr;  // with keepSiteAfterClose the reference now belongs to the record
        return S_OK;
    }
    STDMETHODIMP GetClientSite(IOleClientSite** site) override {
        *site = site_;
        if (site_)
            site_->AddRef();
        return S_OK;
    }
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override {
        ++controlLog.hostNames;
        return S_OK;
    }
    // Ends in-place activity but keeps the client site, which goes only with SetClientSite(null)
    // or the destructor. The save option is ignored.
    STDMETHODIMP Close(DWORD) override {
        ++controlLog.closed;
        InPlaceDeactivate();
        return S_OK;
    }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    // Works with the stored site, not the one passed in. Both verbs activate in place first, and
    // UI activation follows only on success, because ActivateUI uses inPlace_ without checking it.
    // Repeating a verb on an active control changes nothing and returns S_OK.
    STDMETHODIMP DoVerb(LONG verb, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) override {
        if (verb != OLEIVERB_INPLACEACTIVATE && verb != OLEIVERB_UIACTIVATE)
            return E_NOTIMPL;
        HRESULT hr = ActivateInPlace();
        if (SUCCEEDED(hr) && verb == OLEIVERB_UIACTIVATE)
            ActivateUI();
        return hr;
    }
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* id) override {
        *id = kTestControlClass;
        return S_OK;
    }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetExtent(DWORD, SIZEL* size) override {
        ++controlLog.extentCalls;
        controlLog.extent = *size;
        return S_OK;
    }
    // Answers from the shared record, so an extent set on one control is also what another
    // reports.
    STDMETHODIMP GetExtent(DWORD, SIZEL* size) override {
        *size = controlLog.extent;
        return S_OK;
    }
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override {
        *status = controlLog.miscStatus;
        return S_OK;
    }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleWindow, IOleInPlaceObject, IOleInPlaceActiveObject
    STDMETHODIMP GetWindow(HWND* window) override {
        *window = window_;
        return window_ ? S_OK : E_FAIL;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return S_OK; }
    // The order matters: UIDeactivate still calls through inPlace_, so it runs before that pointer
    // is released, and the window is gone by the time the site hears of the deactivation. A null
    // inPlace_ means there is nothing to undo, so repeated calls are not counted.
    STDMETHODIMP InPlaceDeactivate() override {
        if (!inPlace_)
            return S_OK;
        UIDeactivate();
        DestroyWindow(window_);
        window_ = nullptr;
        controlLog.window = nullptr;
        inPlace_->OnInPlaceDeactivate();
        inPlace_->Release();
        inPlace_ = nullptr;
        ++controlLog.inPlaceDeactivations;
        return S_OK;
    }
    STDMETHODIMP UIDeactivate() override {
        if (!uiActive_)
            return S_OK;
        // Cleared before the calls out, so that a frame or site calling back into UIDeactivate
        // returns at once.
        uiActive_ = false;
        if (frame_) {
            // The frame is told to forget the active object while frame_ is still counted; the
            // reference from GetWindowContext is given up right after.
            frame_->SetActiveObject(nullptr, nullptr);
            frame_->Release();
            frame_ = nullptr;
        }
        inPlace_->OnUIDeactivate(FALSE);
        return S_OK;
    }
    // Records the rectangle even without a window. MoveWindow wants a size, so edges are
    // subtracted: left 10, top 20, right 110, bottom 70 gives 100 by 50. The clip rectangle is
    // ignored.
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT) override {
        ++controlLog.rectCalls;
        controlLog.rect = *position;
        if (window_)
            MoveWindow(window_, position->left, position->top, position->right - position->left,
                       position->bottom - position->top, TRUE);
        return S_OK;
    }
    STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }
    // Records the message before deciding, so refused keys are counted too. S_OK means the key was
    // used up; S_FALSE hands it back. Only the key-down of kTestControlKey is taken, so its key-up
    // is returned as well.
    STDMETHODIMP TranslateAccelerator(LPMSG message) override {
        ++controlLog.keysOffered;
        controlLog.lastKey = static_cast<UINT>(message->wParam);
        return message->message == WM_KEYDOWN && message->wParam == kTestControlKey ? S_OK : S_FALSE;
    }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // IPersistStreamInit
    STDMETHODIMP GetClassID(CLSID* id) override { return GetUserClassID(id); }
    STDMETHODIMP IsDirty() override { return S_FALSE; }
    STDMETHODIMP Load(LPSTREAM) override { return E_NOTIMPL; }
    STDMETHODIMP Save(LPSTREAM, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP InitNew() override {
        ++controlLog.initNew;
        return S_OK;
    }

    // IConnectionPointContainer and its one IConnectionPoint
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    // The returned pointer needs a reference, and since Point has no count of its own, it is taken
    // on the control.
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
        *point = nullptr;
        if (!IsEqualIID(iid, kTestControlEvents))
            return CONNECT_E_NOCONNECTION;
        *point = &point_;
        AddRef();
        return S_OK;
    }

    // IProvideClassInfo2
    STDMETHODIMP GetClassInfo(ITypeInfo**) override { return E_NOTIMPL; }
    // Lets a container find the event interface without type information; other kinds of GUID are
    // refused.
    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override {
        if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID)
            return E_INVALIDARG;
        *guid = kTestControlEvents;
        return S_OK;
    }

private:
    // The one connection point, counted with the control.
    struct Point : public IConnectionPoint {
        explicit Point(TestControl* owner) : owner(owner) {}
        STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
            if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IConnectionPoint)) {
                *out = nullptr;
                return E_NOINTERFACE;
            }
            *out = this;
            AddRef();
            return S_OK;
        }
        STDMETHODIMP_(ULONG) AddRef() override { return owner->AddRef(); }
        STDMETHODIMP_(ULONG) Release() override { return owner->Release(); }
        STDMETHODIMP GetConnectionInterface(IID* iid) override {
            *iid = kTestControlEvents;
            return S_OK;
        }
        STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override {
            *container = owner;
            owner->AddRef();
            return S_OK;
        }
        STDMETHODIMP Advise(IUnknown* with, DWORD* cookie) override {
            if (sink)
                return CONNECT_E_ADVISELIMIT;
            if (FAILED(with->QueryInterface(kTestControlEvents, reinterpret_cast<void**>(&sink))))
                return CONNECT_E_CANNOTCONNECT;
            *cookie = 7;
            return S_OK;
        }
        STDMETHODIMP Unadvise(DWORD cookie) override {
            if (cookie != 7 || !sink || controlLog.refuseUnadvise)
                return CONNECT_E_NOCONNECTION;
            sink->Release();
            sink = nullptr;
            return S_OK;
        }
        STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }
        TestControl* owner;
        IDispatch* sink = nullptr;
    };

    // Runs the in-place handshake with the site: ask, announce, fetch the context, then create the
    // window. A non-null inPlace_ marks the control as active, and its reference is held until
    // InPlaceDeactivate.
    HRESULT ActivateInPlace() {
        if (inPlace_)
            return S_OK;
        if (!site_ || FAILED(site_->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&inPlace_))))
            return E_UNEXPECTED;
        HWND parent = nullptr;
        inPlace_->GetWindow(&parent);
        // Compared with S_OK because a site refuses with S_FALSE, which FAILED would let through.
        // Resetting inPlace_ lets a later attempt start afresh.
        if (inPlace_->CanInPlaceActivate() != S_OK) {
            inPlace_->Release();
            inPlace_ = nullptr;
            return E_FAIL;
        }
        inPlace_->OnInPlaceActivate();
        IOleInPlaceUIWindow* document = nullptr;
        RECT position = {}, clip = {};
        OLEINPLACEFRAMEINFO info = {};
        // The caller has to fill in the structure's size before the call.
        info.cb = sizeof(info);
        // frame_ is kept for UI activation, while the document window is released unused below. If
        // the call fails, activation goes on with the zeroed rectangle, giving a window of no
        // size, and windowContexts stays behind inPlaceActivations.
        if (SUCCEEDED(inPlace_->GetWindowContext(&frame_, &document, &position, &clip, &info))) {
            ++controlLog.windowContexts;
            controlLog.contextFrame = info.hwndFrame;
        }
        if (document)
            document->Release();
        // STATIC is a system class, so the DLL needs no window class of its own.
        window_ = CreateWindowExW(0, L"STATIC", L"test control", WS_CHILD | WS_VISIBLE, position.left,
                                  position.top, position.right - position.left, position.bottom - position.top,
                                  parent, nullptr, GetModuleHandleW(nullptr), nullptr);
        controlLog.window = window_;
        ++controlLog.inPlaceActivations;
        return S_OK;
    }
    void ActivateUI() {
        if (uiActive_)
            return;
        // Set before the site is called, so a nested UI activation ends at the check above.
        uiActive_ = true;
        ++controlLog.uiActivations;
        inPlace_->OnUIActivate();
        if (frame_)
            frame_->SetActiveObject(static_cast<IOleInPlaceActiveObject*>(this), L"test control");
    }

    IOleClientSite* site_ = nullptr;
    // Counted, and non-null from activation until InPlaceDeactivate.
    IOleInPlaceSite* inPlace_ = nullptr;
    IOleInPlaceFrame* frame_ = nullptr;
    Point point_;
    HWND window_ = nullptr;
    bool uiActive_ = false;
};

TestControl* TestControl::current = nullptr;

class Factory : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory)) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = this;
        return S_OK;
    }
    // The factory is a static object, so the counts are fixed values that never reach zero and
    // nothing is deleted.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        *out = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        // The factory's own reference spans QueryInterface. On success the caller's reference
        // remains after the Release; for an unsupported interface out stays null and the reference
        // taken here is given up.
        auto* control = new TestControl();
        control->AddRef();
        HRESULT hr = control->QueryInterface(iid, out);
        control->Release();
        return hr;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

Factory factory;

}  // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID id, REFIID iid, void** out) {
    if (!IsEqualCLSID(id, kTestControlClass)) {
        *out = nullptr;
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return factory.QueryInterface(iid, out);
}

// Hands out the live record itself, not a copy, so tests can set miscStatus and keepSiteAfterClose
// through it and watch the counts change.
extern "C" __declspec(dllexport) TestControlLog* TestControlRecord() { return &controlLog; }

// E_FAIL means there is no current control; S_FALSE, from Fire, means it has no sink.
extern "C" __declspec(dllexport) HRESULT FireTestControlEvent(DISPID id) {
    return TestControl::current ? TestControl::current->Fire(id) : E_FAIL;
}
