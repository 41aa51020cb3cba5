// Whole-file reads and writes of documents and their backup copies, exclusive, with the Windows error number of a failure,
// and the user-interface texts that dialogs and failure messages about files are made of.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

struct FileRead {
    std::string bytes;
    DWORD error = 0;  // 0 when the whole file was read
};

enum class MissingFile { Create, Fail };

FileRead ReadWholeFile(const std::wstring& path, MissingFile missing);
[[nodiscard]] DWORD WriteWholeFile(const std::wstring& path, std::string_view bytes);
[[nodiscard]] DWORD MakeBackupCopy(const std::wstring& path, const std::wstring& backup);

// Seam for tests: the next write fails with the error at a step after its new file was begun
enum class WriteStep { None, Writing, Replacing };
void FailNextWrite(WriteStep step, DWORD error);
// Seam for tests: the next write stops at its n-th moment (from 1) as a kill would stop it
void StopNextWriteAt(int moment);
bool WriteWasStopped();

// Texts of the file dialogs and file failures
std::wstring FileErrorText(int textBefore, DWORD error, int textAfter);
std::wstring JoinUiTexts(const std::vector<int>& numbers);
