// TRM.DLL through its exports: creating, key matching and order, the current record, records of
// any length and content, handles and argument checks.
#include "trm/tests/trm_fixture.h"

#include <functional>

namespace {

constexpr int kKey = 20;

// The key is padded or cut to the field: with length 8, "Gamma Rays" and "new" give "Gamma Ranew".
std::string R(std::string key, const std::string& data, int keyLength = kKey) {
    key.resize(keyLength, ' ');
    return key + data;
}

// The size is checked first because a record may be shorter than its key field, and GetEqual
// answers "" for none.
std::string DataOf(const std::string& record, int keyLength = kKey) {
    return record.size() > static_cast<size_t>(keyLength) ? record.substr(keyLength) : "";
}

// A database holding the given records, with one handle open on it.
class Filled {
public:
    // The file is created without overwriting, so a folder can hold only one of these. The checks
    // are EXPECT because gtest's ASSERT returns from the function, which a constructor does not
    // allow.
    Filled(const ScratchFolder& folder, std::vector<std::string> records, int keyLength = kKey)
        : path(folder.File(L"filled.TRM")) {
        EXPECT_EQ(CreateDb(path, keyLength), 0);
        h = trm_Open(path.c_str(), 1);
        EXPECT_GE(h, 1);
        for (const std::string& r : records)
            EXPECT_EQ(Insert(h, r), 0) << r;
    }
    ~Filled() { trm_Close(h); }
    Filled(const Filled&) = delete;
    Filled& operator=(const Filled&) = delete;
    std::wstring path;
    int h = 0;
};

TEST(Create, MakesAnEmptyDatabase) {
    ScratchFolder folder(L"trm_create");
    std::wstring path = folder.File(L"NEW.TRM");
    ASSERT_EQ(CreateDb(path, kKey), 0);
    OpenDb db(path);
    ASSERT_GE(db.h, 1);
    EXPECT_NE(trm_FileIsOpen(db.h), 0);
    EXPECT_EQ(GetFirst(db.h), "");
    // Running out of records is the end of the file even when there were none to begin with.
    EXPECT_EQ(trm_Result(db.h), TRM_END_OF_FILE);
}

// Each case spoils one byte of a good description, so a refusal can come from that byte alone.
// Bytes 29 and 30 are the start, low byte first: 1 and 1 read as 1 + 256 = 257.
TEST(Create, RefusesMalformedKeyDescriptions) {
    struct Case { const char* what; int byte; unsigned char value; };
    const Case cases[] = {
        {"first lead byte", 0, 0},   {"third lead byte", 2, 2},     {"key number", 28, 2},
        {"key start 2", 29, 2},      {"key start 257", 30, 1},      {"key length 0", 31, 0},
        {"last byte", 32, 0},
    };
    ScratchFolder folder(L"trm_spec");
    std::wstring path = folder.File(L"BAD.TRM");
    for (const Case& c : cases) {
        std::vector<unsigned char> keySpec = KeySpec("Tool Name", 64);
        keySpec[c.byte] = c.value;
        int r = trm_Create(path.c_str(), keySpec.data(), 0);
        EXPECT_LT(r, 0) << c.what;
        // The refusal is a negative number, and it must not pass for a handle either.
        EXPECT_EQ(trm_FileIsOpen(r), 0) << c.what;
        // The path is the same for all cases, so a file left by one would also disturb the next.
        EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES) << c.what;
    }
    EXPECT_LT(trm_Create(path.c_str(), nullptr, 0), 0);
    EXPECT_LT(trm_Create(nullptr, KeySpec("K", 5).data(), 0), 0);
    EXPECT_LT(trm_Create(L"", KeySpec("K", 5).data(), 0), 0);
    // Creating a database does not create the folders on its path.
    EXPECT_LT(trm_Create(folder.File(L"no folder\\X.TRM").c_str(), KeySpec("K", 5).data(), 0), 0);
}

TEST(Create, WithoutOverwriteLeavesAnExistingFileAlone) {
    ScratchFolder folder(L"trm_exists");
    std::wstring db = folder.File(L"DB.TRM");
    ASSERT_EQ(CreateDb(db, kKey), 0);
    {
        OpenDb h(db);
        ASSERT_EQ(Insert(h.h, R("kept", "data")), 0);
    }
    std::wstring text = folder.File(L"TEXT.TRM");
    WriteBytes(text, "not a database\r\n");
    std::wstring empty = folder.File(L"EMPTY.TRM");
    WriteBytes(empty, "");

    // A database, a foreign file and an empty file are all refused alike. Comparing the bytes
    // shows that the file was not even opened and rewritten.
    for (const std::wstring& path : {db, text, empty}) {
        std::string before = ReadBytes(path);
        int r = CreateDb(path, kKey);
        EXPECT_EQ(r, -TRM_FILE_EXISTS);
        EXPECT_EQ(trm_FileIsOpen(r), 0);
        EXPECT_EQ(ReadBytes(path), before);
    }
    OpenDb h(db);
    EXPECT_EQ(DataOf(GetEqual(h.h, "KEPT")), "data");
    // An open handle does not change that.
    EXPECT_EQ(CreateDb(db, kKey), -TRM_FILE_EXISTS);
    EXPECT_EQ(DataOf(GetEqual(h.h, "KEPT")), "data");
}

TEST(Create, OverwriteReplacesADatabaseNoOneHasOpen) {
    ScratchFolder folder(L"trm_overwrite");
    std::wstring path = folder.File(L"DB.TRM");
    ASSERT_EQ(CreateDb(path, kKey), 0);
    {
        OpenDb h(path);
        ASSERT_EQ(Insert(h.h, R("old", "record")), 0);
        EXPECT_LT(trm_Create(path.c_str(), KeySpec("Other", 8).data(), 1), 0);  // not while in use
        // The refused overwrite leaves the open handle working and the old record in place, which
        // makes two records with this one.
        EXPECT_EQ(Insert(h.h, R("new", "record")), 0);
        OpenDb other(path);
        EXPECT_EQ(ListAll(other.h).size(), 2u);
    }
    // Both handles closed with the block above, so the same call now succeeds.
    ASSERT_EQ(trm_Create(path.c_str(), KeySpec("Other", 8).data(), 1), 0);
    OpenDb h(path);
    EXPECT_EQ(ListAll(h.h).size(), 0u);
    ASSERT_EQ(Insert(h.h, "12345678x"), 0);
    EXPECT_EQ(GetEqual(h.h, "12345678 and more"), "12345678x");  // the new key length holds
}

// The whole field is compared after padding, so "Alph" does not find "Alpha" as a prefix would,
// and "MSGBOXX" fails on its seventh byte. The empty key becomes eight blanks, which no record
// here has.
TEST(Keys, MatchInAnyCaseAndPaddedWithBlanks) {
    struct Case { const char* key; const char* data; };  // data "" means no record
    const Case cases[] = {
        {"Alpha", "1"},    {"ALPHA", "1"},     {"alpha   ", "1"}, {"Alph", ""},
        {"Alpha X", ""},   {"msgbox", "2"},    {"MSGBOXX", ""},   {"gamma ra", "3"},
        {"GAMMA RAY GUN", "3"},  // longer than the 8-byte field: the rest is not compared
        {"", ""},
    };
    ScratchFolder folder(L"trm_keys");
    Filled db(folder, {R("Alpha", "1", 8), R("MsgBox", "2", 8), R("Gamma Ra", "3", 8)}, 8);
    for (const Case& c : cases) {
        std::string r = GetEqual(db.h, c.key);
        EXPECT_EQ(DataOf(r, 8), c.data) << c.key;
        EXPECT_EQ(trm_Result(db.h), *c.data ? TRM_OK : TRM_KEY_NOT_FOUND) << c.key;
    }
}

// "Gamma Rays" is cut to "Gamma Ra" and so is already there, while "Alph" and "Alpha." are keys of
// their own. The two accepted inserts bring the two records to four.
TEST(Keys, InsertFindsAPresentKeyByTheSameRule) {
    struct Case { const char* key; int result; };
    const Case cases[] = {{"ALPHA", TRM_KEY_PRESENT}, {"alpha  ", TRM_KEY_PRESENT},
                          {"Gamma Rays", TRM_KEY_PRESENT}, {"Alph", TRM_OK}, {"Alpha.", TRM_OK}};
    ScratchFolder folder(L"trm_present");
    Filled db(folder, {R("Alpha", "1", 8), R("Gamma Ra", "3", 8)}, 8);
    for (const Case& c : cases)
        EXPECT_EQ(Insert(db.h, R(c.key, "new", 8)), c.result) << c.key;
    EXPECT_EQ(ListAll(db.h).size(), 4u);
}

TEST(Keys, OneOrderForListingAndPrefixes) {
    ScratchFolder folder(L"trm_order");
    Filled db(folder, {R("MessageBoxW", "w"), R("MsgBox", ""), R("messageBeep", ""), R("MessageBoxA", "a"),
                       R("Mid", ""), R("Left", ""), R("MESSAGE", "")});
    std::vector<std::string> keys;
    // The padding is trimmed for the comparison: in "Left" the last byte that is not blank is at
    // 3, so 4 characters are kept.
    for (const std::string& r : ListAll(db.h))
        keys.push_back(r.substr(0, r.find_last_not_of(' ', kKey - 1) + 1));
    // Keys are ordered by their folded form. The blank padding sorts below the letters, so
    // "MESSAGE" comes before the longer names that begin with it.
    EXPECT_EQ(keys, (std::vector<std::string>{"Left", "MESSAGE", "messageBeep", "MessageBoxA", "MessageBoxW",
                                              "Mid", "MsgBox"}));
    EXPECT_EQ(trm_Result(db.h), TRM_END_OF_FILE);

    struct Case { const char* prefix; std::vector<std::string> names; };
    const Case cases[] = {
        {"message", {"MESSAGE", "MESSAGEBEEP", "MESSAGEBOXA", "MESSAGEBOXW"}},
        {"MessageBox", {"MESSAGEBOXA", "MESSAGEBOXW"}},
        {"m", {"MESSAGE", "MESSAGEBEEP", "MESSAGEBOXA", "MESSAGEBOXW", "MID", "MSGBOX"}},
        {"Mo", {}},
        {"Z", {}},
    };
    // As word completion lists names: from GetEqualOrGreater on, while the name has the prefix.
    for (const Case& c : cases) {
        std::string prefix = c.prefix;
        for (char& ch : prefix)
            ch = static_cast<char>(toupper(ch));
        std::vector<std::string> names;
        // The walk starts at the first key not below the prefix. For "Mo" that is MsgBox, which
        // lacks the prefix and ends the walk at once; for "Z" there is no such key and the loop is
        // never entered.
        for (std::string r = GetEqualOrGreater(db.h, c.prefix); !r.empty(); r = GetNext(db.h)) {
            std::string name = r.substr(0, r.find_last_not_of(' ', kKey - 1) + 1);
            for (char& ch : name)
                ch = static_cast<char>(toupper(ch));
            // Keys with one prefix lie side by side in the order, so the first name without it
            // ends the list.
            if (name.compare(0, prefix.size(), prefix) != 0)
                break;
            names.push_back(name);
        }
        EXPECT_EQ(names, c.names) << c.prefix;
    }
    EXPECT_EQ(GetEqualOrGreater(db.h, "N"), "");
    // A search for an equal or greater key that finds nothing has run past the end; it does not
    // answer TRM_KEY_NOT_FOUND as GetEqual does.
    EXPECT_EQ(trm_Result(db.h), TRM_END_OF_FILE);
    EXPECT_EQ(DataOf(GetEqualOrGreater(db.h, "messageboxa")), "a");
}

// Bytes above 0x7F are not letters to the store: they match only themselves and list after ASCII.
TEST(Keys, BytesAbove7FMatchExactlyAndListAfterAscii) {
    ScratchFolder folder(L"trm_high");
    Filled db(folder, {R("\xE9t\xE9", "small"), R("Zeta", "z"), R("\xC9t\xE9", "capital"), R("alpha", "a")});
    std::vector<std::string> data;
    for (const std::string& r : ListAll(db.h))
        data.push_back(DataOf(r));
    // The first bytes compare as unsigned values: 0x41, 0x5A, 0xC9, 0xE9. Taken as signed
    // characters, the last two would be negative and come first.
    EXPECT_EQ(data, (std::vector<std::string>{"a", "z", "capital", "small"}));
    EXPECT_EQ(DataOf(GetEqual(db.h, "\xE9T\xE9")), "small");  // the ASCII letter still folds
    EXPECT_EQ(DataOf(GetEqual(db.h, "\xC9T\xE9")), "capital");
    // The third byte of the stored key is 0xE9, and only ASCII letters fold.
    EXPECT_EQ(GetEqual(db.h, "\xC9T\xC9"), "");
    EXPECT_EQ(Insert(db.h, R("\xE9T\xE9", "again")), TRM_KEY_PRESENT);
}

// The tools manager's route: after an insert answered 5, Delete removes the record of that key,
// not the record that was current before.
TEST(KeyPresent, DeleteThenInsertReplaces) {
    ScratchFolder folder(L"trm_replace");
    Filled db(folder, {R("Editor", "v1"), R("Help", "h"), R("Viewer", "v")});
    // This makes Editor the current record. Had the refused insert below not moved on to Help, the
    // Delete would take Editor away.
    EXPECT_EQ(DataOf(GetFirst(db.h)), "v1");
    EXPECT_EQ(Insert(db.h, R("HELP", "h2")), TRM_KEY_PRESENT);
    EXPECT_EQ(trm_Delete(db.h), 0);
    EXPECT_EQ(GetEqual(db.h, "help"), "");
    EXPECT_EQ(Insert(db.h, R("HELP", "h2")), 0);
    EXPECT_EQ(DataOf(GetEqual(db.h, "Help")), "h2");
    EXPECT_EQ(DataOf(GetEqual(db.h, "Editor")), "v1");
    EXPECT_EQ(ListAll(db.h).size(), 3u);
}

// The backup route: Insert answers 5, GetEqual makes the record current, Update stores the new text.
TEST(KeyPresent, GetEqualThenUpdateChangesTheLength) {
    ScratchFolder folder(L"trm_backup");
    Filled db(folder, {R("prog.bas", "short")});
    std::string text(200000, 'x');
    // The NULs near the start and in the last place would show a length taken from the text
    // instead of from the argument.
    text[10] = '\0';
    text[199999] = '\0';
    std::string longer = R("PROG.BAS", text);
    ASSERT_EQ(Insert(db.h, longer), TRM_KEY_PRESENT);
    std::string key = R("prog.bas", "");
    // A null buffer is accepted when its capacity is 0. The answer is still the full length, 20 +
    // 5 = 25, and the record becomes current, which is all that Update needs.
    EXPECT_EQ(trm_GetEqual(db.h, 1, key.data(), kKey, nullptr, 0), kKey + 5);  // the record is not read
    EXPECT_EQ(trm_Result(db.h), 0);
    ASSERT_EQ(Update(db.h, longer), 0);
    // At 200020 bytes the record is longer than the helper's first buffer, so this also goes
    // through its second read. The key comes back in capitals because Update replaces the whole
    // record, key included.
    EXPECT_EQ(GetEqual(db.h, "prog.bas"), longer);
    // Going from long to short shows that nothing of the old text stays behind.
    ASSERT_EQ(Update(db.h, R("prog.bas", "s")), 0);
    EXPECT_EQ(GetEqual(db.h, "PROG.BAS"), R("prog.bas", "s"));
    EXPECT_EQ(ListAll(db.h).size(), 1u);
}

TEST(Records, AnyBytesAndAnyLength) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += static_cast<char>(b);
    // The key is the first 20 bytes whatever they are. In the last record that is 12 bytes with a
    // NUL among them and 8 of the 20 NULs that follow, so the key and its length have to be passed
    // on without stopping at a NUL.
    const std::string records[] = {
        R("nul", std::string("a\0b\0\0", 5)),
        R("every byte", everyByte),
        "x",                                   // shorter than the key field
        R("big", std::string(3 << 20, '\xFF')),
        std::string("nul in key\0x", 12) + std::string(kKey, '\0'),
    };
    ScratchFolder folder(L"trm_bytes");
    Filled db(folder, {});
    for (const std::string& r : records)
        ASSERT_EQ(Insert(db.h, r), 0) << r.substr(0, kKey);
    // The reads wait until all records are in, so each is found among the others and not just as
    // the latest one.
    for (const std::string& r : records)
        EXPECT_EQ(GetEqual(db.h, r.substr(0, kKey)), r) << r.substr(0, kKey);
    EXPECT_EQ(GetEqual(db.h, "X"), "x");
}

TEST(Records, ShortBufferGetsTheStartAndTheWholeLength) {
    ScratchFolder folder(L"trm_short");
    std::string record = R("long one", std::string(80, 'd'));
    Filled db(folder, {record, R("next", "n")});
    // The call is told of 30 bytes only; the 31st keeps its # unless the call writes too far.
    std::vector<char> buffer(31, '#');
    // The answer is the whole length, 20 + 80 = 100, by which the caller learns how much room to
    // make. A short buffer is not an error, so the result stays 0.
    EXPECT_EQ(trm_GetEqual(db.h, 1, "LONG ONE", 8, buffer.data(), 30), 100);
    EXPECT_EQ(std::string(buffer.data(), 30), record.substr(0, 30));
    EXPECT_EQ(buffer[30], '#');
    EXPECT_EQ(trm_Result(db.h), 0);
    // Read whole again by its first bytes, as the header tells callers to.
    std::vector<char> whole(100);
    // The 30 bytes hold the full 20-byte key, and what follows it is not compared. A first buffer
    // shorter than the key field would not be enough to find the record again.
    EXPECT_EQ(trm_GetEqual(db.h, 1, buffer.data(), 30, whole.data(), 100), 100);
    EXPECT_EQ(std::string(whole.data(), 100), record);
    // Both reads leave "long one" as the current record, so the walk goes on from there.
    EXPECT_EQ(DataOf(GetNext(db.h)), "n");
}

TEST(Current, CallsThatNeedACurrentRecord) {
    struct Case { const char* what; std::function<int(int h, int other)> run; int result; };
    // In these cases the commas run the calls from left to right and hand back the value of the
    // last one, which is the call under test.
    const Case cases[] = {
        {"Update on a fresh handle", [](int h, int) { return Update(h, R("A", "new")); }, TRM_NO_CURRENT},
        {"Delete on a fresh handle", [](int h, int) { return trm_Delete(h); }, TRM_NO_CURRENT},
        {"GetNext on a fresh handle", [](int h, int) { return GetNext(h), trm_Result(h); }, TRM_NO_CURRENT},
        {"Delete after a failed GetEqual",
         [](int h, int) { return GetFirst(h), GetEqual(h, "none"), trm_Delete(h); }, TRM_NO_CURRENT},
        {"Update after GetNext ran past the end",
         [](int h, int) { return GetEqual(h, "C"), GetNext(h), Update(h, R("C", "x")); }, TRM_NO_CURRENT},
        {"Delete twice",
         [](int h, int) { return GetEqual(h, "B"), trm_Delete(h), trm_Delete(h); }, TRM_NO_CURRENT},
        {"Update after another handle deleted it",
         [](int h, int other) {
             // The first handle still stands on B when the other one deletes it. The loss is
             // noticed at the Update, which must not bring the record back.
             return GetEqual(h, "B"), GetEqual(other, "b"), trm_Delete(other), Update(h, R("B", "x"));
         },
         TRM_NO_CURRENT},
        {"Update to a key another record holds",
         [](int h, int) { return GetEqual(h, "A"), Update(h, R("c", "x")); }, TRM_KEY_PRESENT},
    };
    for (const Case& c : cases) {
        // The folder and database are made anew for each case, because some cases delete a record.
        ScratchFolder folder(L"trm_current");
        Filled db(folder, {R("A", "a"), R("B", "b"), R("C", "c")});
        // The inserts ran on the handle inside Filled, so a handle without any current record has
        // to be opened here.
        OpenDb fresh(db.path), other(db.path);
        EXPECT_EQ(c.run(fresh.h, other.h), c.result) << c.what;
        // The result kept for the handle must agree with what the call itself answered.
        EXPECT_EQ(trm_Result(fresh.h), c.result) << c.what;
        // A refused call must change nothing: A and C keep their data in every case, including the
        // one that tries to give A the key of C.
        EXPECT_EQ(DataOf(GetEqual(fresh.h, "A")), "a") << c.what;
        EXPECT_EQ(DataOf(GetEqual(fresh.h, "C")), "c") << c.what;
    }
}

TEST(Current, ListingGoesOnAfterADeleteAndAKeyChange) {
    ScratchFolder folder(L"trm_walk");
    Filled db(folder, {R("A", "a"), R("B", "b"), R("C", "c")});
    EXPECT_EQ(DataOf(GetFirst(db.h)), "a");
    EXPECT_EQ(trm_Delete(db.h), 0);
    // After a delete there is no current record, yet the handle keeps its place, and GetNext goes
    // on to the first key after the deleted one.
    EXPECT_EQ(DataOf(GetNext(db.h)), "b");
    EXPECT_EQ(Update(db.h, R("Z", "b moved")), 0);
    // The update moved the record, and the handle's place with it, from B to Z. The next step
    // therefore looks past Z and finds the end, although C was never visited.
    EXPECT_EQ(GetNext(db.h), "");
    EXPECT_EQ(trm_Result(db.h), TRM_END_OF_FILE);
    std::vector<std::string> all = ListAll(db.h);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(DataOf(all[0]), "c");
    EXPECT_EQ(DataOf(all[1]), "b moved");
}

TEST(Handles, UnknownAndClosedHandlesAnswerNotOpen) {
    ScratchFolder folder(L"trm_handles");
    std::wstring path = folder.File(L"H.TRM");
    ASSERT_EQ(CreateDb(path, kKey), 0);
    int closed = trm_Open(path.c_str(), 1);
    ASSERT_GE(closed, 1);
    EXPECT_EQ(trm_Close(closed), 0);
    std::string record = R("A", "a");
    char buffer[8];
    // 0 is also what a failed open answers, so a caller that forgets to check it gets TRM_NOT_OPEN
    // from its calls. The last value was a real handle until it was closed.
    for (int h : {0, -1, 12345, closed}) {
        EXPECT_EQ(trm_FileIsOpen(h), 0) << h;
        EXPECT_EQ(trm_Result(h), TRM_NOT_OPEN) << h;
        EXPECT_EQ(Insert(h, record), TRM_NOT_OPEN) << h;
        EXPECT_EQ(Update(h, record), TRM_NOT_OPEN) << h;
        EXPECT_EQ(trm_Delete(h), TRM_NOT_OPEN) << h;
        // The Get calls answer a length, so they can only say 0 here; the reason is in trm_Result.
        EXPECT_EQ(trm_GetFirst(h, 1, buffer, 8), 0) << h;
        EXPECT_EQ(trm_GetNext(h, buffer, 8), 0) << h;
        EXPECT_EQ(trm_GetEqual(h, 1, "A", 1, buffer, 8), 0) << h;
        EXPECT_EQ(trm_Close(h), TRM_NOT_OPEN) << h;
    }
    EXPECT_NE(trm_Open(path.c_str(), 1), closed);  // numbers are not reused
}

TEST(Handles, SeveralOnOneFileKeepTheirOwnPlace) {
    ScratchFolder folder(L"trm_two");
    Filled db(folder, {R("A", "a"), R("B", "b"), R("C", "c")});
    OpenDb second(db.path);
    ASSERT_GE(second.h, 1);
    EXPECT_NE(second.h, db.h);
    EXPECT_EQ(DataOf(GetFirst(db.h)), "a");
    EXPECT_EQ(DataOf(GetEqual(second.h, "C")), "c");
    // The other handle has gone to C meanwhile, but this one continues from its own place at A.
    EXPECT_EQ(DataOf(GetNext(db.h)), "b");
    EXPECT_EQ(trm_Delete(second.h), 0);
    EXPECT_EQ(Insert(second.h, R("BB", "bb")), 0);
    // GetNext looks for the following key in the database as it is now, not in a list made at
    // GetFirst. It therefore finds BB, inserted after the walk began, and then the end, because C
    // has been deleted.
    EXPECT_EQ(DataOf(GetNext(db.h)), "bb");
    EXPECT_EQ(GetNext(db.h), "");
    EXPECT_EQ(trm_Close(second.h), 0);
    // The handle is already closed, and 0 keeps the destructor from closing it again.
    second.h = 0;
    EXPECT_EQ(DataOf(GetEqual(db.h, "A")), "a");
}

TEST(Arguments, RefusedWithoutTouchingTheDatabase) {
    ScratchFolder folder(L"trm_args");
    Filled db(folder, {R("A", "a")});
    char buffer[64];
    struct Case { const char* what; std::function<int(int h)> run; int result; };
    const Case cases[] = {
        {"GetEqual key number 2",
         [&](int h) { return trm_GetEqual(h, 2, "A", 1, buffer, 64); }, TRM_BAD_KEY_NUMBER},
        {"GetFirst key number 0", [&](int h) { return trm_GetFirst(h, 0, buffer, 64); }, TRM_BAD_KEY_NUMBER},
        {"negative capacity", [&](int h) { return trm_GetFirst(h, 1, buffer, -1); }, TRM_BAD_ARGUMENT},
        {"null buffer with room", [&](int h) { return trm_GetFirst(h, 1, nullptr, 10); }, TRM_BAD_ARGUMENT},
        {"negative key length",
         [&](int h) { return trm_GetEqual(h, 1, "A", -1, buffer, 64); }, TRM_BAD_ARGUMENT},
        {"null key with length",
         [&](int h) { return trm_GetEqualOrGreater(h, 1, nullptr, 3, buffer, 64); }, TRM_BAD_ARGUMENT},
    };
    for (const Case& c : cases) {
        // A refused Get call answers 0, the same as for no record, so the caller needs trm_Result
        // to tell the two apart.
        EXPECT_EQ(c.run(db.h), 0) << c.what;  // no record length
        EXPECT_EQ(trm_Result(db.h), c.result) << c.what;
    }
    // A record needs at least one byte. The helpers rely on this when they use "" for no record.
    EXPECT_EQ(trm_Insert(db.h, "", 0), TRM_BAD_ARGUMENT);
    EXPECT_EQ(trm_Insert(db.h, nullptr, 4), TRM_BAD_ARGUMENT);
    EXPECT_EQ(trm_Insert(db.h, "B", -1), TRM_BAD_ARGUMENT);
    // With A current, the refusal of the Update below can come only from the empty record and not
    // from TRM_NO_CURRENT.
    GetFirst(db.h);
    EXPECT_EQ(trm_Update(db.h, "", 0), TRM_BAD_ARGUMENT);
    // The second argument is refused at 0 and at 2, on a file that opens with 1.
    EXPECT_EQ(trm_Open(db.path.c_str(), 0), 0);
    EXPECT_EQ(trm_Open(db.path.c_str(), 2), 0);
    EXPECT_EQ(trm_Open(nullptr, 1), 0);
    // After all the refused calls the one record is still there, byte for byte, and nothing was
    // added.
    EXPECT_EQ(ListAll(db.h), std::vector<std::string>{R("A", "a")});
}

}  // namespace
