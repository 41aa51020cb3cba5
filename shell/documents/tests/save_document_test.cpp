// Saving documents from real editors to real files: exact bytes, backups beside the file and in
// the backup database, failures that keep the old file, Save As, Save All and the temporary copy.
#include "shell/documents/save_document.h"

#include "app/program_folder.h"
#include "testing/document_fixture.h"
#include "shell/documents/backup_database.h"
#include "shell/documents/document_file_io.h"
#include "shell/documents/open_document.h"
#include "framework/room_seam.h"
#include "third_party/scite-src/scintilla/include/Scintilla.h"
#include "trm/trm.h"

#include <commdlg.h>

#include <regex>

using namespace std::string_literals;

namespace {

// Both calls go through the editor, so the document counts as modified afterwards, and the
// string's own length carries any NUL inside it. The failure tests rely on that modified state.
void ReplaceText(HWND editor, const std::string& bytes) {
    SciClearAll(editor);
    SciAddText(editor, bytes);
}

}  // namespace

// Each test puts one text on disk and another in the editor, then checks which of them ended up in
// the file, the backup and the window. The base fixture supplies the folder, the recorded message
// boxes in boxes_, and the file dialogs, whose answers come from chosen_ and whose requests land
// in dialogs_.
class SaveTest : public DocumentTest {
protected:
    // Writes the file before opening it, so calling this again with the same name resets the disk
    // to a known state. The editor then holds text the disk does not have. A null result means the
    // open failed and nothing was edited.
    HWND OpenWith(const std::wstring& name, const std::string& onDisk, const std::string& edited) {
        WriteBytes(Path(name), onDisk);
        HWND doc = OpenDocumentFile(Path(name));
        if (doc)
            ReplaceText(EditorOf(doc), edited);
        return doc;
    }
};

TEST_F(SaveTest, WritesTheEditorsBytesAfterCopyingThePreviousVersion) {
    // The s suffix keeps the bytes after the NUL; a plain literal would end at "v2". The mix of
    // \r\n and lone \r would show any conversion of line ends.
    const std::string edited = "v2\0with NUL\r\nand\rCR"s;
    HWND doc = OpenWith(L"prog.bas", "version 1", edited);
    ASSERT_NE(doc, nullptr);
    // The last argument 0 asks for a plain save and 1 for Save As. The result is -1 when the file
    // was written and 0 when the save failed, was refused or was cancelled.
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), -1);
    EXPECT_EQ(ReadBytes(Path(L"prog.bas")), edited);
    EXPECT_EQ(ReadBytes(Path(L"prog.bas.bak")), "version 1");
    EXPECT_FALSE(SciGetModify(EditorOf(doc)));
    // The document has to take on the time of the file just written, not keep the one from when it
    // was opened.
    EXPECT_EQ(GetDocumentStamp(doc), GetFileTimeStamp(Path(L"prog.bas")));
    EXPECT_EQ(FilesIn(folder_), (std::vector<std::wstring>{L"prog.bas", L"prog.bas.bak"}));
    EXPECT_TRUE(boxes_.asked.empty());

    Application->SetBackupEditorFiles(0);
    ReplaceText(EditorOf(doc), "v3");
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), -1);
    EXPECT_EQ(ReadBytes(Path(L"prog.bas")), "v3");
    // With backups off the copy from the first save stays untouched. A backup made by this second
    // save would have replaced "version 1" with the bytes of the first one.
    EXPECT_EQ(ReadBytes(Path(L"prog.bas.bak")), "version 1");
}

TEST_F(SaveTest, DateStampedBackupNamesAndNoBackupOfABakFile) {
    Application->SetAddDateTimeToBackupFiles(1);
    HWND doc = OpenWith(L"prog.bas", "version 1", "version 2");
    ASSERT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), -1);
    std::vector<std::wstring> files = FilesIn(folder_);
    ASSERT_EQ(files.size(), 2u);
    // The backup is at index 1 because '.' sorts before '_', which puts prog.bas first. The whole
    // name must match: "prog_", eight date digits beginning with 20, '_', six time digits, then
    // the extension in capitals although the file's own is lower case.
    EXPECT_TRUE(std::regex_match(files[1], std::wregex(L"prog_20\\d{6}_\\d{6}\\.BAS\\.bak"))) << files[1];
    EXPECT_EQ(ReadBytes(Path(files[1])), "version 1");

    HWND bak = OpenWith(L"notes.bak", "old", "new");
    ASSERT_EQ(SaveDocument(frameWindow_, EditorOf(bak), 0), -1);
    EXPECT_EQ(FilesIn(folder_).size(), 3u);  // notes.bak itself, no backup of it
}

TEST_F(SaveTest, TrimsOnlyTheWrittenBytes) {
    Application->SetTrimTrailingBlanks(1);
    // Blanks and tabs go only when \r\n or a lone \r follows: "a  \r\n" becomes "a\r\n" and "b\t
    // \r" becomes "b\r". A lone \n does not count as a line end, so "c \n" keeps its blank, and so
    // does the unended last line "d  ".
    const std::string shown = "a  \r\nb\t \rc \nd  ";
    HWND doc = OpenWith(L"trim.bas", "", shown);
    ASSERT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), -1);
    EXPECT_EQ(ReadBytes(Path(L"trim.bas")), "a\r\nb\rc \nd  ");
    // The trim works on a copy, so after the save the editor and the file differ by those blanks
    // while the document still counts as unmodified.
    EXPECT_EQ(TextOf(doc), shown);
    EXPECT_FALSE(SciGetModify(EditorOf(doc)));
}

TEST_F(SaveTest, BackupDatabaseKeepsOneRecordPerNameReplacedAtEachSave) {
    std::wstring dbFolder = ProgramFolder() + L"\\VIRN_BACKUPMGR";
    // The folder lies under the program folder, not the test's own, so records left there by
    // another run would upset the check for a single record.
    RemoveTree(dbFolder);
    Application->SetSaveBackupFilesToDatabase(1);
    HWND doc = OpenWith(L"prog.bas", "on disk", "short");

    // Without its folder the database cannot be made: reported, and the save still happens.
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), -1);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"T258");
    EXPECT_EQ(boxes_.asked[0].caption, L"T257");

    ASSERT_TRUE(CreateDirectoryW(dbFolder.c_str(), nullptr));
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), -1);
    const std::string longer = "a much longer text\0with a NUL"s;
    ReplaceText(EditorOf(doc), longer);
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), -1);
    // Still the one box from the save without the folder; the two later saves reported nothing.
    EXPECT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(FilesIn(folder_), std::vector<std::wstring>{L"prog.bas"});  // no copy beside it

    int db = trm_Open(BackupDatabasePath().c_str(), 1);
    ASSERT_GE(db, 1);
    char buffer[256] = {};
    int length = trm_GetFirst(db, 1, buffer, sizeof buffer);
    // A record is the file name padded with blanks to 60 bytes (8 + 52 here), then the text with
    // its NUL: 60 + 29 = 89 bytes. It holds the text just saved, whereas the .bak file holds the
    // version before it.
    EXPECT_EQ(std::string(buffer, length), "prog.bas" + std::string(52, ' ') + longer);
    // Zero means there is no second record, so repeated saves of one name did not add up.
    EXPECT_EQ(trm_GetNext(db, buffer, sizeof buffer), 0);
    // Closed before the folder goes, since a file still open can keep its folder from being
    // removed.
    trm_Close(db);
    RemoveTree(dbFolder);
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldFileAndTheEditorsText) {
    HWND doc = OpenWith(L"ro.bas", "keep me", "edited");
    // With backups off, any second name in the folder could only be something the failed save left
    // behind.
    Application->SetBackupEditorFiles(0);
    ASSERT_TRUE(SetFileAttributesW(Path(L"ro.bas").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), 0);
    // Cleared before the next attempts, so that the held handle alone makes the following save
    // fail and not the attribute.
    SetFileAttributesW(Path(L"ro.bas").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadBytes(Path(L"ro.bas")), "keep me");
    EXPECT_EQ(TextOf(doc), "edited");
    EXPECT_TRUE(SciGetModify(EditorOf(doc)));
    ASSERT_EQ(boxes_.asked.size(), 1u);
    // The number between T2 and T255 is the Windows error code; 5 is access denied.
    EXPECT_EQ(boxes_.asked[0].text, L"T2 5T255\r\n" + Path(L"ro.bas"));
    EXPECT_EQ(boxes_.asked[0].style, UINT(MB_ICONERROR));
    EXPECT_EQ(boxes_.asked[0].caption, L"T256");
    EXPECT_EQ(FilesIn(folder_), std::vector<std::wstring>{L"ro.bas"});  // nothing left beside it

    // A file another program holds open, and a folder that has gone, fail the same way.
    HANDLE held = CreateFileW(Path(L"ro.bas").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // The handle shares nothing, so other opens of the file fail until it is closed. That is why
    // the bytes are read back only after CloseHandle.
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), 0);
    CloseHandle(held);
    EXPECT_EQ(ReadBytes(Path(L"ro.bas")), "keep me");
    CreateDirectoryW(Path(L"sub").c_str(), nullptr);
    HWND gone = OpenWith(L"sub\\x.bas", "x", "y");
    RemoveTree(Path(L"sub"));
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(gone), 0), 0);
    ASSERT_EQ(boxes_.asked.size(), 3u);
    // Error 3 is path not found. This is the third box, after the ones for the read-only file and
    // the held file.
    EXPECT_EQ(boxes_.asked[2].text, L"T2 3T255\r\n" + Path(L"sub\\x.bas"));
    EXPECT_TRUE(SciGetModify(EditorOf(gone)));
}

// Past the checks, the new file beside the old one is already begun when the write or the
// replace fails: the old file stays, the failure is told, and the new file goes.
TEST_F(SaveTest, AFailureAfterTheNewFileWasBegunKeepsTheOldFileAndRemovesTheNewOne) {
    Application->SetBackupEditorFiles(0);
    // The injected code must reach the message unchanged: ERROR_DISK_FULL is 112, so the first row
    // expects "T2 112T255" and the path.
    struct Case { WriteStep step; DWORD error; } cases[] = {
        {WriteStep::Writing, ERROR_DISK_FULL},
        {WriteStep::Replacing, ERROR_UNABLE_TO_REMOVE_REPLACED},
    };
    // One document serves both rows, which works only because a failed save leaves the file, the
    // text and the modified state as they were.
    HWND doc = OpenWith(L"prog.bas", "the old file", "the new text");
    for (const Case& c : cases) {
        boxes_.asked.clear();
        FailNextWrite(c.step, c.error);
        EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), 0) << c.error;
        EXPECT_EQ(ReadBytes(Path(L"prog.bas")), "the old file") << c.error;
        EXPECT_EQ(FilesIn(folder_), std::vector<std::wstring>{L"prog.bas"}) << c.error;
        EXPECT_TRUE(SciGetModify(EditorOf(doc))) << c.error;
        ASSERT_EQ(boxes_.asked.size(), 1u) << c.error;
        EXPECT_EQ(boxes_.asked[0].text,
                  L"T2 " + std::to_wstring(c.error) + L"T255\r\n" + Path(L"prog.bas"));
        EXPECT_EQ(boxes_.asked[0].caption, L"T256");
    }
    // The seam fails one write only: the next save goes through.
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), -1);
    EXPECT_EQ(ReadBytes(Path(L"prog.bas")), "the new text");
}

// Every way a document is written, with no room at the one step of a save that needs a copy of
// the text (the trim): the write error with the file's name, the document open and modified, the
// file and its folder as they were. Without the trim no way asks for room at all: the bytes go
// to disk from the editing component's own text. The compile's copy of an untitled document
// is written the same way.
TEST_F(SaveTest, NoRoomForTheTextIsTheWriteErrorAndAWriteWithoutTheTrimNeedsNone) {
    enum class Way { Save, SaveAs, SaveAll, Close };
    const Way ways[] = {Way::Save, Way::SaveAs, Way::SaveAll, Way::Close};
    for (bool trim : {true, false}) {
        Application->SetTrimTrailingBlanks(trim ? 1 : 0);
        for (Way way : ways) {
            SCOPED_TRACE(std::string(trim ? "trim" : "no trim") + ", way " + std::to_string(static_cast<int>(way)));
            boxes_.asked.clear();
            // Rewrites prog.bas and opens it afresh, so every turn starts from the same bytes and
            // a modified document. The two trailing blanks give the trim something to remove.
            HWND doc = OpenWith(L"prog.bas", "on disk", "edited  \r\n");
            const std::wstring path = Path(L"prog.bas");
            const std::wstring chosen = Path(L"other.bas");
            // The file the save aims at. For Save As this is the chosen path, and the error
            // message must name it even though that file is never made.
            const std::wstring written = way == Way::SaveAs ? chosen : path;
            RefuseRoomAtStep(1);
            bool saved = false;
            switch (way) {
            case Way::Save:
                saved = SaveDocument(frameWindow_, EditorOf(doc), 0) == -1;
                break;
            case Way::SaveAs:
                chosen_ = {chosen};
                saved = SaveDocument(frameWindow_, EditorOf(doc), 1) == -1;
                break;
            case Way::SaveAll:
                SaveAllDocuments(frameWindow_);
                // The call's own outcome is not looked at here, so success is read from the
                // modified state.
                saved = !SciGetModify(EditorOf(doc));
                break;
            case Way::Close:
                // Closing a modified document first asks whether to save it, and this answers yes.
                boxes_.answers = {IDYES};
                saved = CloseDocument(doc);
                break;
            }
            // As used here, true means the armed refusal was never spent, that is, no step asked
            // for room. It must be read before the next call disarms the refusal, and the
            // disarming must come before any later work that may need room.
            const bool refusalLeft = RoomStepRefused();
            RefuseRoomAtStep(0);
            EXPECT_EQ(saved, !trim);
            EXPECT_EQ(refusalLeft, !trim) << "a save without the trim asked for room";
            // The close question takes box 0, so a write error after it is box 1; the other ways
            // ask nothing and their error is box 0.
            const size_t question = way == Way::Close ? 1 : 0;
            if (trim) {
                ASSERT_EQ(boxes_.asked.size(), question + 1);
                // Error 8 is Windows' code for not enough memory.
                EXPECT_EQ(boxes_.asked[question].text, L"T2 8T255\r\n" + written);
                EXPECT_EQ(boxes_.asked[question].caption, L"T256");
                EXPECT_EQ(ReadBytes(path), "on disk");
                EXPECT_EQ(FilesIn(folder_), std::vector<std::wstring>{L"prog.bas"});  // no backup copy
                ASSERT_TRUE(IsWindow(doc));
                EXPECT_EQ(TextOf(doc), "edited  \r\n");
                EXPECT_TRUE(SciGetModify(EditorOf(doc)));
                EXPECT_EQ(GetWindowTextString(doc), path);
                // Scintilla keeps a non-zero status after a failed allocation, so zero shows the
                // refusal left no error behind in the editor.
                EXPECT_EQ(SendMessageW(EditorOf(doc), SCI_GETSTATUS, 0, 0), 0);
                EXPECT_EQ(DocumentCount(), 1);
            } else {
                EXPECT_EQ(boxes_.asked.size(), question);
                EXPECT_EQ(ReadBytes(written), "edited  \r\n");
            }
            EXPECT_TRUE(dialogs_.size() <= 1u);
            dialogs_.clear();
            // A successful close has already destroyed the window. In the other turns it must go
            // here, or the count of one document would not hold in the next turn.
            if (IsWindow(doc))
                MdiDestroy(client_, doc);
            // Save As leaves other.bas and a successful save may leave a .bak; both would show up
            // in a later folder listing.
            DeleteFileW(chosen.c_str());
            DeleteFileW((path + L".bak").c_str());
        }
    }

    HWND untitled = CreateEditorChild("Untitled7.bas");
    SciAddText(EditorOf(untitled), "temp copy  \r\n");
    wchar_t previous[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, previous);
    // The loop ended with the trim off, so this copy should leave the refusal unspent and keep the
    // trailing blanks.
    RefuseRoomAtStep(1);
    EXPECT_EQ(SaveToTempFile(frameWindow_, EditorOf(untitled), L"Untitled7.bas"), 1);
    EXPECT_TRUE(RoomStepRefused());
    RefuseRoomAtStep(0);
    wchar_t temp[MAX_PATH + 1];
    const std::wstring copy = std::wstring(temp, GetTempPathW(MAX_PATH + 1, temp)) + L"Untitled7.bas";
    EXPECT_EQ(ReadBytes(copy), "temp copy  \r\n");
    DeleteFileW(copy.c_str());
    SetCurrentDirectoryW(previous);
}

// The backup record is the one step after the write that needs room (the record holds the text):
// the save stands, and the record's failure is told as any backup database failure is.
TEST_F(SaveTest, NoRoomForTheBackupRecordIsToldAndTheSaveStands) {
    std::wstring dbFolder = ProgramFolder() + L"\\VIRN_BACKUPMGR";
    RemoveTree(dbFolder);
    ASSERT_TRUE(CreateDirectoryW(dbFolder.c_str(), nullptr));
    Application->SetSaveBackupFilesToDatabase(1);
    HWND doc = OpenWith(L"prog.bas", "on disk", "first");
    ASSERT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), -1);  // makes the database
    ASSERT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), -1);  // stores "first"
    ReplaceText(EditorOf(doc), "second");
    // The trim is not switched on in this test, so writing the file asks for no room and the first
    // request is the record's.
    RefuseRoomAtStep(1);
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(doc), 0), -1);
    RefuseRoomAtStep(0);
    EXPECT_EQ(ReadBytes(Path(L"prog.bas")), "second");
    EXPECT_FALSE(SciGetModify(EditorOf(doc)));
    ASSERT_EQ(boxes_.asked.size(), 1u);
    // Here the error code 8 follows T2 without a blank, unlike in the write error's "T2 8T255".
    EXPECT_EQ(boxes_.asked[0].text, L"T28T259");
    EXPECT_EQ(boxes_.asked[0].caption, L"T257");
    int db = trm_Open(BackupDatabasePath().c_str(), 1);
    ASSERT_GE(db, 1);
    char buffer[256] = {};
    int length = trm_GetFirst(db, 1, buffer, sizeof buffer);
    // The refused record did not damage the one before it: the database still has "first" while
    // the file already has "second".
    EXPECT_EQ(std::string(buffer, length), "prog.bas" + std::string(52, ' ') + "first");
    trm_Close(db);
    RemoveTree(dbFolder);
}

TEST_F(SaveTest, SaveAsOfABackgroundUntitledDocumentRenamesThatDocument) {
    wchar_t previous[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, previous);
    // The dialog for an untitled document is expected to start in the current directory, so the
    // test makes its own folder current.
    SetCurrentDirectoryW(folder_.c_str());
    HWND untitled = CreateEditorChild("Untitled3");
    ASSERT_NE(untitled, nullptr);
    SciAddText(EditorOf(untitled), "draft");
    HWND other = OpenWith(L"other.bas", "other", "other");
    // The document being saved must not be the active one; otherwise code that wrongly renamed the
    // active window would pass unnoticed.
    ASSERT_EQ(MdiGetActive(client_), other);

    chosen_ = {Path(L"named.bas")};
    // A plain save, yet the dialog opens, because an untitled document has no path to write to.
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(untitled), 0), -1);
    ASSERT_EQ(dialogs_.size(), 1u);
    const FileDialogRequest& r = dialogs_[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.owner, frameWindow_);
    // A name without an extension gets ".BAS", while "Untitled4.bi" below is offered unchanged.
    // That extension also moves T235 to the front of the filter.
    EXPECT_EQ(r.fileName, L"Untitled3.BAS");
    EXPECT_EQ(r.initialFolder, folder_ + L"\\");
    EXPECT_EQ(r.filter, L"T233T234T235T225");
    EXPECT_EQ(r.defaultExtension, L"BAS");
    EXPECT_EQ(r.flags, DWORD(OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    EXPECT_EQ(ReadBytes(Path(L"named.bas")), "draft");
    EXPECT_EQ(GetWindowTextString(untitled), Path(L"named.bas"));
    EXPECT_EQ(GetWindowTextString(other), Path(L"other.bas"));
    ItemList& list = Application->GetOpenDocumentsList();
    // The list counts from 1, and the new path takes the untitled document's own slot instead of
    // being added at the end.
    EXPECT_EQ(list.Get(1), Path(L"named.bas"));
    EXPECT_EQ(list.Get(2), Path(L"other.bas"));
    EXPECT_EQ(GetDocumentStamp(untitled), GetFileTimeStamp(Path(L"named.bas")));

    // Cancelled: nothing changes.
    HWND second = CreateEditorChild("Untitled4.bi");
    SciAddText(EditorOf(second), "x");
    // The only chosen path was used up by the first dialog, so this one comes back cancelled and
    // the save returns 0.
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(second), 0), 0);
    EXPECT_EQ(dialogs_.at(1).fileName, L"Untitled4.bi");
    EXPECT_EQ(dialogs_.at(1).filter, L"T235T233T234T225");
    EXPECT_EQ(GetWindowTextString(second), L"Untitled4.bi");
    EXPECT_EQ(list.Get(3), L"Untitled4.bi");
    EXPECT_TRUE(SciGetModify(EditorOf(second)));
    // Windows does not remove a directory that is some process's current one, so the test's folder
    // must stop being current before it is cleaned up.
    SetCurrentDirectoryW(previous);
}

// Two documents must never hold one path: Save As onto the file of another open document is
// refused before anything is written, letter case aside; onto its own file it is a save.
TEST_F(SaveTest, SaveAsOntoTheFileOfAnotherOpenDocumentIsRefused) {
    HWND first = OpenWith(L"a.bas", "a on disk", "a edited");
    HWND second = OpenWith(L"b.bas", "b on disk", "b edited");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ItemList& list = Application->GetOpenDocumentsList();
    const std::vector<std::wstring> listBefore = {list.Get(1), list.Get(2)};

    // The second spelling names the same file in capitals. The message is expected to show the
    // path as chosen, not as the other document holds it.
    for (const std::wstring& chosen : {Path(L"b.bas"), folder_ + L"\\B.BAS"}) {
        boxes_.asked.clear();
        chosen_ = {chosen};
        EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(first), 1), 0);
        ASSERT_EQ(boxes_.asked.size(), 1u);
        EXPECT_EQ(boxes_.asked[0].text, L"T3\r\n\r\n" + chosen + L"\r\n\r\nT509");
        EXPECT_EQ(boxes_.asked[0].style, UINT(MB_ICONEXCLAMATION));
        EXPECT_EQ(boxes_.asked[0].caption, L"T256");
        EXPECT_EQ(ReadBytes(Path(L"b.bas")), "b on disk");
        EXPECT_EQ(ReadBytes(Path(L"a.bas")), "a on disk");
        EXPECT_EQ(FilesIn(folder_), (std::vector<std::wstring>{L"a.bas", L"b.bas"}));
        EXPECT_EQ(GetWindowTextString(first), Path(L"a.bas"));
        EXPECT_EQ(GetWindowTextString(second), Path(L"b.bas"));
        EXPECT_EQ(TextOf(first), "a edited");
        EXPECT_EQ(TextOf(second), "b edited");
        EXPECT_TRUE(SciGetModify(EditorOf(first)));
        EXPECT_TRUE(SciGetModify(EditorOf(second)));
        EXPECT_EQ((std::vector<std::wstring>{list.Get(1), list.Get(2)}), listBefore);
    }

    boxes_.asked.clear();
    chosen_ = {Path(L"a.bas")};
    // The check for open documents has to leave out the document being saved, or Save As onto its
    // own file would be refused too.
    EXPECT_EQ(SaveDocument(frameWindow_, EditorOf(first), 1), -1);
    EXPECT_EQ(ReadBytes(Path(L"a.bas")), "a edited");
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(SaveTest, SaveAllSavesModifiedDocumentsWithPathsOnly) {
    HWND modified = OpenWith(L"mod.bas", "disk", "edited");
    WriteBytes(Path(L"same.bas"), "disk");
    HWND same = OpenDocumentFile(Path(L"same.bas"));
    ASSERT_NE(same, nullptr);
    // Changed after opening, so a needless save of the unmodified document would show by putting
    // "disk" back.
    WriteBytes(Path(L"same.bas"), "changed on disk");
    HWND untitled = CreateEditorChild("Untitled9.bas");
    SciAddText(EditorOf(untitled), "unsaved");

    SaveAllDocuments(frameWindow_);
    EXPECT_EQ(ReadBytes(Path(L"mod.bas")), "edited");
    EXPECT_FALSE(SciGetModify(EditorOf(modified)));
    EXPECT_EQ(ReadBytes(Path(L"same.bas")), "changed on disk");
    EXPECT_TRUE(SciGetModify(EditorOf(untitled)));
    // The untitled document is passed over without a dialog and stays modified.
    EXPECT_TRUE(dialogs_.empty());
}

TEST_F(SaveTest, TempCopyGoesToTheTemporaryFolderWhichBecomesCurrent) {
    wchar_t previous[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, previous);
    HWND doc = CreateEditorChild("Untitled7.bas");
    SciAddText(EditorOf(doc), "temp\0copy  \r\n"s);
    wchar_t temp[MAX_PATH + 1];
    // GetTempPathW fills the buffer and returns the length without the terminator. The path ends
    // in a backslash, so a file name can be appended directly.
    std::wstring tempFolder(temp, GetTempPathW(MAX_PATH + 1, temp));
    std::wstring copy = tempFolder + L"Untitled7.bas";

    EXPECT_EQ(SaveToTempFile(frameWindow_, EditorOf(doc), L"Untitled7.bas"), 1);
    EXPECT_EQ(ReadBytes(copy), "temp\0copy  \r\n"s);
    // The temporary copy does not count as a save, so the document must still be reported as
    // modified.
    EXPECT_TRUE(SciGetModify(EditorOf(doc)));
    wchar_t current[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, current);
    // GetCurrentDirectoryW gives no trailing backslash for a folder below the root, so one is
    // added for the comparison.
    EXPECT_EQ(std::wstring(current) + L"\\", tempFolder);
    // An empty name is refused with 0.
    EXPECT_EQ(SaveToTempFile(frameWindow_, EditorOf(doc), L""), 0);
    DeleteFileW(copy.c_str());
    SetCurrentDirectoryW(previous);
}
