// The backup database: a record of each saved text, kept for the sibling backup manager.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

std::wstring BackupDatabasePath();
int CreateBackupDatabase(HWND owner, const std::wstring& path);
// ERROR_NOT_ENOUGH_MEMORY (8) when there is no room for the record, which holds the whole text.
int StoreBackupRecord(HWND owner, int database, const std::string& name, std::string_view text);
void StoreBackup(HWND owner, const std::string& name, std::string_view text);
