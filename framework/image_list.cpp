// CQelImageList: an owned image list loaded from bitmap resources.
#include "framework/image_list.h"

#include <memory>
#include <type_traits>

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);

struct GdiDeleter {
    void operator()(HBITMAP bitmap) const noexcept { DeleteObject(bitmap); }
};

}  // namespace

CQelImageList::CQelImageList() noexcept : module_(GetModuleHandleW(nullptr)) {}

CQelImageList::~CQelImageList() {
    if (handle_)
        ImageList_Destroy(handle_);
}

// A second call replaces the list; the old one is destroyed rather than lost.
HIMAGELIST CQelImageList::CreateImageList(int width, int height, UINT flags, int initial, int grow) {
    if (handle_)
        ImageList_Destroy(handle_);
    handle_ = ImageList_Create(width, height, flags ? flags : ILC_MASK, initial ? initial : 16, grow);
    return handle_;
}

// A bitmap wider than one image is cut into as many images as fit; black cannot be the mask
// colour, since 0 asks for magenta. The list copies the pictures, so the bitmap goes again.
int CQelImageList::AddMaskedBitmap(WORD id, COLORREF mask, HINSTANCE module) {
    if (!module)
        module = module_;
    if (!module)
        return -1;
    HANDLE loaded = LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR);
    if (!loaded)
        return -1;
    std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiDeleter> bitmap(static_cast<HBITMAP>(loaded));
    if (!handle_)
        return -1;
    return ImageList_AddMasked(handle_, bitmap.get(), mask ? mask : kMagenta);
}

BOOL CQelImageList::RemoveImage(int index) {
    return handle_ ? ImageList_Remove(handle_, index) : FALSE;
}
