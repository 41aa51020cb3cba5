// The backup database: a record of each saved text, kept for the sibling backup manager.
#pragma once

#include <windows.h>

#include <string>

std::wstring BackupDatabasePath();
int CreateBackupDatabase(HWND owner, const std::wstring& path);
int StoreBackupRecord(HWND owner, int database, const std::string& name, const std::string& text);
void StoreBackup(HWND owner, const std::string& name, const std::string& text);
