// CQelImageList: one image list filled from the program's bitmap resources with a mask colour,
// with a descriptive name. The object owns the list.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

class CQelImageList {
public:
    CQelImageList() noexcept;
    ~CQelImageList();
    CQelImageList(const CQelImageList&) = delete;
    CQelImageList& operator=(const CQelImageList&) = delete;

    HIMAGELIST CreateImageList(int width, int height, UINT flags, int initial, int grow);
    std::wstring GetImageListName() const { return name_; }
    void SetImageListName(const std::wstring& name) { name_ = name; }
    HIMAGELIST GetImageListHandle() const noexcept { return handle_; }
    int AddMaskedBitmap(WORD id, COLORREF mask = 0, HINSTANCE module = nullptr);
    BOOL RemoveImage(int index);

private:
    HINSTANCE module_ = nullptr;
    HIMAGELIST handle_ = nullptr;
    std::wstring name_;
};
