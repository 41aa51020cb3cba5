// Portable framework logic: rounding, centring and the 1-based item list.
#include "framework/centering.h"
#include "framework/item_list.h"
#include "framework/rounding.h"

#include <gtest/gtest.h>

TEST(Rounding, HalfGoesToEven) {
    struct Case { double in; int out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3},
        {-0.4, 0}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Rounding, ScalesGeometryAt144Dpi) {
    EXPECT_EQ(ScaleValue(10, 1.5f), 15);
    EXPECT_EQ(ScaleValue(300, 1.5f), 450);
    EXPECT_EQ(ScaleValue(200, 1.5f), 300);
    EXPECT_EQ(ScaleValue(5, 0.5f), 2);   // 2.5
    EXPECT_EQ(ScaleValue(7, 0.5f), 4);   // 3.5
    EXPECT_EQ(UnscaleValue(450, 1.5f), 300);
    EXPECT_EQ(UnscaleValue(5, 2.0f), 2);  // 2.5
}

TEST(Centering, CentersAndStaysInsideWorkArea) {
    Box work{0, 0, 1000, 800};
    Spot s = CenteredPosition({0, 0, 201, 101}, work, work);
    EXPECT_EQ(s.x, 399);  // (1000 - 201) / 2 truncated
    EXPECT_EQ(s.y, 349);
    // A reference near the right edge pushes the window back inside.
    s = CenteredPosition({0, 0, 400, 300}, {900, 700, 1000, 800}, work);
    EXPECT_EQ(s.x, 600);
    EXPECT_EQ(s.y, 500);
    // Left of the work area wins over the right edge for a window wider than the area.
    s = CenteredPosition({0, 0, 1200, 100}, work, {0, 0, 1000, 800});
    EXPECT_EQ(s.x, 0);
}

TEST(ItemListTest, IsOneBasedAndRefusesBadPositions) {
    ItemList list;
    EXPECT_EQ(list.Get(1), L"");
    list.Add(L"a");
    list.Add(L"b");
    EXPECT_TRUE(list.Insert(1, L"z"));
    EXPECT_TRUE(list.Insert(4, L"end"));
    EXPECT_FALSE(list.Insert(6, L"x"));
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Get(1), L"z");
    EXPECT_EQ(list.Find(L"b"), 3);
    EXPECT_EQ(list.Find(L"B"), 0);
    EXPECT_FALSE(list.Remove(0));
    EXPECT_FALSE(list.Set(5, L"x"));
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(list.Get(1), L"a");
}
