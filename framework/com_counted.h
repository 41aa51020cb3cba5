// The reference count of a COM object made on the heap: AddRef and Release for all the
// interfaces it derives from, and its deletion when the last reference goes.
#pragma once

#include <windows.h>
#include <unknwn.h>

template <class... Interfaces>
class ComCounted : public Interfaces... {
public:
    explicit ComCounted(ULONG references = 0) : references_(references) {}
    virtual ~ComCounted() = default;
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

private:
    ULONG references_;
};
