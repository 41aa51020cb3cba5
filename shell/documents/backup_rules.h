// Backups taken when a document is saved: the copy's file name and the record of the backup
// database.
#pragma once

#include "framework/tool_record.h"  // DatabaseKeySpec

#include <string>
#include <string_view>

struct LocalTime {
    int year, month, day, hour, minute, second;
};

constexpr int kBackupKeyLength = 60;

bool TakesBackup(std::wstring_view path);
std::wstring BackupFileName(std::wstring_view path, bool withDateTime, const LocalTime& now);
std::wstring BackupNameOf(std::wstring_view backupFileName);
std::string BackupRecordKey(std::string_view backupName);
std::string BackupRecord(std::string_view backupName, std::string_view text);
