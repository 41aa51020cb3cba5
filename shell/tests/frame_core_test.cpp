// Command-line forms, list files, WM_COPYDATA paths, the frame's bands and minimum size, and the
// drop-down menu table.
#include "shell/command_line_forms.h"
#include "shell/dropdown_menus.h"
#include "shell/frame_layout.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks the shell's plain helpers on fixed inputs, with no window handle passed in. A command
// line goes from CommandTail through ParseEditorCommand to CopyDataLine, while ListFilePaths and
// CopyDataPath turn raw bytes into paths. The layout tests work on numbers alone. The menu tests
// walk the table from ToolbarDropDownMenus and look its entries up again with FindDropDownMenu.
TEST(CommandTail, DropsTheProgramPathQuotedOrNot) {
    EXPECT_EQ(CommandTail("\"C:\\My Apps\\VIRN.exe\" a.bas 12"), "a.bas 12");
    EXPECT_EQ(CommandTail("VIRN.exe   /M 2 list.txt"), "/M 2 list.txt");
    EXPECT_EQ(CommandTail("\"C:\\VIRN.exe\""), "");
    EXPECT_EQ(CommandTail(""), "");
}

TEST(EditorCommand, RecognisesTheThreeForms) {
    struct Case {
        const char* tail;
        CommandForm form;
        const char* file;
        // Counted from zero: a typed 120 is expected as 119, and a missing or empty line number
        // gives -1.
        int copyDataLine;
    } cases[] = {
        {"", CommandForm::Empty, "", -1},
        {"   ", CommandForm::Empty, "", -1},
        {"\"C:\\My Files\\prog.bas\" 120", CommandForm::FileAndLine, "C:\\My Files\\prog.bas", 119},
        {"C:\\src\\prog.bas", CommandForm::File, "C:\\src\\prog.bas", -1},
        {"file 2.bas", CommandForm::File, "file 2.bas", -1},          // not digits only
        {"prog.bas ", CommandForm::FileAndLine, "prog.bas", -1},      // empty last word, line 0
        {"\" prog.bas\" \"  1", CommandForm::FileAndLine, "prog.bas", 0},
        {"120", CommandForm::FileAndLine, "", 119},                    // no file left
        {"/m 2 list.txt", CommandForm::File, "/m 2 list.txt", -1},    // only capital M
    };
    for (const Case& c : cases) {
        EditorCommand command = ParseEditorCommand(c.tail);
        EXPECT_EQ(command.form, c.form) << c.tail;
        EXPECT_EQ(command.file, c.file) << c.tail;
        // The line value is left unchecked for the empty form, so the -1 in those rows is only a
        // filler.
        if (command.form != CommandForm::Empty) {
            EXPECT_EQ(CopyDataLine(command), c.copyDataLine) << c.tail;
        }
    }
}

TEST(EditorCommand, ListFormTakesCountAndUnquotedListFile) {
    EditorCommand command = ParseEditorCommand("/M 2 \"C:\\my lists\\files.txt\"");
    EXPECT_EQ(command.form, CommandForm::List);
    EXPECT_EQ(command.count, 2);
    EXPECT_EQ(command.listFile, "C:\\my lists\\files.txt");
    // The list form yields 0 here, unlike the -1 of a single file without a line.
    EXPECT_EQ(CopyDataLine(command), 0);
    // 2.5 lies halfway between 2 and 3 and goes to the even 2, while 3.5 goes to 4; rounding
    // halves up would give 3 here.
    EXPECT_EQ(ParseEditorCommand("/M 2.5 l.txt").count, 2);  // ties to even
    EXPECT_EQ(ParseEditorCommand("/M 3.5 l.txt").count, 4);
    EXPECT_EQ(ParseEditorCommand("/M x l.txt").count, 0);
    EXPECT_EQ(ParseEditorCommand("/M ").listFile, "");
}

TEST(AbsoluteIfBare, PrefixesOnlyBareNames) {
    EXPECT_EQ(AbsoluteIfBare("a.bas", "C:\\work"), "C:\\work\\a.bas");
    EXPECT_EQ(AbsoluteIfBare("sub\\a.bas", "C:\\work"), "sub\\a.bas");
    EXPECT_EQ(AbsoluteIfBare("C:\\x\\a.bas", "C:\\work"), "C:\\x\\a.bas");
    // A drive letter without a backslash already counts as more than a bare name, so no folder is
    // put in front.
    EXPECT_EQ(AbsoluteIfBare("C:a.bas", "C:\\work"), "C:a.bas");
}

TEST(ListFile, ReadsTheFirstCountLinesByTheLineRules) {
    // Lines end at CR LF or at a lone CR. The literal is split after \x1A because the C that
    // follows is a hex digit and would be read as part of the escape.
    std::string data = "\"C:\\a.bas\"\r\nC:\\b\nc.bas\rC:\\c.bas\r\n\x1A" "C:\\after.bas\r\n";
    std::vector<std::string> paths = ListFilePaths(data, 5);
    // The data holds three lines before 0x1A, yet five were asked for, so the result is padded
    // with empty paths. The assertion stops the test before the indexing below could run past the
    // end.
    ASSERT_EQ(paths.size(), 5u);
    EXPECT_EQ(paths[0], "C:\\a.bas");
    EXPECT_EQ(paths[1], "C:\\b\nc.bas");  // a lone LF stays in the line
    EXPECT_EQ(paths[2], "C:\\c.bas");
    EXPECT_EQ(paths[3], "");              // 0x1A ended the data
    EXPECT_EQ(paths[4], "");
    EXPECT_EQ(ListFilePaths("x\r\ny", 2), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(ListFilePaths(data, 0).empty());
    EXPECT_TRUE(ListFilePaths(data, -3).empty());
}

TEST(CopyDataPath, StopsAtNulOrDeclaredSizeAndTrimsBlanks) {
    const char record[] = "  C:\\a.bas \0garbage";
    // The declared size also covers the bytes after the NUL, so the path must end at the NUL; the
    // blanks on both sides go too.
    EXPECT_EQ(CopyDataPath(record, sizeof(record)), "C:\\a.bas");
    const char unterminated[] = {'C', ':', '\\', 'b', 'X', 'Y'};
    // This array has no NUL, so only the size of 4 keeps X and Y out of the path.
    EXPECT_EQ(CopyDataPath(unterminated, 4), "C:\\b");
    EXPECT_EQ(CopyDataPath(nullptr, 10), "");
    EXPECT_EQ(CopyDataPath(record, 0), "");
}

TEST(FrameBands, StackTopToBottomWithWidthPlusTwo) {
    FrameBands b = LayOutFrameBands(800, 600, 28, 24, 22);
    EXPECT_EQ(b.tabs.y, 28);
    EXPECT_EQ(b.tabs.height, 24);
    EXPECT_EQ(b.mdiClient.y, 52);
    // 600 less 28, 24, 22 and 28 leaves 498. Starting at 52, the client ends at 550, exactly where
    // the second toolbar begins.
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
    struct Case { float x, y; int width, height; } cases[] = {
        {1.0f, 1.0f, 525, 125}, {1.5f, 1.5f, 788, 188}, {1.25f, 2.0f, 656, 250},
    };
    // At 1.5 both sizes are ties: 525 gives 787.5 and so 788, 125 gives 187.5 and so 188. At 1.25
    // the width is 656.25, which rounds down to 656.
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
        // Compares addresses, so the lookup must return the entry of the same table and not a
        // copy.
        EXPECT_EQ(FindDropDownMenu(menu.button), &menu);
        std::set<int> commands;
        // Items whose command is 0 are passed over, so they may occur more than once in a menu.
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
