// trmtool: create, import, list and export run as a user runs them.
#include "trm/tests/trm_fixture.h"

namespace {

// Each test starts the built trmtool.exe as a child process and checks its exit code, the text it
// printed and the files it left. A test makes a database with create, feeds it a text file with
// import, then looks at the outcome through list and export or by opening the database directly.
// The tests share no records, since every one gets its own scratch folder and database path.
class Tool : public ::testing::Test {
protected:
    // Declared before the two paths, because members are initialised in order and both paths come
    // from this folder.
    ScratchFolder folder{L"trm_tool"};
    std::wstring db = folder.File(L"VIRN_KBDMACROS.TRM");
    std::wstring output = folder.File(L"out.txt");

    DWORD Run(const std::wstring& args) {
        Child tool(std::wstring(VIRN_TEST_PROGRAM_DIR) + L"\\trmtool.exe", args, output);
        EXPECT_TRUE(tool.Started());
        return tool.Wait();
    }
    // Exact comparisons against this text rely on each run starting the output file afresh.
    std::string Output() { return ReadBytes(output); }
    std::wstring Q(const std::wstring& path) { return L"\"" + path + L"\""; }
};

// Counts characters as written, so an escape takes its encoded width; text longer than width would
// be cut.
std::string Pad(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// Macro records: key 15 bytes, 60 unread bytes, then the text.
const std::string kMacroFile = "# keyboard macros\r\n" + Pad("Ctrl1", 15) + "for Ctrl+1\\x20\\x20" +
                               std::string(48, ' ') + "Print \"Hi\"\\r\\n\r\n" + Pad("alt0", 15) +
                               Pad("\\x00 zero", 63) + "a\\\\b\\tc\n\nAlt9";

// The three records cover a last line without a line end, an empty line between records and a key
// in lower case. Lengths count decoded bytes: 15 + 60 + 12 = 87 for Ctrl1 and 15 + 60 + 5 = 80 for
// alt0, whose middle part is padded to 63 because \x00 is four characters for one byte.
TEST_F(Tool, ImportListExportAndImportAgain) {
    ASSERT_EQ(Run(L"create " + Q(db) + L" \"Macro Key\" 15"), 0u) << Output();
    std::wstring in = folder.File(L"macros.txt");
    WriteBytes(in, kMacroFile);
    ASSERT_EQ(Run(L"import " + Q(db) + L" " + Q(in)), 0u) << Output();
    EXPECT_EQ(Output(), "3 records stored, 0 replaced\r\n");

    ASSERT_EQ(Run(L"list " + Q(db)), 0u);
    EXPECT_EQ(Output(), "80\talt0           \\x00 zero\r\n4\tAlt9\r\n87\tCtrl1          for Ctrl+1\r\n");

    std::wstring exported = folder.File(L"export.txt");
    ASSERT_EQ(Run(L"export " + Q(db) + L" " + Q(exported)), 0u);
    EXPECT_EQ(Output(), "3 records exported\r\n");
    EXPECT_EQ(ReadBytes(exported), Pad("alt0", 15) + Pad("\\x00 zero", 63) + "a\\\\b\\tc\r\nAlt9\r\n" +
                                       Pad("Ctrl1", 15) + Pad("for Ctrl+1", 60) + "Print \"Hi\"\\r\\n\r\n");

    // The export read back into another database gives the same records.
    std::wstring copy = folder.File(L"COPY.TRM");
    ASSERT_EQ(Run(L"create " + Q(copy) + L" K 15"), 0u);
    ASSERT_EQ(Run(L"import " + Q(copy) + L" " + Q(exported)), 0u) << Output();
    OpenDb a(db), b(copy);
    EXPECT_EQ(ListAll(a.h), ListAll(b.h));
    std::string macro = GetEqual(a.h, "CTRL1");
    EXPECT_EQ(macro.substr(75), "Print \"Hi\"\r\n");  // the editor inserts from byte 76 on
}

// With an 8-byte key, key1 matches KEY1 in spite of its case, and the new record's own bytes are
// what stays stored.
TEST_F(Tool, ImportReplacesRecordsWithAPresentKey) {
    ASSERT_EQ(Run(L"create " + Q(db) + L" Key 8"), 0u);
    std::wstring in = folder.File(L"first.txt");
    WriteBytes(in, "KEY1    old\r\nKEY2    two\r\n");
    ASSERT_EQ(Run(L"import " + Q(db) + L" " + Q(in)), 0u);
    WriteBytes(in, "key1    new and longer\r\nKEY3    three\r\n");
    ASSERT_EQ(Run(L"import " + Q(db) + L" " + Q(in)), 0u);
    EXPECT_EQ(Output(), "1 records stored, 1 replaced\r\n");
    OpenDb h(db);
    EXPECT_EQ(ListAll(h.h),
              (std::vector<std::string>{"key1    new and longer", "KEY2    two", "KEY3    three"}));
}

TEST_F(Tool, AMalformedFileStoresNothing) {
    ASSERT_EQ(Run(L"create " + Q(db) + L" Key 8"), 0u);
    std::wstring in = folder.File(L"bad.txt");
    WriteBytes(in, "GOOD    record\r\n# fine\r\nBAD     \\z\r\n");
    EXPECT_EQ(Run(L"import " + Q(db) + L" " + Q(in)), 1u);
    EXPECT_NE(Output().find("bad.txt:3:"), std::string::npos) << Output();
    OpenDb h(db);
    EXPECT_EQ(ListAll(h.h).size(), 0u);
}

TEST_F(Tool, RefusesWhatItCannotDo) {
    struct Case { std::wstring args; DWORD exitCode; };
    ASSERT_EQ(Run(L"create " + Q(db) + L" Key 8"), 0u);
    // Refused arguments give 2; requests that are well formed but fail give 1. The long key name
    // has 30 bytes.
    const Case cases[] = {
        {L"", 2},
        {L"list", 2},
        {L"frobnicate " + Q(db), 2},
        {L"create " + Q(folder.File(L"X.TRM")) + L" Key 256", 2},
        {L"create " + Q(folder.File(L"X.TRM")) + L" Key 0", 2},
        {L"create " + Q(folder.File(L"X.TRM")) + L" \"a name longer than twenty-five\" 8", 2},
        {L"create " + Q(db) + L" Key 8", 1},  // present: left alone
        {L"list " + Q(folder.File(L"MISSING.TRM")), 1},
        {L"import " + Q(db) + L" " + Q(folder.File(L"missing.txt")), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.args), c.exitCode) << std::string(c.args.begin(), c.args.end());
    EXPECT_EQ(Run(L"--help"), 0u);
    EXPECT_NE(Output().find("Record text"), std::string::npos);
}

}  // namespace
