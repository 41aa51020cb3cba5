// Whole-file reads and writes. Every file of the programs is opened exclusively (no sharing):
// a file another program holds open cannot be read or written.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct FileCloser {
    void operator()(HANDLE h) const noexcept { CloseHandle(h); }
};
using FileHandle = std::unique_ptr<void, FileCloser>;

FileHandle OpenExclusive(const std::wstring& path, DWORD access, DWORD disposition);
std::optional<std::string> ReadWholeFile(const std::wstring& path);
bool WriteWholeFileBytes(const std::wstring& path, std::string_view bytes);
// The pieces one after the other as the whole file, so that no copy joins them first.
bool WriteWholeFilePieces(const std::wstring& path, std::initializer_list<std::string_view> pieces);
