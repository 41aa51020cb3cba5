// Command-line forms, list files and WM_COPYDATA paths.
#include "shell/startup/command_line_forms.h"

#include <gtest/gtest.h>

namespace {

// Pins down how a raw command line becomes files to open. CommandTail cuts off the program path,
// ParseEditorCommand sorts the rest into a form, and CopyDataLine turns its line number into the
// zero-based one that is sent. The remaining tests cover the helpers on both sides of the
// hand-over: completing bare names, reading list files and taking a path out of a received record.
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
        // The -1 in the Empty rows is only a filler, as that form is not checked for a line.
        if (command.form != CommandForm::Empty) {
            EXPECT_EQ(CopyDataLine(command), c.copyDataLine) << c.tail;
        }
    }
}

// A list has no line of its own and sends 0, the top of the file. A count that is not a number
// reads as 0.
TEST(EditorCommand, ListFormTakesCountAndUnquotedListFile) {
    EditorCommand command = ParseEditorCommand("/M 2 \"C:\\my lists\\files.txt\"");
    EXPECT_EQ(command.form, CommandForm::List);
    EXPECT_EQ(command.count, 2);
    EXPECT_EQ(command.listFile, "C:\\my lists\\files.txt");
    EXPECT_EQ(CopyDataLine(command), 0);
    EXPECT_EQ(ParseEditorCommand("/M 2.5 l.txt").count, 2);  // ties to even
    EXPECT_EQ(ParseEditorCommand("/M 3.5 l.txt").count, 4);
    EXPECT_EQ(ParseEditorCommand("/M x l.txt").count, 0);
    EXPECT_EQ(ParseEditorCommand("/M ").listFile, "");
}

// A backslash or a drive colon is enough to leave a name alone, so even the drive-relative
// "C:a.bas" stays as it is.
TEST(AbsoluteIfBare, PrefixesOnlyBareNames) {
    EXPECT_EQ(AbsoluteIfBare("a.bas", "C:\\work"), "C:\\work\\a.bas");
    EXPECT_EQ(AbsoluteIfBare("sub\\a.bas", "C:\\work"), "sub\\a.bas");
    EXPECT_EQ(AbsoluteIfBare("C:\\x\\a.bas", "C:\\work"), "C:\\x\\a.bas");
    EXPECT_EQ(AbsoluteIfBare("C:a.bas", "C:\\work"), "C:a.bas");
}

TEST(ListFile, ReadsTheFirstCountLinesByTheLineRules) {
    // The literal is split after \x1A because the C that follows is a hexadecimal digit and would
    // be read as part of the escape.
    std::string data = "\"C:\\a.bas\"\r\nC:\\b\nc.bas\rC:\\c.bas\r\n\x1A" "C:\\after.bas\r\n";
    std::vector<std::string> paths = ListFilePaths(data, 5);
    ASSERT_EQ(paths.size(), 4u);  // one empty path past the end: the hand-over stops there
    EXPECT_EQ(paths[0], "C:\\a.bas");
    EXPECT_EQ(paths[1], "C:\\b\nc.bas");  // a lone LF stays in the line
    EXPECT_EQ(paths[2], "C:\\c.bas");
    EXPECT_EQ(paths[3], "");              // 0x1A ended the data
    // The huge count yields two entries: reading stops at the end of the data, not at the count.
    EXPECT_EQ(ListFilePaths("x\r\n", 2000000000), (std::vector<std::string>{"x", ""}));
    EXPECT_EQ(ListFilePaths("x\r\ny", 2), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(ListFilePaths(data, 0).empty());
    EXPECT_TRUE(ListFilePaths(data, -3).empty());
}

TEST(CopyDataPath, StopsAtNulOrDeclaredSizeAndTrimsBlanks) {
    const char record[] = "  C:\\a.bas \0garbage";
    EXPECT_EQ(CopyDataPath(record, sizeof(record)), "C:\\a.bas");
    // No NUL here, so only the declared size of 4 ends the path before "XY".
    const char unterminated[] = {'C', ':', '\\', 'b', 'X', 'Y'};
    EXPECT_EQ(CopyDataPath(unterminated, 4), "C:\\b");
    EXPECT_EQ(CopyDataPath(nullptr, 10), "");
    EXPECT_EQ(CopyDataPath(record, 0), "");
}

}  // namespace
