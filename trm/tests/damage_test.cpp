// Files that are missing, foreign, cut or damaged: trm_Open answers 0 or the calls answer errors,
// and the caller goes on.
#include "trm/tests/trm_fixture.h"

#include <functional>

namespace {

constexpr int kKey = 20;
constexpr int kRecords = 300;

std::string Record(int i) {
    std::string key = "record " + std::to_string(i);
    key.resize(kKey, ' ');
    return key + std::string(500 + i, static_cast<char>('a' + i % 26));
}

// The bytes of a database of kRecords records, made once for all the cases.
const std::string& GoodBytes() {
    static const std::string bytes = [] {
        ScratchFolder folder(L"trm_good");
        std::wstring path = folder.File(L"GOOD.TRM");
        EXPECT_EQ(CreateDb(path, kKey), 0);
        OpenDb db(path);
        for (int i = 0; i < kRecords; ++i)
            EXPECT_EQ(Insert(db.h, Record(i)), 0);
        return ReadBytes(path);
    }();
    return bytes;
}

bool IsError(int result) { return result == TRM_DAMAGED || result == TRM_IO_ERROR; }

std::string Patched(std::string bytes, size_t at, const std::string& with) {
    return bytes.replace(at, with.size(), with);
}

std::string Garbage(size_t size, unsigned seed) {
    std::string g(size, '\0');
    for (char& c : g) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return g;
}

TEST(Damage, OpenRefusesFilesThatAreNotOurDatabases) {
    ScratchFolder folder(L"trm_refuse");
    const std::string& good = GoodBytes();
    struct Case { const char* what; std::function<std::string()> bytes; };
    const Case cases[] = {
        {"empty file", [] { return std::string(); }},
        {"text", [] { return std::string("[Settings]\r\nLanguage=English\r\n"); }},
        {"random bytes", [] { return Garbage(50000, 7); }},
        {"SQLite header then random bytes",
         [] { return std::string("SQLite format 3\0", 16) + Garbage(8192, 3); }},
        {"another program's SQLite file", [&] { return Patched(good, 68, std::string(4, '\0')); }},
        {"a newer format", [&] { return Patched(good, 60, std::string("\0\0\0\x02", 4)); }},
        {"the first 100 bytes", [&] { return good.substr(0, 100); }},
    };
    for (const Case& c : cases) {
        std::wstring path = folder.File(L"BAD.TRM");
        WriteBytes(path, c.bytes());
        EXPECT_EQ(trm_Open(path.c_str(), 1), 0) << c.what;
    }
    EXPECT_EQ(trm_Open(folder.File(L"MISSING.TRM").c_str(), 1), 0);
    EXPECT_EQ(trm_Open(folder.File(L"").c_str(), 1), 0);  // the folder itself
}

// Damage past the first page may go unseen until a call reads it: then that call answers an error.
// Each case is caught either way; and the calls, not only the open, must be seen catching some.
TEST(Damage, CallsOnADamagedDatabaseAnswerErrors) {
    ScratchFolder folder(L"trm_damaged");
    const std::string& good = GoodBytes();
    ASSERT_GT(good.size(), 40000u);
    std::string oneRecord = good;
    size_t body = oneRecord.find("record 150");
    ASSERT_NE(body, std::string::npos);
    oneRecord[body + kKey + 100] ^= 0x20;  // one bit of one stored record
    struct Case { const char* what; std::string bytes; };
    const Case cases[] = {
        {"cut in half", good.substr(0, good.size() / 2)},
        {"pages overwritten", Patched(good, 4096, Garbage(good.size() - 8192, 11))},
        {"the last pages overwritten", Patched(good, good.size() - 20000, Garbage(20000, 5))},
        {"a record's bytes changed", oneRecord},
    };
    int caughtByCalls = 0;
    for (const Case& c : cases) {
        std::wstring path = folder.File(L"BAD.TRM");
        WriteBytes(path, c.bytes);
        int h = trm_Open(path.c_str(), 1);
        if (h == 0)
            continue;  // refused at the open: caught
        ListAll(h);
        bool error = IsError(trm_Result(h));
        for (int i = 0; i < kRecords; i += 5) {
            std::string r = Record(i);
            std::string got = GetEqual(h, r.substr(0, kKey));
            EXPECT_TRUE(got.empty() || got == r) << c.what << ": a wrong record came back";
            error |= IsError(trm_Result(h));
        }
        error |= IsError(Insert(h, Record(kRecords + 1) + std::string(30000, 'n')));
        EXPECT_TRUE(error) << c.what;
        caughtByCalls += error ? 1 : 0;
        EXPECT_EQ(trm_Close(h), 0) << c.what;
    }
    EXPECT_GE(caughtByCalls, 1) << "every damaged file was refused at the open; no call was tried";
}

TEST(Damage, AJournalOfGarbageBesideAGoodDatabaseIsIgnored) {
    ScratchFolder folder(L"trm_journal");
    std::wstring path = folder.File(L"GOOD.TRM");
    WriteBytes(path, GoodBytes());
    WriteBytes(path + L"-journal", Garbage(3000, 9));
    OpenDb db(path);
    ASSERT_GE(db.h, 1);
    EXPECT_EQ(ListAll(db.h).size(), static_cast<size_t>(kRecords));
    EXPECT_EQ(GetEqual(db.h, "RECORD 42"), Record(42));
}

}  // namespace
