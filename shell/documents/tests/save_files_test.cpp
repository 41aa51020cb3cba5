// What a save does to the file on disk, seen from the Linux side under Wine: a symbolic link stays
// a link and its target gets the bytes, every hard-linked name shows them, the mode stays, a long
// name saves, a save stopped at any moment leaves the old or the new bytes (and the next start or
// save removes what it left), and a full disk keeps the file and its previous backup whole.
#include "shell/documents/save_document.h"

#include "shell/documents/document_file_io.h"
#include "shell/documents/open_document.h"
#include "framework/text_convert.h"
#include "shell/startup/temp_cleanup.h"
#include "testing/document_fixture.h"
#include "testing/host_files.h"

#include <algorithm>
#include <functional>

namespace {

using Names = std::vector<std::wstring>;

// A text of about `size` bytes that differs from any other tag's.
std::string Filled(size_t size, char tag) {
    std::string text;
    while (text.size() < size)
        text += std::string("' ") + tag + " " + std::to_string(text.size()) + "\r\n";
    return text;
}

}  // namespace

class SaveFilesTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        if (!host_files::OnWine())
            GTEST_SKIP() << "the Linux side is seen through Wine only";
        Application->SetBackupEditorFiles(0);
    }

    // Opens the file and puts `edited` into its editor.
    HWND OpenEdited(const std::wstring& path, const std::string& edited) {
        HWND doc = OpenDocumentFile(path);
        if (doc) {
            SciClearAll(EditorOf(doc));
            SciAddText(EditorOf(doc), edited);
        }
        return doc;
    }

    void TearDown() override {
        host_files::Unlink(Path(L"doc.bas"));  // Win32 cannot remove a link
        DocumentTest::TearDown();
    }

    // An empty folder again.
    void Reset() {
        host_files::Unlink(Path(L"doc.bas"));
        RemoveTree(folder_);
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
    }

    int Save(HWND doc) { return SaveDocument(frameWindow_, EditorOf(doc), 0); }
};

TEST_F(SaveFilesTest, ASaveChangesTheBytesAndKeepsLinksOtherNamesAndAccess) {
    struct Row {
        const char* name;
        std::function<void(const std::wstring& dir)> make;  // leaves the old text at dir\doc.bas
        Names files;
        unsigned mode;  // of the file that holds the text
    };
    const std::string old = "old text\r\n";
    const Row rows[] = {
        {"plain", [&](const std::wstring& dir) { WriteBytes(dir + L"\\doc.bas", old); }, {L"doc.bas"}, 0644},
        {"symbolic link", [&](const std::wstring& dir) {
             WriteBytes(dir + L"\\target.bas", old);
             ASSERT_TRUE(host_files::MakeSymlink("target.bas", dir + L"\\doc.bas"));
         }, {L"doc.bas", L"target.bas"}, 0644},
        {"hard links", [&](const std::wstring& dir) {
             WriteBytes(dir + L"\\doc.bas", old);
             ASSERT_TRUE(host_files::MakeHardLink(dir + L"\\doc.bas", dir + L"\\other.bas"));
         }, {L"doc.bas", L"other.bas"}, 0644},
        {"private", [&](const std::wstring& dir) {
             WriteBytes(dir + L"\\doc.bas", old);
             ASSERT_TRUE(host_files::SetPermissions(dir + L"\\doc.bas", 0600));
         }, {L"doc.bas"}, 0600},
        {"executable", [&](const std::wstring& dir) {
             WriteBytes(dir + L"\\doc.bas", old);
             ASSERT_TRUE(host_files::SetPermissions(dir + L"\\doc.bas", 0755));
         }, {L"doc.bas"}, 0755},
        {"group-writable", [&](const std::wstring& dir) {
             WriteBytes(dir + L"\\doc.bas", old);
             ASSERT_TRUE(host_files::SetPermissions(dir + L"\\doc.bas", 0664));
         }, {L"doc.bas"}, 0664},
    };
    for (bool backup : {false, true}) {
        Application->SetBackupEditorFiles(backup ? 1 : 0);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (backup ? ", with a backup" : ""));
            Reset();
            row.make(folder_);
            const std::string edited = std::string("new text of ") + row.name + "\r\n";
            HWND doc = OpenEdited(Path(L"doc.bas"), edited);
            ASSERT_NE(doc, nullptr);
            EXPECT_EQ(Save(doc), -1);
            for (const std::wstring& name : row.files)
                EXPECT_EQ(ReadBytes(Path(name)), edited) << "through " << WideToUtf8(name);
            Names files = row.files;
            if (backup)
                files.push_back(L"doc.bas.bak");
            std::sort(files.begin(), files.end());
            EXPECT_EQ(FilesIn(folder_), files);
            if (backup) {
                EXPECT_EQ(ReadBytes(Path(L"doc.bas.bak")), old);
            }
            std::wstring holder = Path(row.files.back());
            EXPECT_EQ(host_files::Permissions(holder), row.mode);
            EXPECT_EQ(host_files::IsSymlink(Path(L"doc.bas")), row.files.size() == 2 && row.files[1] == L"target.bas");
            EXPECT_EQ(host_files::Stat(holder).links, row.name == std::string("hard links") ? 2u : 1u);
            SendMessageW(client_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(doc), 0);
        }
    }
    EXPECT_TRUE(boxes_.asked.empty());
}

// The longest names a Linux folder takes open, and so save.
TEST_F(SaveFilesTest, ALongNameSaves) {
    for (size_t length : {251u, 255u}) {
        std::wstring name = std::wstring(length - 4, L'n') + L".bas";
        WriteBytes(Path(name), "old");
        HWND doc = OpenEdited(Path(name), "new");
        ASSERT_NE(doc, nullptr) << length;
        EXPECT_EQ(Save(doc), -1) << length;
        EXPECT_EQ(ReadBytes(Path(name)), "new") << length;
        EXPECT_EQ(FilesIn(folder_), Names{name}) << length;
        DeleteFileW(Path(name).c_str());
    }
    EXPECT_TRUE(boxes_.asked.empty());
}

// A save stopped at each of its moments, as a kill stops it: the file holds the old or the new
// bytes (written in place, a whole copy of the old bytes is beside it), the previous backup is
// whole, and the next start, or the next save, leaves nothing else behind.
TEST_F(SaveFilesTest, ASaveStoppedAtAnyMomentLosesNothingAndLeavesNothingForGood) {
    const std::string old = Filled(3000, 'o'), edited = Filled(5000, 'n'), older = "older backup";
    struct Row {
        const char* name;
        unsigned mode;  // 0: a symbolic link
        bool backup;
    };
    const Row rows[] = {{"plain", 0644, false}, {"private", 0600, false}, {"symbolic link", 0, false},
                        {"plain, backup", 0644, true}, {"private, backup", 0600, true}};
    for (const Row& row : rows) {
        Application->SetBackupEditorFiles(row.backup ? 1 : 0);
        std::wstring holder = Path(row.mode ? L"doc.bas" : L"target.bas");
        Names files = {L"doc.bas"};
        if (!row.mode)
            files.push_back(L"target.bas");
        if (row.backup)
            files.insert(files.begin() + 1, L"doc.bas.bak");
        int moments = 0;
        for (int moment = 1;; ++moment) {
            SCOPED_TRACE(std::string(row.name) + ", stopped at moment " + std::to_string(moment));
            Reset();
            WriteBytes(holder, old);
            if (row.mode)
                ASSERT_TRUE(host_files::SetPermissions(holder, row.mode));
            else
                ASSERT_TRUE(host_files::MakeSymlink("target.bas", Path(L"doc.bas")));
            if (row.backup)
                WriteBytes(Path(L"doc.bas.bak"), older);
            HWND doc = OpenEdited(Path(L"doc.bas"), edited);
            ASSERT_NE(doc, nullptr);

            StopNextWriteAt(moment);
            Save(doc);
            boxes_.asked.clear();
            bool stopped = WriteWasStopped();
            std::string now = ReadBytes(holder);
            if (row.mode == 0644) {  // replaced in one step, never written in place
                EXPECT_TRUE(now == old || now == edited) << now.size() << " bytes";
            }
            if (now != old && now != edited) {
                Names names = FilesIn(folder_);
                EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                                        [&](const std::wstring& n) { return ReadBytes(Path(n)) == old; }))
                    << "a mix with no whole copy of the old bytes";
            }
            // Odd moments: the next start clears; even ones: the next save does.
            if (moment % 2) {
                DeleteEditorLeftovers(UserTempFolder());
                now = ReadBytes(holder);
                EXPECT_TRUE(now == old || now == edited) << "after the start: " << now.size() << " bytes";
            } else {
                EXPECT_EQ(Save(doc), -1);
                EXPECT_EQ(ReadBytes(holder), edited);
            }
            EXPECT_EQ(FilesIn(folder_), files);
            // A whole version: the next save backs up what the stopped one may have completed.
            if (row.backup) {
                std::string backup = ReadBytes(Path(L"doc.bas.bak"));
                EXPECT_TRUE(backup == older || backup == old || (moment % 2 == 0 && backup == edited))
                    << backup.size() << " bytes";
            }
            if (row.mode) {
                EXPECT_EQ(host_files::Permissions(holder), row.mode);
            } else {
                EXPECT_TRUE(host_files::IsSymlink(Path(L"doc.bas")));
            }
            EXPECT_TRUE(boxes_.asked.empty() || moment % 2);
            boxes_.asked.clear();
            SendMessageW(client_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(doc), 0);
            if (!stopped)
                break;
            ++moments;
        }
        EXPECT_GE(moments, 4) << row.name;
    }
}

// A file system of its own (tools/with-small-disk.sh) filled to the last bytes.
class FullDiskTest : public SaveFilesTest {
protected:
    void SetUp() override {
        SaveFilesTest::SetUp();
        if (IsSkipped())
            return;
        wchar_t unix[MAX_PATH] = {};
        if (!GetEnvironmentVariableW(L"VIRN_SMALL_DISK", unix, MAX_PATH))
            GTEST_SKIP() << "no small file system (mounting one needs root)";
        disk_ = L"Z:" + std::wstring(unix);
        std::replace(disk_.begin(), disk_.end(), L'/', L'\\');
        RemoveTree(folder_);
        folder_ = disk_ + L"\\save";
        RemoveTree(folder_);
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
    }
    void TearDown() override {
        if (!disk_.empty())
            DeleteFileW((disk_ + L"\\filler").c_str());
        SaveFilesTest::TearDown();
    }

    // Leaves about `room` bytes free on the small disk.
    void LeaveRoom(ULONGLONG room) {
        std::wstring filler = disk_ + L"\\filler";
        DeleteFileW(filler.c_str());
        ULARGE_INTEGER free = {};
        ASSERT_TRUE(GetDiskFreeSpaceExW(disk_.c_str(), &free, nullptr, nullptr));
        ASSERT_GT(free.QuadPart, room);
        WriteBytes(filler, std::string(static_cast<size_t>(free.QuadPart - room), 'f'));
    }

    std::wstring disk_;
};

TEST_F(FullDiskTest, AFullDiskKeepsTheFileAndThePreviousBackupWhole) {
    // The previous backup is smaller than the file: copied over it, the copy would be cut off.
    const std::string old = Filled(300000, 'o'), edited = Filled(400000, 'n'), older = Filled(50000, 'b');
    struct Row {
        const char* name;
        unsigned mode;
        int backup;  // 0 none, 1 beside it, 2 with date and time
        ULONGLONG room;
    };
    const Row rows[] = {
        {"plain", 0644, 0, 100000},
        {"private, no room for the copy of the old bytes", 0600, 0, 100000},
        {"private, room for the copy but not for the new bytes", 0600, 0, 350000},
        {"plain, previous backup", 0644, 1, 100000},
        {"private, previous backup", 0600, 1, 100000},
        {"plain, dated backups", 0644, 2, 100000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RemoveTree(folder_);
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
        Application->SetBackupEditorFiles(row.backup ? 1 : 0);
        Application->SetAddDateTimeToBackupFiles(row.backup == 2 ? 1 : 0);
        WriteBytes(Path(L"doc.bas"), old);
        ASSERT_TRUE(host_files::SetPermissions(Path(L"doc.bas"), row.mode));
        Names files = {L"doc.bas"};
        if (row.backup == 1) {
            WriteBytes(Path(L"doc.bas.bak"), older);
            files.push_back(L"doc.bas.bak");
        }
        HWND doc = OpenEdited(Path(L"doc.bas"), edited);
        ASSERT_NE(doc, nullptr);
        LeaveRoom(row.room);
        boxes_.asked.clear();
        EXPECT_EQ(Save(doc), 0);
        ASSERT_EQ(boxes_.asked.size(), 1u);
        EXPECT_EQ(boxes_.asked[0].text, L"T2 112T255\r\n" + Path(L"doc.bas"));
        EXPECT_EQ(ReadBytes(Path(L"doc.bas")) == old, true);
        EXPECT_EQ(host_files::Permissions(Path(L"doc.bas")), row.mode);
        if (row.backup == 1) {  // the previous backup, or a whole new one of the old bytes
            std::string backup = ReadBytes(Path(L"doc.bas.bak"));
            EXPECT_TRUE(backup == older || backup == old) << backup.size() << " bytes";
        }
        EXPECT_EQ(FilesIn(folder_), files);
        EXPECT_TRUE(SciGetModify(EditorOf(doc)));
        SendMessageW(client_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(doc), 0);
    }
}

// Save As onto an existing file backs that file up first: on a full disk no cut-off backup.
TEST_F(FullDiskTest, SaveAsOntoAnExistingFileLeavesNoCutOffBackup) {
    Application->SetBackupEditorFiles(1);
    WriteBytes(Path(L"there.bas"), Filled(150000, 't'));
    HWND doc = CreateEditorChild("Untitled1");
    SciAddText(EditorOf(doc), Filled(300000, 'n'));
    LeaveRoom(100000);
    chosen_ = {Path(L"there.bas")};
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 1), 0);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"T2 112T255\r\n" + Path(L"there.bas"));
    EXPECT_EQ(ReadBytes(Path(L"there.bas")) == Filled(150000, 't'), true);
    EXPECT_EQ(FilesIn(folder_), Names{L"there.bas"});
}
