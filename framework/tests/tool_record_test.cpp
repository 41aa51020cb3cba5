// The tools record as the tools manager writes it and both programs read it back.
#include "framework/tool_record.h"

#include <gtest/gtest.h>

// Checks the fixed-width tool record: the name starts at 0, the path at 64, the arguments at 320
// and the menu flag sits at 1343. Records are built, read back and matched by name, and paths are
// sorted into kinds by their ending.
TEST(ToolRecord, BuildPadsCutsAndReadsBack) {
    ToolFields tool{"  Name & Co ", "C:\\My Tools\\t.exe", std::string(1100, 'a'), true};
    std::string record = BuildToolRecord(tool);
    ASSERT_EQ(record.size(), kToolRecordSize);
    EXPECT_EQ(record.substr(0, 11), "Name & Co  ");  // leading blanks dropped, padded
    EXPECT_EQ(record.substr(64, 17), "C:\\My Tools\\t.exe");
    // Of 1100 characters 1023 fit, filling 320 to 1342, so the flag at 1343 is not overwritten.
    EXPECT_EQ(record.substr(320, 1023), std::string(1023, 'a'));  // cut to its width
    EXPECT_EQ(record[1343], '1');

    ToolFields back = ReadToolRecord(record);
    EXPECT_EQ(back.name, "Name & Co");
    EXPECT_EQ(back.path, "C:\\My Tools\\t.exe");
    EXPECT_EQ(back.arguments.size(), 1023u);
    EXPECT_TRUE(back.showInMenu);

    tool.showInMenu = false;
    tool.name = std::string(70, 'n');
    record = BuildToolRecord(tool);
    EXPECT_EQ(record[1343], ' ');
    // A 64-character name leaves no padding, so reading must stop at the field's width.
    EXPECT_EQ(ReadToolRecord(record).name, std::string(64, 'n'));
    EXPECT_FALSE(ReadToolRecord("short").showInMenu);
}

TEST(ToolRecord, KeyMatchIgnoresCaseAndPadding) {
    std::string record = BuildToolRecord({"Foo Bar", "x.exe", "", false});
    EXPECT_TRUE(ToolRecordHasKey(record, "FOO BAR"));
    EXPECT_TRUE(ToolRecordHasKey(record, "foo bar"));
    EXPECT_FALSE(ToolRecordHasKey(record, "Foo"));
    EXPECT_FALSE(ToolRecordHasKey("", ""));  // no record belongs to anything
    EXPECT_TRUE(ToolRecordHasKey(BuildToolRecord({"   ", "x.exe", "", false}), ""));
}

TEST(ToolRecord, KindByLastFourCharacters) {
    EXPECT_EQ(ToolKindOf("C:\\a\\help.ChM"), ToolKind::Help);
    EXPECT_EQ(ToolKindOf("tool.EXE"), ToolKind::Program);
    // The trailing blank counts: the last four characters are "exe ", not ".exe".
    EXPECT_EQ(ToolKindOf("tool.exe "), ToolKind::Document);
    EXPECT_EQ(ToolKindOf("manual.pdf"), ToolKind::Document);
    EXPECT_EQ(ToolKindOf("exe"), ToolKind::Document);
}
