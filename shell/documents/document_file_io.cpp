// Whole-file reads and writes. Files are opened without sharing, as every file of the editor is.
// A read asks for write rights too when the file grants them, so a file another program is
// writing is not read half-done. A write never loses the old file: the new content goes to a
// file beside it, which then replaces it in one step, so a failure at any point (disk full,
// read-only file or folder, a vanished path) leaves the old file as it was.
#include "shell/documents/document_file_io.h"

#include "app/language.h"
#include "framework/room_seam.h"

#include <climits>
#include <exception>
#include <new>
#include <memory>

namespace {

struct FileCloser {
    void operator()(HANDLE h) const noexcept { CloseHandle(h); }
};
using FileHandle = std::unique_ptr<void, FileCloser>;

FileHandle OpenExclusive(const std::wstring& path, DWORD access, DWORD disposition) {
    HANDLE h = CreateFileW(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    return FileHandle(h == INVALID_HANDLE_VALUE ? nullptr : h);
}

constexpr DWORD kChunk = 1 << 20;

WriteStep failingStep = WriteStep::None;
DWORD failingError = 0;

// The error a test asked for at this step, once; 0 otherwise.
DWORD InjectedFailure(WriteStep step) {
    if (failingStep != step)
        return 0;
    failingStep = WriteStep::None;
    return failingError;
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The old file must be one we could have written in place: not read-only, not held open by
// another program. Opening it for writing without sharing asks exactly that, changing nothing.
DWORD CheckWritable(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return 0;
    if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))
        return ERROR_ACCESS_DENIED;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError();
    CloseHandle(h);
    return 0;
}

// A new file beside the target, so that the final rename stays on one volume.
FileHandle CreateSibling(const std::wstring& path, std::wstring& sibling, DWORD& error) {
    for (unsigned n = GetTickCount() & 0xFFFF, tries = 0; tries < 100; ++n, ++tries) {
        sibling = path + L".~" + std::to_wstring(n);
        HANDLE h = CreateFileW(sibling.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE)
            return FileHandle(h);
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return nullptr;
    }
    return nullptr;
}

DWORD WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD part = bytes.size() < kChunk ? static_cast<DWORD>(bytes.size()) : kChunk;
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), part, &written, nullptr))
            return GetLastError();
        if (written == 0)
            return ERROR_WRITE_FAULT;
        bytes.remove_prefix(written);
    }
    return FlushFileBuffers(file) ? 0 : GetLastError();
}

// ReplaceFileW keeps the old file's attributes and creation time; a plain rename serves when
// the old file is gone or the replace is refused.
DWORD PutInPlace(const std::wstring& sibling, const std::wstring& path) {
    if (Exists(path) &&
        ReplaceFileW(path.c_str(), sibling.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                     nullptr, nullptr))
        return 0;
    if (MoveFileExW(sibling.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return GetLastError();
}

}  // namespace

// MissingFile::Create makes an empty file of that name (opening a new name); Fail leaves the
// disk alone (reloading a document whose file is gone).
FileRead ReadWholeFile(const std::wstring& path, MissingFile missing) {
    FileRead result;
    DWORD disposition = missing == MissingFile::Create ? OPEN_ALWAYS : OPEN_EXISTING;
    FileHandle file = OpenExclusive(path, GENERIC_READ | GENERIC_WRITE, disposition);
    if (!file && GetLastError() == ERROR_ACCESS_DENIED)
        file = OpenExclusive(path, GENERIC_READ, disposition);
    if (!file) {
        result.error = GetLastError();
        return result;
    }
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file.get(), &size)) {
        result.error = GetLastError();
        return result;
    }
    // The editing component counts positions in 32 bits.
    if (size.QuadPart > INT_MAX) {
        result.error = ERROR_FILE_TOO_LARGE;
        return result;
    }
    // A 32-bit process may not find room for a large file (or a string that long): an error to
    // show, not a crash.
    try {
        if (RoomStepRefused())
            throw std::bad_alloc();
        result.bytes.resize(static_cast<size_t>(size.QuadPart));
    } catch (const std::exception&) {
        result.error = ERROR_NOT_ENOUGH_MEMORY;
        return result;
    }
    size_t done = 0;
    while (done < result.bytes.size()) {
        DWORD got = 0;
        DWORD want = static_cast<DWORD>(result.bytes.size() - done);
        if (!ReadFile(file.get(), &result.bytes[done], want, &got, nullptr)) {
            result.error = GetLastError();
            result.bytes.clear();
            return result;
        }
        if (got == 0)
            break;
        done += got;
    }
    result.bytes.resize(done);
    return result;
}

// 0 when the file holds exactly the bytes, else the Windows error number.
DWORD WriteWholeFile(const std::wstring& path, std::string_view bytes) {
    if (DWORD error = CheckWritable(path))
        return error;
    std::wstring sibling;
    DWORD error = 0;
    FileHandle file = CreateSibling(path, sibling, error);
    if (!file)
        return error ? error : ERROR_CANNOT_MAKE;
    error = WriteAll(file.get(), bytes);
    if (!error)
        error = InjectedFailure(WriteStep::Writing);
    file.reset();
    if (!error)
        error = InjectedFailure(WriteStep::Replacing);
    if (!error)
        error = PutInPlace(sibling, path);
    if (error)
        DeleteFileW(sibling.c_str());
    return error;
}

void FailNextWrite(WriteStep step, DWORD error) {
    failingStep = step;
    failingError = error;
}

// User-interface text before, the error number after one blank, then the text after: how every
// file failure of opening and saving begins.
std::wstring FileErrorText(int textBefore, DWORD error, int textAfter) {
    return UiTextWide(textBefore) + L" " + std::to_wstring(error) + UiTextWide(textAfter);
}

// A dialog filter: the texts joined in the order given.
std::wstring JoinUiTexts(const std::vector<int>& numbers) {
    std::wstring joined;
    for (int n : numbers)
        joined += UiTextWide(n);
    return joined;
}
