// The four toolbar image lists: 50 pictures each, 16 or 24 pixels, normal and disabled, taken
// from the program's bitmap resources with magenta as the transparent colour.
#include "app/toolbar_images.h"

namespace {

constexpr int kImageCount = 50;
constexpr UINT kImageListFlags = ILC_COLOR32 | ILC_MASK;
constexpr int kInitialCount = 49;
constexpr int kGrowCount = 1;

struct ToolbarImageSet {
    const wchar_t* name;
    int size;
    int base;       // 1000, 2000, 3000 or 4000: pictures 0-44
    int extraBase;  // 9000 + 100 x (1 for 16, 2 for 24) + 10 x (2 normal, 1 disabled): pictures 45-49
};

constexpr ToolbarImageSet kNormal16{L"Toolbar image list normal 16", 16, 1000, 9120};
constexpr ToolbarImageSet kDisabled16{L"Toolbar image list disabled 16", 16, 2000, 9110};
constexpr ToolbarImageSet kNormal24{L"Toolbar image list normal 24", 24, 3000, 9220};
constexpr ToolbarImageSet kDisabled24{L"Toolbar image list disabled 24", 24, 4000, 9210};

// The resource numbers skip base + 21..23 and base + 34..35, which do not exist.
int BitmapResourceId(const ToolbarImageSet& set, int index) {
    if (index <= 20)
        return set.base + index;
    if (index <= 30)
        return set.base + 3 + index;
    if (index <= 44)
        return set.base + 5 + index;
    return set.extraBase + index - 44;
}

// The pictures are compiled into the program; should one fail to load it is skipped and the later
// ones move up a place, a visible but harmless fault.
std::unique_ptr<CQelImageList> BuildImageList(const ToolbarImageSet& set) {
    auto images = std::make_unique<CQelImageList>();
    images->SetImageListName(set.name);
    if (!images->CreateImageList(set.size, set.size, kImageListFlags, kInitialCount, kGrowCount))
        return images;
    for (int i = 0; i < kImageCount; ++i)
        (void)images->AddMaskedBitmap(static_cast<WORD>(BitmapResourceId(set, i)));
    return images;
}

}  // namespace

std::unique_ptr<CQelImageList> CreateToolbarImages16() { return BuildImageList(kNormal16); }
std::unique_ptr<CQelImageList> CreateToolbarImagesDisabled16() { return BuildImageList(kDisabled16); }
std::unique_ptr<CQelImageList> CreateToolbarImages24() { return BuildImageList(kNormal24); }
std::unique_ptr<CQelImageList> CreateToolbarImagesDisabled24() { return BuildImageList(kDisabled24); }
