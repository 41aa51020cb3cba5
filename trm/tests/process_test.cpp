// Several processes on one file: what one commits the others see, writers at once lose nothing,
// and a writer killed in the middle leaves every record as it was before or after a write.
#include "trm/tests/churn_record.h"
#include "trm/tests/trm_fixture.h"

namespace {

// The child program is looked for beside the test program itself, so the tests do not depend on
// the current folder.
std::wstring ChildExe() { return TestProgramFolder() + L"\\trm_test_child.exe"; }

// Without the quotes a blank in the temporary folder's path would split the path into two
// arguments of the child. The text must hold no quote of its own.
std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// A record no longer than its key field gives "". That covers the "" GetEqual answers when it
// finds nothing, where substr would throw.
std::string Data(const std::string& record) {
    return record.size() > kChurnKeySize ? record.substr(kChurnKeySize) : "";
}

// The tools manager keeps its handle for its whole run while the editor opens, reads and closes.
TEST(Processes, ALongOpenHandleAndAnotherProcessSeeEachOther) {
    ScratchFolder folder(L"trm_share");
    std::wstring path = folder.File(L"SHARED.TRM");
    ASSERT_EQ(CreateDb(path, kChurnKeySize), 0);
    OpenDb db(path);
    ASSERT_GE(db.h, 1);
    ASSERT_EQ(Insert(db.h, ChurnRecord("Parent", "mine")), 0);  // also the current record

    Child first(ChildExe(), L"insert " + Quoted(path) + L" FromChild");
    ASSERT_TRUE(first.Started());
    EXPECT_EQ(first.Wait(), 0u);
    // The handle was opened before the child inserted, so the record has to come from the file as
    // it is now. The key also matches in another case than "FromChild".
    EXPECT_EQ(Data(GetEqual(db.h, "fromchild")), "from the child");

    Child second(ChildExe(), L"insert " + Quoted(path) + L" PARENT");
    // "PARENT" is the same key as "Parent", so the child's insert is refused and its result comes
    // back as the exit code.
    EXPECT_EQ(second.Wait(), static_cast<DWORD>(TRM_KEY_PRESENT));
    EXPECT_EQ(Data(GetEqual(db.h, "Parent")), "mine");
    EXPECT_EQ(ListAll(db.h).size(), 2u);
}

// Two editors storing backups at once, while a third handle keeps reading.
TEST(Processes, WritersAtOnceLoseNothing) {
    constexpr int kSaves = 40;
    ScratchFolder folder(L"trm_writers");
    std::wstring path = folder.File(L"BACKUP.TRM");
    ASSERT_EQ(CreateDb(path, kChurnKeySize), 0);
    OpenDb reader(path);
    Child one(ChildExe(), L"store " + Quoted(path) + L" ONE " + std::to_wstring(kSaves));
    Child two(ChildExe(), L"store " + Quoted(path) + L" TWO " + std::to_wstring(kSaves));
    ASSERT_TRUE(one.Started() && two.Started());
    int reads = 0;
    // Wait(0) only polls. It also answers STILL_ACTIVE for a child that never started, so without
    // the check of Started above this loop could run forever.
    while (one.Wait(0) == STILL_ACTIVE || two.Wait(0) == STILL_ACTIVE) {
        for (const std::string& r : ListAll(reader.h)) {
            // The key tells what the data must be: "ONE7" splits into "ONE" and "7" and goes with
            // "ONE save 7". SHARED is left out because either writer may have stored it last.
            std::string key = r.substr(0, r.find(' '));
            if (key != "SHARED") {
                ASSERT_EQ(Data(r), key.substr(0, 3) + " save " + key.substr(3)) << "a torn record";
            }
        }
        ++reads;
    }
    EXPECT_EQ(one.Wait(), 0u);
    EXPECT_EQ(two.Wait(), 0u);
    // 40 keys of each writer and the one SHARED record make 81.
    EXPECT_EQ(ListAll(reader.h).size(), 2u * kSaves + 1);
    for (int i = 1; i <= kSaves; ++i) {
        EXPECT_EQ(Data(GetEqual(reader.h, "one" + std::to_string(i))), "ONE save " + std::to_string(i));
        EXPECT_EQ(Data(GetEqual(reader.h, "two" + std::to_string(i))), "TWO save " + std::to_string(i));
    }
    std::string shared = Data(GetEqual(reader.h, "SHARED"));
    // Each writer ends with its save 40 of SHARED, so whichever wrote last, an earlier number
    // would mean a lost write.
    EXPECT_TRUE(shared == "ONE save 40" || shared == "TWO save 40") << shared;
    // If both children ended before the first poll, no listing ran beside a writer and the check
    // for torn records showed nothing.
    EXPECT_GT(reads, 0);
}

TEST(Processes, AKilledWriterLeavesEveryRecordWhole) {
    ScratchFolder folder(L"trm_killed");
    std::wstring path = folder.File(L"CHURN.TRM");
    ASSERT_EQ(CreateDb(path, kChurnKeySize), 0);
    {
        OpenDb db(path);
        for (int i = 0; i < kChurnRecords; ++i)
            ASSERT_EQ(Insert(db.h, ChurnPayload(i, 1)), 0);
    }
    const DWORD delays[] = {0, 5, 10, 20, 35, 60, 90, 120, 200, 270, 333, 450};  // a kill lands mid-write now and then
    int lastVersion = 1;
    for (DWORD delay : delays) {
        // The process id keeps two runs of the tests at the same time from sharing one event. The
        // event must exist before the child starts, since the child only opens it and exits with
        // 103 when it is absent.
        std::wstring eventName = L"trm_test_churn_" + std::to_wstring(GetCurrentProcessId());
        HANDLE started = CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
        {
            Child writer(ChildExe(), L"churn " + Quoted(path) + L" " + eventName);
            ASSERT_TRUE(writer.Started());
            // The child sets the event after a finished store, so the delay counts from a writer
            // known to be at work and not from its start-up.
            ASSERT_EQ(WaitForSingleObject(started, 60000), WAIT_OBJECT_0) << "exit " << writer.Wait(0);
            Sleep(delay);
            writer.Kill();
        }
        // The child is gone by now, so this closes the last handle and the event disappears. The
        // next round then creates it unset under the same name.
        CloseHandle(started);

        OpenDb db(path);
        ASSERT_GE(db.h, 1) << delay;
        size_t churned = 0;
        for (const std::string& r : ListAll(db.h))
            churned += r.compare(0, 5, "CHURN") == 0;
        // An error ends ListAll just as the last record does; only the result tells them apart.
        EXPECT_EQ(trm_Result(db.h), TRM_END_OF_FILE) << delay;
        ASSERT_EQ(churned, static_cast<size_t>(kChurnRecords)) << delay;
        for (int i = 0; i < kChurnRecords; ++i) {
            std::string r = GetEqual(db.h, "CHURN" + std::to_string(i));
            EXPECT_TRUE(ChurnRecordIsWhole(r, i)) << delay << " record " << i << " " << r.substr(0, 40);
            EXPECT_GE(ChurnVersion(r), lastVersion) << "a committed write was lost";
        }
        // A pass writes the records in order, so the last one holds the oldest version. If the
        // kill came after record 3 of pass 7, later records are still at 6, and 6 is the floor for
        // the next round.
        lastVersion = ChurnVersion(GetEqual(db.h, "CHURN" + std::to_string(kChurnRecords - 1)));
        EXPECT_EQ(Insert(db.h, ChurnRecord("after " + std::to_string(delay), "x")), 0);
    }
}

}  // namespace
