// CQelImageList: an image list object that owns its handle.
#pragma once

#include <windows.h>
#include <commctrl.h>

class CQelImageList {
public:
    CQelImageList() noexcept = default;
    ~CQelImageList();
    CQelImageList(const CQelImageList&) = delete;
    CQelImageList& operator=(const CQelImageList&) = delete;

    HIMAGELIST GetImageListHandle() const noexcept { return handle_; }

private:
    HIMAGELIST handle_ = nullptr;
};
