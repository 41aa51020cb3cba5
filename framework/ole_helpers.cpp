// COM helpers of the container: making objects by ProgID or straight from a DLL, the ambient
// font, writing HTML into a document, HIMETRIC sizes, the shell's query-service call and the
// IUnknown calls that tolerate a null object.
#include "framework/ole_container.h"

#include "framework/ole_site.h"

#include <olectl.h>

namespace {

// Maker behind CreateNamedControl, which calls it without a check. It is never null: it starts as
// CreateObjectFromProgId, and SetProgIdCreator turns a null argument back into that default.
ProgIdCreator currentCreator = CreateObjectFromProgId;

}  // namespace

ProgIdCreator SetProgIdCreator(ProgIdCreator creator) {
    ProgIdCreator old = currentCreator;
    currentCreator = creator ? creator : CreateObjectFromProgId;
    return old;
}

// The static is initialized by the first call, so OLE is set up on the thread that makes that
// call; later calls return the same answer, a failure included, without trying again.
bool InitializeOleOnce() {
    static const bool ready = SUCCEEDED(OleInitialize(nullptr));
    return ready;
}

HRESULT CreateNamedControl(const std::wstring& text, IDispatch** out) { return currentCreator(text, out); }

HRESULT CreateObjectFromProgId(const std::wstring& progIdOrClassId, IDispatch** out) {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (progIdOrClassId.empty())
        return E_INVALIDARG;
    // The text is tried as a ProgID first and as a class id string second. CLSID_NULL stands for
    // "not found" throughout, so a string of all-zero digits in braces parses but still ends in
    // E_INVALIDARG.
    CLSID classId = CLSID_NULL;
    if (FAILED(CLSIDFromProgID(progIdOrClassId.c_str(), &classId)))
        classId = CLSID_NULL;
    if (IsEqualCLSID(classId, CLSID_NULL) && FAILED(CLSIDFromString(progIdOrClassId.c_str(), &classId)))
        classId = CLSID_NULL;
    if (IsEqualCLSID(classId, CLSID_NULL))
        return E_INVALIDARG;
    IUnknown* object = nullptr;
    HRESULT hr = CoCreateInstance(classId, nullptr, CLSCTX_SERVER, IID_IUnknown, reinterpret_cast<void**>(&object));
    if (FAILED(hr))
        return hr;
    // The object is asked for IDispatch in a second step. Releasing the first reference leaves the
    // caller's as the one taken here, or frees the object when it has no IDispatch.
    hr = object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(out));
    object->Release();
    return hr;
}

IUnknown* CreateObjectFromDll(const std::wstring& path, const CLSID& classId, const IID& interfaceId) {
    // A module already in the process is used as it is, without raising its load count. The DLL is
    // not unloaded here, because the object returned runs its code.
    HMODULE dll = GetModuleHandleW(path.c_str());
    if (!dll)
        dll = LoadLibraryW(path.c_str());
    if (!dll)
        return nullptr;
    using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    auto get = reinterpret_cast<GetClassObject>(reinterpret_cast<void*>(GetProcAddress(dll, "DllGetClassObject")));
    IClassFactory* factory = nullptr;
    if (!get || FAILED(get(classId, IID_IClassFactory, reinterpret_cast<void**>(&factory))) || !factory)
        return nullptr;
    IUnknown* object = nullptr;
    if (FAILED(factory->CreateInstance(nullptr, interfaceId, reinterpret_cast<void**>(&object))))
        object = nullptr;
    factory->Release();
    return object;
}

HRESULT CreateFontObject(const std::wstring& face, LONGLONG size, short weight, short charset,
                         BOOL italic, BOOL underline, BOOL strikeOut, IDispatch** out) {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    FONTDESC desc = {};
    desc.cbSizeofstruct = sizeof(desc);
    desc.lpstrName = const_cast<LPOLESTR>(face.c_str());
    // The size is a currency value, in units of 1/10000 point: 12 points are passed as 120000.
    desc.cySize.int64 = size;
    desc.sWeight = weight;
    desc.sCharset = charset;
    desc.fItalic = italic;
    desc.fUnderline = underline;
    desc.fStrikethrough = strikeOut;
    return OleCreateFontIndirect(&desc, IID_IDispatch, reinterpret_cast<void**>(out));
}

HRESULT WriteHtmlToDocument(IHTMLDocument2* document, const std::wstring& text) {
    if (!document)
        return E_POINTER;
    // IHTMLDocument2::write takes an array of VARIANTs, so the text travels as the single BSTR
    // element of a one-element vector.
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    if (!array)
        return E_OUTOFMEMORY;
    VARIANT* element = nullptr;
    HRESULT hr = SafeArrayAccessData(array, reinterpret_cast<void**>(&element));
    if (SUCCEEDED(hr)) {
        element->vt = VT_BSTR;
        element->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        // The lock must be off before the array is passed on and destroyed: SafeArrayDestroy
        // refuses a locked array.
        SafeArrayUnaccessData(array);
        hr = document->write(array);
    }
    SafeArrayDestroy(array);  // frees the text too
    return hr;
}

void PixelsToHimetric(int width, int height, SIZEL* out) {
    HDC screen = GetDC(nullptr);
    // Without a screen DC the output keeps its earlier contents, so callers should set it
    // beforehand.
    if (!screen || !out) {
        if (screen)
            ReleaseDC(nullptr, screen);
        return;
    }
    // HIMETRIC counts 2540 units to the inch. At 96 pixels per inch, 96 pixels give 2540 and 100
    // give 2646, as MulDiv rounds 2645.83 to the nearest.
    out->cx = MulDiv(width, 2540, GetDeviceCaps(screen, LOGPIXELSX));
    out->cy = MulDiv(height, 2540, GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
}

HRESULT QueryServiceOfObject(IUnknown* object, REFGUID service, REFIID interfaceId, void** out) {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    HMODULE shlwapi = GetModuleHandleW(L"Shlwapi.dll");
    if (!shlwapi)
        shlwapi = LoadLibraryW(L"Shlwapi.dll");
    using QueryService = HRESULT(WINAPI*)(IUnknown*, REFGUID, REFIID, void**);
    // The function is fetched by ordinal instead of by name, hence MAKEINTRESOURCEA.
    auto query = shlwapi ? reinterpret_cast<QueryService>(reinterpret_cast<void*>(
                               GetProcAddress(shlwapi, MAKEINTRESOURCEA(176))))
                         : nullptr;
    // Missing entry: no service, never a success with nothing.
    if (!query)
        return E_NOINTERFACE;
    return query(object, service, interfaceId, out);
}

HRESULT QueryInterfaceChecked(IUnknown* object, REFIID interfaceId, void** out) {
    if (!object || !out) {
        if (out)
            *out = nullptr;
        return E_POINTER;
    }
    return object->QueryInterface(interfaceId, out);
}

ULONG AddRefChecked(IUnknown* object) { return object ? object->AddRef() : 0; }

// A result of 0 means either a null object or the last reference gone; the caller cannot tell
// which.
ULONG ReleaseChecked(IUnknown* object) { return object ? object->Release() : 0; }

IUnknown* ObjectFromPointer(IUnknown* pointer) {
    AddRefChecked(pointer);
    return pointer;
}
