// An automation object for tests, on the stack or static: it answers IUnknown and IDispatch,
// counts references without deleting itself, and leaves the calls to the test's own class.
#pragma once

#include <windows.h>
#include <oaidl.h>

class FakeDispatch : public IDispatch {
public:
    virtual ~FakeDispatch() = default;
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        *out = (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) ? this : nullptr;
        if (!*out)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    ULONG references = 1;
};
