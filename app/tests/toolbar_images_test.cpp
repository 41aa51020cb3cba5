// The four toolbar image lists built from this program's bitmap resources.
#include "app/toolbar_images.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Differs from the mask colour, so a transparent pixel that was drawn by mistake shows up in the
// comparison.
constexpr COLORREF kBackground = RGB(0, 128, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// Pixels of a picture as the toolbar would show it over a green background.
template <typename Paint>
std::vector<COLORREF> Rendered(int size, Paint paint) {
    // Paints onto an off-screen bitmap compatible with the screen, so that both sides of a
    // comparison pass through the same colour format.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ old = SelectObject(dc, target);
    HBRUSH green = CreateSolidBrush(kBackground);
    RECT all = {0, 0, size, size};
    FillRect(dc, &all, green);
    paint(dc);
    std::vector<COLORREF> pixels;
    // Row by row from the top left, so equal vectors mean equal pictures, pixel for pixel.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    // A bitmap still selected into a device context cannot be deleted, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteObject(green);
    DeleteObject(target);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Draws with the mask, leaving the green background where the picture is transparent.
std::vector<COLORREF> ImageOf(HIMAGELIST list, int index, int size) {
    return Rendered(size, [&](HDC dc) { ImageList_Draw(list, index, dc, 0, 0, ILD_TRANSPARENT); });
}

// The bitmap resource itself, with its magenta pixels replaced by the background.
std::vector<COLORREF> ResourceOf(int id, int size) {
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    // The empty result lets the caller report the missing resource number instead of comparing
    // nothing.
    if (!bitmap)
        return {};
    std::vector<COLORREF> pixels = Rendered(size, [&](HDC dc) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, bitmap);
        BitBlt(dc, 0, 0, size, size, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    });
    DeleteObject(bitmap);
    // Does by hand what the mask does in the image list, so that both pictures can be compared
    // directly.
    for (COLORREF& p : pixels)
        if (p == kMagenta)
            p = kBackground;
    return pixels;
}

// One image list to check: its builder, expected name and size, and where each run of resource
// numbers starts.
struct ListCase {
    std::unique_ptr<CQelImageList> (*build)();
    const wchar_t* name;
    int size;
    int firstIds[4];  // resource of the first image of 0-20, 21-30, 31-44, 45-49
};

const ListCase kLists[] = {
    {CreateToolbarImages16, L"Toolbar image list normal 16", 16, {1000, 1024, 1036, 9121}},
    {CreateToolbarImagesDisabled16, L"Toolbar image list disabled 16", 16, {2000, 2024, 2036, 9111}},
    {CreateToolbarImages24, L"Toolbar image list normal 24", 24, {3000, 3024, 3036, 9221}},
    {CreateToolbarImagesDisabled24, L"Toolbar image list disabled 24", 24, {4000, 4024, 4036, 9211}},
};

TEST(ToolbarImages, FiftyMaskedPicturesInTheDesignedOrder) {
    // The groups split where the resource numbers jump, so testing both ends of each group catches
    // a wrong offset.
    const int groupStart[4] = {0, 21, 31, 45};
    const int groupEnd[4] = {20, 30, 44, 49};
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.firstIds[0]);
        std::unique_ptr<CQelImageList> images = c.build();
        ASSERT_NE(images, nullptr);
        HIMAGELIST list = images->GetImageListHandle();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(images->GetImageListName(), c.name);
        // A picture that failed to load would be skipped, giving a count below 50 and moving the
        // later ones.
        EXPECT_EQ(ImageList_GetImageCount(list), 50);
        int cx = 0, cy = 0;
        ImageList_GetIconSize(list, &cx, &cy);
        EXPECT_EQ(cx, c.size);
        EXPECT_EQ(cy, c.size);
        IMAGEINFO info = {};
        ASSERT_TRUE(ImageList_GetImageInfo(list, 0, &info));
        EXPECT_NE(info.hbmMask, nullptr);
        // Both ends of every group of resource numbers land where the toolbars look for them.
        for (int g = 0; g < 4; ++g) {
            for (int index : {groupStart[g], groupEnd[g]}) {
                // For the normal 16 pixel list, image 30 is 1024 + 30 - 21 = 1033 and image 49 is
                // 9121 + 49 - 45 = 9125.
                int id = c.firstIds[g] + index - groupStart[g];
                std::vector<COLORREF> expected = ResourceOf(id, c.size);
                ASSERT_FALSE(expected.empty()) << id;
                EXPECT_EQ(ImageOf(list, index, c.size), expected) << "image " << index << " resource " << id;
            }
        }
    }
}

}  // namespace
