// Backup records in "VIRN_BACKUPMGR\VIRN_BACKUPMGR.TRM" of the program's folder, written through
// TRM.DLL. The database is opened for each save and closed again; its failures are reported and
// never stop the save.
#include "shell/documents/backup_database.h"

#include "app/language.h"
#include "app/paths.h"
#include "app/program_folder.h"
#include "shell/documents/backup_rules.h"
#include "app/message_box.h"
#include "framework/room_seam.h"
#include "trm/trm.h"

#include <new>

namespace {
const char kBackupKeyName[] = "Backup File Name";
}

std::wstring BackupDatabasePath() {
    return JoinPath(JoinPath(ProgramFolder(), L"VIRN_BACKUPMGR"), L"VIRN_BACKUPMGR.TRM");
}

// The folder is not made: when it is missing, the open that follows fails and reports.
int CreateBackupDatabase(HWND, const std::wstring& path) {
    std::string keySpec = DatabaseKeySpec(kBackupKeyName, kBackupKeyLength);
    return trm_Create(path.c_str(), reinterpret_cast<const unsigned char*>(keySpec.data()), 0);
}

// 0 stored, else the record manager's error number, or ERROR_NOT_ENOUGH_MEMORY when the record
// finds no room. A record already under the name is replaced, whatever its length.
int StoreBackupRecord(HWND, int database, const std::string& name, std::string_view text) {
    std::string key = BackupRecordKey(name);
    std::string record;
    try {
        if (RoomStepRefused())
            throw std::bad_alloc();
        record = BackupRecord(name, text);
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    int length = static_cast<int>(record.size());
    int result = trm_Insert(database, record.data(), length);
    if (result == TRM_KEY_PRESENT) {
        trm_GetEqual(database, 1, key.data(), static_cast<int>(key.size()), nullptr, 0);
        result = trm_Result(database);
        if (result == TRM_OK)
            result = trm_Update(database, record.data(), length);
    }
    return result;
}

// The text as written to disk, stored under its backup name. The create result starts at 0, so
// an existing database is simply opened.
void StoreBackup(HWND owner, const std::string& name, std::string_view text) {
    std::wstring path = BackupDatabasePath();
    int created = 0;
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        created = CreateBackupDatabase(owner, path);
    if (created >= 1 && trm_FileIsOpen(created))
        return;
    int database = trm_Open(path.c_str(), 1);
    if (database < 1) {
        ShowMessage(owner, UiTextWide(258), MB_ICONERROR, UiTextWide(257));
        return;
    }
    int error = StoreBackupRecord(owner, database, name, text);
    if (error != 0)
        ShowMessage(owner, UiTextWide(2) + std::to_wstring(error) + UiTextWide(259), MB_ICONERROR,
                    UiTextWide(257));
    trm_Close(database);
}
