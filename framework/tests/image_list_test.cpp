// CQelImageList loading masked bitmaps from this program's resources (the toolbar bitmaps).
#include "framework/image_list.h"

#include <gtest/gtest.h>

namespace {

// This is the colour a pixel keeps when the mask makes it transparent, so a match with it in the
// tests means the image left that pixel undrawn.
constexpr COLORREF kBackground = RGB(0, 128, 0);

// The colour inside picture 1000, whose corners are magenta.
COLORREF FaceColour() {
    // Width and height 0 without LR_DEFAULTSIZE keep the resource's own size, so pixel (8, 8) is
    // read from the unstretched picture.
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1000), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    COLORREF colour = GetPixel(dc, 8, 8);
    // The old bitmap goes back first, because a bitmap cannot be deleted while it is selected into
    // a DC.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return colour;
}

// Draws image 0 transparently over a green square; returns the colours at a corner and inside.
std::pair<COLORREF, COLORREF> DrawnCornerAndInside(HIMAGELIST list) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // The target is made from the screen DC, not from dc: a new memory DC holds a 1 x 1 monochrome
    // bitmap, and a bitmap compatible with that would lose the colours.
    HBITMAP target = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ old = SelectObject(dc, target);
    HBRUSH green = CreateSolidBrush(kBackground);
    RECT all = {0, 0, 16, 16};
    FillRect(dc, &all, green);
    ImageList_Draw(list, 0, dc, 0, 0, ILD_TRANSPARENT);
    std::pair<COLORREF, COLORREF> colours{GetPixel(dc, 0, 0), GetPixel(dc, 8, 8)};
    SelectObject(dc, old);
    DeleteObject(green);
    DeleteObject(target);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return colours;
}

TEST(ImageList, NothingLoadsBeforeTheListExists) {
    CQelImageList images;
    EXPECT_EQ(images.GetImageListHandle(), nullptr);
    EXPECT_EQ(images.AddMaskedBitmap(1000), -1);
    EXPECT_FALSE(images.RemoveImage(0));
    EXPECT_EQ(images.GetImageListName(), L"");
    images.SetImageListName(L"Toolbar image list normal 16");
    EXPECT_EQ(images.GetImageListName(), L"Toolbar image list normal 16");
}

TEST(ImageList, DefaultsGiveAMaskedListWithRoomFor16) {
    CQelImageList images;
    // For ImageList_Create, flags 0 would mean a list without a mask. The mask bitmap found at the
    // end therefore shows that 0 was replaced by defaults.
    HIMAGELIST list = images.CreateImageList(16, 16, 0, 0, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(images.GetImageListHandle(), list);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(list, &cx, &cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    EXPECT_EQ(images.AddMaskedBitmap(1000), 0);
    IMAGEINFO info = {};
    ASSERT_TRUE(ImageList_GetImageInfo(list, 0, &info));
    EXPECT_NE(info.hbmMask, nullptr);  // ILC_MASK
}

TEST(ImageList, AddsMaskedBitmapsAndRemovesThem) {
    CQelImageList images;
    images.CreateImageList(16, 16, ILC_COLOR32 | ILC_MASK, 49, 1);
    EXPECT_EQ(images.AddMaskedBitmap(1000), 0);
    EXPECT_EQ(images.AddMaskedBitmap(9121), 1);  // an 8-bit picture
    EXPECT_EQ(images.AddMaskedBitmap(1021), -1);  // no such resource
    EXPECT_EQ(images.AddMaskedBitmap(1001, 0, GetModuleHandleW(nullptr)), 2);
    // The same id that loaded from this program fails here, which shows that the module argument
    // decides where the resource is looked up. The failed call uses up no index, so the count
    // stays 3.
    EXPECT_EQ(images.AddMaskedBitmap(1001, 0, GetModuleHandleW(L"kernel32.dll")), -1);
    EXPECT_EQ(ImageList_GetImageCount(images.GetImageListHandle()), 3);
    // Removing image 1 moves the image after it down from index 2 to 1, so stored indexes must be
    // adjusted after a removal.
    EXPECT_TRUE(images.RemoveImage(1));
    EXPECT_EQ(ImageList_GetImageCount(images.GetImageListHandle()), 2);
}

TEST(ImageList, MaskZeroMeansMagenta) {
    const COLORREF kFace = FaceColour();
    // If the inside were magenta too, both halves of this test would use the same mask colour and
    // prove nothing.
    ASSERT_NE(kFace, RGB(255, 0, 255));
    CQelImageList magenta;
    magenta.CreateImageList(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    ASSERT_EQ(magenta.AddMaskedBitmap(1000, 0), 0);
    auto drawn = DrawnCornerAndInside(magenta.GetImageListHandle());
    EXPECT_EQ(drawn.first, kBackground);  // magenta is transparent
    EXPECT_EQ(drawn.second, kFace);

    CQelImageList face;
    face.CreateImageList(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    // With the inside colour as the mask the roles swap: the magenta corner is drawn and the
    // inside lets the green through.
    ASSERT_EQ(face.AddMaskedBitmap(1000, kFace), 0);
    drawn = DrawnCornerAndInside(face.GetImageListHandle());
    EXPECT_EQ(drawn.first, RGB(255, 0, 255));
    EXPECT_EQ(drawn.second, kBackground);
}

TEST(ImageList, WideBitmapIsCutIntoImages) {
    CQelImageList images;
    images.CreateImageList(12, 24, ILC_COLOR32 | ILC_MASK, 4, 4);
    EXPECT_EQ(images.AddMaskedBitmap(3000), 0);  // a 24 x 24 picture: two 12-pixel images
    EXPECT_EQ(ImageList_GetImageCount(images.GetImageListHandle()), 2);
    // The result is the index of the first image added, not a count of calls: the first bitmap
    // took indexes 0 and 1 (24 / 12 = 2 images), so the next one starts at 2.
    EXPECT_EQ(images.AddMaskedBitmap(3001), 2);
}

TEST(ImageList, CreatingAgainReplacesTheList) {
    CQelImageList images;
    images.CreateImageList(16, 16, 0, 0, 0);
    EXPECT_EQ(images.AddMaskedBitmap(1000), 0);
    HIMAGELIST second = images.CreateImageList(24, 24, 0, 0, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(images.GetImageListHandle(), second);
    // The picture added to the first list is not carried over; indexes start again at 0.
    EXPECT_EQ(ImageList_GetImageCount(second), 0);
}

}  // namespace
