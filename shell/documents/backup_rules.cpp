// Names and records of backups; the file system and the record manager are the caller's.
#include "shell/documents/backup_rules.h"

#include "shell/documents/document_paths.h"

#include <cstdio>

namespace {

constexpr std::wstring_view kBackupSuffix = L".bak";

std::wstring Digits(int value, int width) {
    wchar_t buffer[16];
    std::swprintf(buffer, 16, L"%0*d", width, value);
    return buffer;
}

}  // namespace

// A ".bak" document is itself a backup: it gets none of its own.
bool TakesBackup(std::wstring_view path) { return UpperAscii(ExtensionOf(path)) != L".BAK"; }

// prog.bas gives prog.bas.bak, or prog_20240131_081502.BAS.bak with the date and time.
std::wstring BackupFileName(std::wstring_view path, bool withDateTime, const LocalTime& now) {
    if (!withDateTime)
        return std::wstring(path) + std::wstring(kBackupSuffix);
    return WithoutExtension(path) + L"_" + Digits(now.year, 4) + Digits(now.month, 2) +
           Digits(now.day, 2) + L"_" + Digits(now.hour, 2) + Digits(now.minute, 2) +
           Digits(now.second, 2) + UpperAscii(ExtensionOf(path)) + std::wstring(kBackupSuffix);
}

// The name the record is stored under: no folder, no final ".bak".
std::wstring BackupNameOf(std::wstring_view backupFileName) {
    std::wstring name = FileNameOf(backupFileName);
    if (name.size() >= kBackupSuffix.size() &&
        LowerAscii(std::wstring_view(name).substr(name.size() - kBackupSuffix.size())) == kBackupSuffix)
        name.resize(name.size() - kBackupSuffix.size());
    return name;
}

// Cut or blank-padded to exactly the key's length.
std::string BackupRecordKey(std::string_view backupName) {
    std::string key(backupName.substr(0, kBackupKeyLength));
    key.resize(kBackupKeyLength, ' ');
    return key;
}

// The key followed directly by the text as written to disk.
std::string BackupRecord(std::string_view backupName, std::string_view text) {
    std::string record = BackupRecordKey(backupName);
    record.append(text);
    return record;
}
