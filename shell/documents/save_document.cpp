// Saving documents. The editor's bytes are written exactly (NULs included), after the backup
// copy of the previous version and the optional trailing-blank trim; the old file survives any
// failure (see document_file_io.cpp). The bytes go to disk from the editing component's own text,
// so a document that fills the process is still saved; a step that finds no room for a copy
// (the trim, the backup record) is a failure to report, never an exception.
#include "shell/documents/save_document.h"

#include "app/language.h"
#include "app/virn.h"
#include "framework/control_wrappers.h"
#include "framework/sci_interface.h"
#include "framework/shell_dialogs.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/documents/backup_database.h"
#include "shell/documents/backup_rules.h"
#include "shell/documents/document_file_io.h"
#include "app/paths.h"
#include "shell/documents/document_paths.h"
#include "shell/bars/document_tabs.h"
#include "shell/documents/document_text.h"
#include "shell/documents/document_window.h"
#include "shell/commands/command_states.h"
#include "shell/documents/open_document.h"
#include "editing/editor_setup.h"
#include "shell/bars/recent_files_menu.h"
#include "app/message_box.h"
#include "framework/room_seam.h"
#include "shell/documents/save_filters.h"
#include "shell/documents/scratch_files.h"

#include <commdlg.h>

#include <new>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr DWORD kSaveAsFlags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;

std::wstring CurrentFolder() {
    DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(size, L'\0');
    folder.resize(GetCurrentDirectoryW(size, folder.data()));
    return folder;
}

LocalTime Now() {
    SYSTEMTIME t = {};
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

bool IsFile(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The Save As dialog, with the filter of the document's own type first; "" when cancelled.
std::wstring AskSavePath(const SaveTarget& target) {
    SaveFilter filter = SaveFilterFor(ExtensionOf(target.name));
    std::wstring name = target.name;
    DWORD flags = kSaveAsFlags;
    if (!ChooseSaveFile(Application->GetMainWindow(), L"", name, target.folder,
                        JoinUiTexts(filter.texts), filter.defaultExtension, flags))
        return std::wstring();
    return name;
}

// With the trim on, only the bytes on disk lose their trailing blanks (the editor keeps them):
// a copy, made before any file changes. 0, or ERROR_NOT_ENOUGH_MEMORY when it finds no room.
DWORD TrimmedCopy(HWND editor, std::optional<std::string>& trimmed) {
    if (Application->GetTrimTrailingBlanks() != 1)
        return 0;
    try {
        std::optional<std::string_view> shown = SciTextView(editor);
        if (!shown || RoomStepRefused())
            throw std::bad_alloc();
        trimmed = TrimTrailingBlanks(*shown);
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    return 0;
}

// The written text: the trimmed copy, or the component's own text read where it keeps it, at
// the moment it is used, so that writing it needs no room for a copy.
std::optional<std::string_view> TextToWrite(HWND editor, const std::optional<std::string>& trimmed) {
    if (trimmed)
        return std::string_view(*trimmed);
    return SciTextView(editor);
}

// The write's own small needs (names, messages) finding no room fail it like any other error.
DWORD WriteText(const std::wstring& path, std::string_view text) {
    try {
        return WriteWholeFile(path, text);
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
}

int ReportWriteFailure(HWND owner, DWORD error, const std::wstring& path) {
    ShowMessage(owner, FileErrorText(2, error, 255) + L"\r\n" + path, MB_ICONERROR, UiTextWide(256));
    return 0;
}

// Two windows on one file would each overwrite the other's text; the other window keeps it.
bool RefusedAsHeldElsewhere(HWND owner, HWND document, const std::wstring& path) {
    HWND holder = FindOpenDocument(path);
    if (!holder || holder == document)
        return false;
    ShowMessage(owner, UiTextWide(3) + L"\r\n\r\n" + path + L"\r\n\r\n" + UiTextWide(509),
                MB_ICONEXCLAMATION, UiTextWide(256));
    return true;
}

void RenameDocument(HWND document, const std::wstring& oldTitle, const std::wstring& path) {
    RenameDocumentTab(oldTitle, path);
    SetWindowTextString(document, path);
}

}  // namespace

// -1 when the file was written, 0 otherwise (cancelled, or the write failed and was reported).
int SaveDocument(HWND owner, HWND editor, int saveAs) {
    HWND document = GetParent(editor);
    std::wstring title = GetWindowTextString(document);
    if (title.empty())
        return 0;
    SaveTarget target = PlanSaveTarget(title, CurrentFolder(), saveAs != 0);
    std::wstring oldExtension = UpperAscii(ExtensionOf(target.name));
    std::wstring path = target.folder + target.name;
    if (target.saveAs) {
        path = AskSavePath(target);
        if (path.empty() || RefusedAsHeldElsewhere(owner, document, path))
            return 0;
    }
    // Before the backup copy, so that no room for the trimmed copy leaves every file as it was.
    std::optional<std::string> trimmed;
    if (DWORD error = TrimmedCopy(editor, trimmed))
        return ReportWriteFailure(owner, error, path);

    bool backup = Application->GetBackupEditorFiles() == 1 && TakesBackup(path);
    bool toDatabase = Application->GetSaveBackupFilesToDatabase() == 1;
    std::wstring backupFile;
    if (backup) {
        backupFile = BackupFileName(path, Application->GetAddDateTimeToBackupFiles() == 1, Now());
        // Before the new text is written, so that the copy holds the previous version.
        // A backup that cannot be made leaves the previous one and does not stop the save.
        if (!toDatabase && IsFile(path))
            (void)MakeBackupCopy(path, backupFile);
    }

    std::optional<std::string_view> text = TextToWrite(editor, trimmed);
    if (DWORD error = text ? WriteText(path, *text) : ERROR_NOT_ENOUGH_MEMORY)
        return ReportWriteFailure(owner, error, path);
    SciSetSavePoint(editor);

    if (backup && toDatabase && (text = TextToWrite(editor, trimmed)))
        StoreBackup(owner, WideToAnsi(BackupNameOf(backupFile)), *text);
    std::wstring lowerExtension = LowerAscii(ExtensionOf(path));
    if (Application->GetSaveBookmarksToFile() == 1 && lowerExtension != L".vrbmk" &&
        lowerExtension != L".bak")
        Application->SaveBookmarks(editor, WideToAnsi(path));
    Application->AddRecentFile(WideToAnsi(path));
    RebuildRecentFilesMenu();
    std::wstring newExtension = UpperAscii(ExtensionOf(path));
    if (newExtension != oldExtension)
        ConfigureEditor(editor, WideToAnsi(newExtension));
    if (target.saveAs)
        RenameDocument(document, title, path);
    SetDocumentStamp(document, GetFileTimeStamp(path));
    return -1;
}

// Every modified document that has a path; a modified document that was never saved is asked
// for a name, unless it is still untitled.
void SaveAllDocuments(HWND owner) {
    std::vector<HWND> documents;
    HWND client = Application->GetMdiClientWindow();
    for (HWND child = client ? GetWindow(client, GW_CHILD) : nullptr; child;
         child = GetWindow(child, GW_HWNDNEXT))
        documents.push_back(child);
    for (HWND document : documents) {
        HWND editor = GetDlgItem(document, IDC_EDITOR);
        if (!editor || !SciGetModify(editor))
            continue;
        std::wstring title = GetWindowTextString(document);
        if (!IsUntitledDocument(title))
            (void)SaveDocument(owner, editor, HoldsPathSeparator(title) ? 0 : 1);
    }
    UpdateToolbarButtons();
}

// 1 when the editor's text was written to the name in the temporary folder, which stays the
// current folder; no trim, no backup, no save point. A failure names the copy's path.
int SaveToTempFile(HWND owner, HWND editor, const std::wstring& fileName) {
    if (fileName.empty())
        return 0;
    wchar_t buffer[MAX_PATH + 1] = {};
    DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    std::wstring folder(buffer, length <= MAX_PATH ? length : 0);
    SetCurrentDirectoryW(folder.c_str());
    const std::wstring path = folder + fileName;
    std::optional<std::string_view> text = SciTextView(editor);
    if (DWORD error = text ? WriteText(path, *text) : ERROR_NOT_ENOUGH_MEMORY) {
        ShowMessage(owner, FileErrorText(2, error, 260) + L"\r\n" + path, MB_ICONERROR, UiTextWide(261));
        return 0;
    }
    NoteScratchFile(ScratchKind::CompileCopy, path);  // the next start deletes it
    return 1;
}
