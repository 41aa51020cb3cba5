// Backup names, the backup record and the key description, and the Save As filter table.
#include "shell/documents/backup_rules.h"
#include "shell/documents/save_filters.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(BackupNames, PlainAndDateStamped) {
    // Month, hour, minute and second have one digit here, which shows the zero padding: 8:15:02 on
    // 31 January becomes "20240131_081502".
    const LocalTime t{2024, 1, 31, 8, 15, 2};
    // A plain backup name keeps the document's letter case, while a dated one upper-cases the
    // extension and puts the stamp before it. The dot in "my.dir" belongs to the folder, so "prog"
    // counts as having no extension.
    struct Case { const wchar_t* path; bool dated; const wchar_t* file; const wchar_t* name; } cases[] = {
        {L"C:\\src\\prog.bas", false, L"C:\\src\\prog.bas.bak", L"prog.bas"},
        {L"C:\\src\\Prog.BI", false, L"C:\\src\\Prog.BI.bak", L"Prog.BI"},
        {L"C:\\src\\prog.bas", true, L"C:\\src\\prog_20240131_081502.BAS.bak", L"prog_20240131_081502.BAS"},
        {L"C:\\my.dir\\prog", true, L"C:\\my.dir\\prog_20240131_081502.bak", L"prog_20240131_081502"},
    };
    for (const Case& c : cases) {
        std::wstring file = BackupFileName(c.path, c.dated, t);
        EXPECT_EQ(file, c.file);
        EXPECT_EQ(BackupNameOf(file), c.name);
    }
    EXPECT_EQ(BackupFileName(L"a.txt", true, LocalTime{2023, 12, 5, 23, 0, 59}), L"a_20231205_230059.TXT.bak");
}

// Only the extension of the file name counts, in either letter case. A folder called "x.bak" does
// not stop the backup.
TEST(BackupNames, BakDocumentsTakeNoBackup) {
    EXPECT_FALSE(TakesBackup(L"C:\\x\\prog.bak"));
    EXPECT_FALSE(TakesBackup(L"C:\\x\\prog.BaK"));
    EXPECT_TRUE(TakesBackup(L"C:\\x.bak\\prog"));
    EXPECT_TRUE(TakesBackup(L"C:\\x\\prog.bas"));
}

// The s suffix keeps the NUL inside the text, which makes it five bytes: a, NUL, b, CR and LF. The
// eight-letter name is filled up with 52 blanks to make the 60-byte key.
TEST(BackupRecord, SixtyByteKeyThenTheTextAsWritten) {
    std::string record = BackupRecord("prog.bas", "a\0b\r\n"s);
    ASSERT_EQ(record.size(), 60u + 5u);
    EXPECT_EQ(record.substr(0, 8), "prog.bas");
    EXPECT_EQ(record.substr(8, 52), std::string(52, ' '));
    EXPECT_EQ(record.substr(60), "a\0b\r\n"s);

    // A name longer than the key is cut to 60 bytes, so it cannot push the text out of its place.
    std::string longName(70, 'n');
    EXPECT_EQ(BackupRecordKey(longName), std::string(60, 'n'));
    EXPECT_EQ(BackupRecord(longName, "").size(), 60u);
}

TEST(BackupRecord, KeySpecLayout) {
    std::string keySpec = DatabaseKeySpec("Backup File Name", 60);
    // 3 leading bytes, the name padded to 25 and 5 closing bytes make 33. The 16-letter name gets
    // 9 blanks.
    ASSERT_EQ(keySpec.size(), 33u);
    EXPECT_EQ(keySpec.substr(0, 3), "\x01\x01\x01");
    EXPECT_EQ(keySpec.substr(3, 25), "Backup File Name         ");
    // The s suffix is needed because the third byte is zero and would end a plain literal. 0x3C is
    // the key length 60 passed above.
    EXPECT_EQ(keySpec.substr(28), "\x01\x01\x00\x3C\x02"s);
}

TEST(SaveFilters, FollowTheDocumentsExtension) {
    // The document's own type comes first and its relatives follow in their usual order: ".INC"
    // moves 234 ahead of 233 and 235. The default extension can be the family's rather than the
    // document's, as ".dlg" gives "RC". An extension not in the table gets 225 alone and "BAS".
    struct Case { const wchar_t* ext; std::vector<int> texts; const wchar_t* def; } cases[] = {
        {L".bas", {233, 234, 235, 225}, L"BAS"},
        {L".INC", {234, 233, 235, 225}, L"INC"},
        {L".Bi", {235, 233, 234, 225}, L"BI"},
        {L".fbtpl", {236, 225}, L"FBTPL"},
        {L".dlg", {237, 225}, L"RC"},
        {L".rc2", {237, 225}, L"RC"},
        {L".txt", {238, 251, 252, 253, 254, 225}, L"TXT"},
        {L".bak", {252, 238, 251, 253, 254, 225}, L"BAK"},
        {L".xsd", {239, 225}, L"XML"},
        {L".shtml", {240, 225}, L"HTML"},
        {L".hxx", {241, 225}, L"C"},
        {L".c", {241, 225}, L"C"},
        {L".jad", {242, 225}, L"JAVA"},
        {L".js", {243, 225}, L"JS"},
        {L".odl", {244, 225}, L"IDL"},
        {L".py", {225}, L"BAS"},
        {L"", {225}, L"BAS"},
        {L".", {225}, L"BAS"},
    };
    for (const Case& c : cases) {
        SaveFilter f = SaveFilterFor(c.ext);
        EXPECT_EQ(f.texts, c.texts) << c.ext;
        EXPECT_STREQ(f.defaultExtension, c.def) << c.ext;
    }
}
