// SelectLine and the tab conversion at the editor's tab width, through both transports.
#include "editing/line_commands.h"

#include "editor_fixture.h"

using LineCommands = EditorTest;

// Checks line selection and the turning of leading blanks into tabs in a real editor. The tab
// width is set through the direct pointer and then also holds for conversions through the window
// handle.
TEST_F(LineCommands, SelectLineSelectsTheLineWithoutItsLineEnd) {
    SciSetText(editor_, "one\r\ntwo\r\nthree");
    SelectLine(editor_, 1);
    // "one" and its CR LF take 5 bytes, so "two" covers 5 to 8.
    EXPECT_EQ(SciGetSelectionStart(editor_), 5);
    EXPECT_EQ(SciGetSelectionEnd(editor_), 8);
    EXPECT_EQ(SciGetCurrentPos(editor_), 8);
    EXPECT_EQ(SciGetSelText(editor_), "two");
    SelectLine(editor_, 2);
    EXPECT_EQ(SciGetSelText(editor_), "three");
}

TEST_F(LineCommands, ConvertIndentToTabsUsesTheEditorsTabWidth) {
    intptr_t direct = SciGetDirectPointer(editor_);
    ASSERT_NE(direct, 0);
    SciSetTabWidth(direct, 4);
    EXPECT_EQ(ConvertIndentToTabs(editor_, "      x = 1"), "\t  x = 1");
    // A tab counts as a full width wherever it stands: 1 + 4 + 4 = 9 columns give two tabs and one
    // blank.
    EXPECT_EQ(ConvertIndentToTabsDirect(direct, " \t    x"), "\t\t x");
    EXPECT_EQ(ConvertIndentToTabs(editor_, "   x"), "   x");
    EXPECT_EQ(ConvertIndentToTabs(editor_, ""), "");
    EXPECT_EQ(ConvertIndentToTabsDirect(direct, "\r\n    END IF"), "\r\n    END IF");
    SciSetTabWidth(direct, 2);
    EXPECT_EQ(ConvertIndentToTabs(editor_, "      x"), "\t\t\tx");
}
