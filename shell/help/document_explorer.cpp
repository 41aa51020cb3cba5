// The object is reached late-bound: its methods are found by name on each call.
#include "shell/help/document_explorer.h"

#include <objbase.h>
#include <oleauto.h>

namespace {

// Finds a running Document Explorer or starts one, and calls its methods by name. Acquiring goes
// through a replaceable function pointer, so a test can supply its own object. A reference
// obtained here passes to the caller, while CallExplorer only borrows the object it is given.
IDispatch* AttachOrCreate() {
    CLSID id = {};
    if (FAILED(CLSIDFromProgID(L"DExplore.AppObj", &id)))
        return nullptr;
    IUnknown* running = nullptr;
    IDispatch* explorer = nullptr;
    if (SUCCEEDED(GetActiveObject(id, nullptr, &running)) && running) {
        // If the query fails, the pointer stays null and no second instance is started.
        running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&explorer));
        running->Release();
        return explorer;
    }
    if (FAILED(CoCreateInstance(id, nullptr, CLSCTX_SERVER, IID_IDispatch, reinterpret_cast<void**>(&explorer))))
        return nullptr;
    return explorer;
}

ExplorerAcquirer currentAcquirer = AttachOrCreate;

}  // namespace

IDispatch* AcquireDocumentExplorer() { return currentAcquirer(); }

// Returns the previous acquirer so that a caller can put it back afterwards.
ExplorerAcquirer SetExplorerAcquirer(ExplorerAcquirer acquirer) {
    ExplorerAcquirer old = currentAcquirer;
    currentAcquirer = acquirer ? acquirer : AttachOrCreate;
    return old;
}

HRESULT CallExplorer(IDispatch* explorer, const wchar_t* method, const std::vector<std::wstring>& args) {
    DISPID id = 0;
    LPOLESTR name = const_cast<LPOLESTR>(method);
    HRESULT hr = explorer->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr))
        return hr;
    std::vector<VARIANT> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {  // dispatch arguments go last to first
        // For two arguments, the first goes to values[1] and the second to values[0].
        VARIANT& v = values[args.size() - 1 - i];
        VariantInit(&v);
        v.vt = VT_BSTR;
        v.bstrVal = SysAllocString(args[i].c_str());
    }
    DISPPARAMS params = {values.empty() ? nullptr : values.data(), nullptr, static_cast<UINT>(values.size()), 0};
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO exception = {};
    hr = explorer->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, &exception, nullptr);
    // DISP_E_EXCEPTION only says that the method failed; the object's own code is more telling and
    // replaces it when it is a failure code.
    if (hr == DISP_E_EXCEPTION && FAILED(exception.scode))
        hr = exception.scode;
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    VariantClear(&result);
    // Clearing each variant frees the string allocated for it, whether or not the call succeeded.
    for (VARIANT& v : values)
        VariantClear(&v);
    return hr;
}

void RaiseDocumentExplorerWindow() {
    HWND window = FindWindowW(L"wndclass_desked_gsk", nullptr);
    if (!window)
        return;
    // A maximised window is restored to its normal size as well, not only a minimised one.
    if (IsIconic(window) || IsZoomed(window))
        ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
}
