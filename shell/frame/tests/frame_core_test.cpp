// The frame's bands and minimum size, and the drop-down menu table.
#include "shell/frame/dropdown_menus.h"
#include "shell/frame/frame_layout.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Compares band boxes and minimum sizes with worked numbers, then checks the drop-down table for
// repeated ids, lookups and captions. No window is created: the functions under test take plain
// numbers, or read tables in the program.
TEST(FrameBands, StackTopToBottomWithWidthPlusTwo) {
    FrameBands b = LayOutFrameBands(800, 600, 28, 24, 22);
    EXPECT_EQ(b.tabs.y, 28);
    EXPECT_EQ(b.tabs.height, 24);
    EXPECT_EQ(b.mdiClient.y, 52);
    // The toolbar height is taken off twice because the second toolbar is as tall as the main one:
    // 600 - 28 - 24 - 22 - 28 leaves 498, and 52 + 498 = 550 is where the second toolbar starts.
    EXPECT_EQ(b.mdiClient.height, 600 - 28 - 24 - 22 - 28);
    EXPECT_EQ(b.secondToolbar.y, 600 - 22 - 28);
    EXPECT_EQ(b.secondToolbar.height, 28);
    EXPECT_EQ(b.mdiClient.y + b.mdiClient.height, b.secondToolbar.y);
    for (const BandBox& box : {b.tabs, b.mdiClient, b.secondToolbar}) {
        EXPECT_EQ(box.x, 0);
        EXPECT_EQ(box.width, 802);
    }
    FrameBands bare = LayOutFrameBands(500, 300, 0, 0, 0);
    EXPECT_EQ(bare.mdiClient.y, 0);
    EXPECT_EQ(bare.mdiClient.height, 300);
}

TEST(FrameBands, MinimumSizeScalesWithTiesToEven) {
    // 525 * 1.5 = 787.5 and 125 * 1.5 = 187.5 go to the even neighbours 788 and 188, while 525 *
    // 1.25 = 656.25 simply rounds down.
    struct Case { float x, y; int width, height; } cases[] = {
        {1.0f, 1.0f, 525, 125}, {1.5f, 1.5f, 788, 188}, {1.25f, 2.0f, 656, 250},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        MinimumFrameSize(c.x, c.y, w, h);
        EXPECT_EQ(w, c.width) << c.x;
        EXPECT_EQ(h, c.height) << c.y;
    }
}

TEST(DropDownMenus, TableIsConsistent) {
    std::set<int> buttons;
    for (const DropDownMenu& menu : ToolbarDropDownMenus()) {
        EXPECT_TRUE(buttons.insert(menu.button).second) << menu.button;
        // Comparing addresses demands the table's own entry, not an equal copy.
        EXPECT_EQ(FindDropDownMenu(menu.button), &menu);
        std::set<int> commands;
        // Items with command 0 are left out of the uniqueness check, so a menu may hold several.
        for (const DropDownItem& item : menu.items)
            if (item.command) {
                EXPECT_TRUE(commands.insert(item.command).second) << item.command;
            }
    }
    EXPECT_EQ(buttons, (std::set<int>{3301, 7004, 7005, 7006, 7013, 3901, 4001}));
    EXPECT_EQ(FindDropDownMenu(3002), nullptr);  // New and Open show pop-up windows
    EXPECT_EQ(FindDropDownMenu(3003), nullptr);
    EXPECT_EQ(FindDropDownMenu(7005)->items.size(), 9u);
    EXPECT_EQ(FindDropDownMenu(3901)->items.size(), 10u);
}

TEST(DropDownMenus, CaptionsJoinTextAndLabelWithTab) {
    const DropDownMenu* find = FindDropDownMenu(3301);
    EXPECT_EQ(DropDownItemCaption(find->items[0], "Find..."), "Find...\tCtrl+F");
    const DropDownMenu* help = FindDropDownMenu(4001);
    EXPECT_EQ(DropDownItemCaption(help->items[5], "Compiler help"), "Compiler help");  // label "-"
    const DropDownMenu* mode = FindDropDownMenu(7013);
    EXPECT_EQ(DropDownItemCaption(mode->items[2], "ignored"), "Param 1");  // built-in caption
    EXPECT_EQ(DropDownItemCaption(TabContextMenu().items[0], "Close"), "Close\tCtrl+F4");
}

}  // namespace
