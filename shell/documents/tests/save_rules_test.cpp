// When a save may replace a file by a new one, and the list of the editor's scratch files.
#include "shell/documents/scratch_list.h"
#include "shell/documents/write_method.h"

#include <gtest/gtest.h>

// Checks two pieces of save logic as plain calls, with no window and no document file. The replace
// decision gets the facts of an old file and of a fresh one; the rows between the first and the
// last change one fact at a time, so a failing name points at the fact that was missed. The
// scratch list goes to text and back and is compared field by field.
TEST(WriteMethod, OnlyAFileWithNothingOfItsOwnIsReplaced) {
    const FileFacts fresh{1, false, true, 0644, 1000, 1000};
    struct Case { const char* name; FileFacts old; bool replaced; } cases[] = {
        {"plain", {1, false, true, 0644, 1000, 1000}, true},
        {"symbolic link", {1, true, true, 0644, 1000, 1000}, false},
        {"second name", {2, false, true, 0644, 1000, 1000}, false},
        {"private", {1, false, true, 0600, 1000, 1000}, false},
        {"executable", {1, false, true, 0755, 1000, 1000}, false},
        {"another owner", {1, false, true, 0644, 0, 1000}, false},
        {"another group", {1, false, true, 0644, 1000, 0}, false},
        {"mode unknown for the old file only", {1, false, false, 0, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplacingKeepsTheFile(c.old, fresh), c.replaced) << c.name;
    // Outside Wine nothing of the mode is known of either: the replace keeps the access list.
    EXPECT_TRUE(ReplacingKeepsTheFile(FileFacts{}, FileFacts{}));
    // A link is refused before the modes are looked at, so two unknown modes do not help it.
    EXPECT_FALSE(ReplacingKeepsTheFile(FileFacts{1, true, false, 0, 0, 0}, FileFacts{}));
}

TEST(ScratchList, ReadsBackWhatItWroteAndSkipsCutOffLines) {
    const std::vector<ScratchEntry> entries = {
        {"12-345", ScratchKind::NewBytes, "Z:\\d\\~vrn1.tmp", "Z:\\d\\doc.bas"},
        {"12-345", ScratchKind::OldBytes, "Z:\\d\\~vrn2.tmp", "Z:\\d\\caf\xc3\xa9.bas"},
        {"7-1", ScratchKind::CompileCopy, "C:\\temp\\Untitled1.bas", ""},
    };
    std::string text = WriteScratchList(entries);
    // The added line ends inside its path, without target or line end; the count must stay at
    // three.
    std::vector<ScratchEntry> read = ReadScratchList(text + "7-1\tcopy\tC:\\cut");
    ASSERT_EQ(read.size(), entries.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].owner, entries[i].owner);
        EXPECT_EQ(read[i].kind, entries[i].kind);
        EXPECT_EQ(read[i].path, entries[i].path);
        EXPECT_EQ(read[i].target, entries[i].target);
    }
    // Here the lines are whole, but one has an unknown kind, one no owner and one no path.
    EXPECT_TRUE(ReadScratchList("1\tother\tC:\\x\t\n\tnew\tC:\\x\t\n1\tnew\t\t\n").empty());
    EXPECT_EQ(WriteScratchList({}), "");
}
