// Whole-file reads and writes. Files are opened without sharing, as every file of the editor is.
// A read asks for write rights too when the file grants them, so a file another program is
// writing is not read half-done. A write changes the file's bytes and nothing else about it:
// - a plain file (one name, no link through it, and a new file would get its mode and owner)
//   gets a new file beside it that then replaces it in one step, so a failure or a kill at any
//   point leaves the old bytes or the new ones;
// - any other file is written in place, after a whole copy of its old bytes beside it, which a
//   failure puts back and a kill leaves for the next save or start to put back.
// The file beside it has a short name (a long document name still has room) and is listed as
// scratch (scratch_files.h) from before it exists until it is gone.
#include "shell/documents/document_file_io.h"

#include "app/language.h"
#include "framework/file_io.h"
#include "framework/host_file_facts.h"
#include "framework/room_seam.h"
#include "shell/documents/scratch_files.h"
#include "shell/documents/write_method.h"

#include <climits>
#include <exception>
#include <new>
#include <vector>

namespace {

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

// Seam: the moment at which the next write stops as if killed, counted across its steps.
int stopAtMoment = 0;
int momentsPassed = 0;
bool stopped = false;

bool StopsHere() {
    if (stopAtMoment == 0 || ++momentsPassed < stopAtMoment)
        return false;
    stopAtMoment = 0;
    stopped = true;
    return true;
}

std::wstring FolderOf(const std::wstring& path) {
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

// A new file beside the target, so that the final rename stays on one volume, listed before it
// is made. Null when it cannot be made (the error says why) or when the write stopped.
FileHandle CreateSibling(const std::wstring& path, std::wstring& sibling, DWORD& error) {
    std::wstring folder = FolderOf(path);
    unsigned seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
    for (unsigned tries = 0; tries < 100; ++tries) {
        wchar_t name[24];
        wsprintfW(name, L"~vrn%08x.tmp", seed + tries * 7919u);
        sibling = folder + name;
        NoteScratchFile(ScratchKind::NewBytes, sibling, path);
        if (StopsHere())
            return nullptr;
        HANDLE h = CreateFileW(sibling.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE)
            return FileHandle(h);
        error = GetLastError();
        DropScratchFile(sibling);
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return nullptr;
    }
    return nullptr;
}

DWORD WritePart(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD part = bytes.size() < kChunk ? static_cast<DWORD>(bytes.size()) : kChunk;
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), part, &written, nullptr))
            return GetLastError();
        if (written == 0)
            return ERROR_WRITE_FAULT;
        bytes.remove_prefix(written);
    }
    return 0;
}

// Half, a moment, the rest: a kill can come in the middle of the bytes.
DWORD WriteAll(HANDLE file, std::string_view bytes, bool& stop) {
    size_t half = bytes.size() / 2;
    if (DWORD error = WritePart(file, bytes.substr(0, half)))
        return error;
    if ((stop = StopsHere()))
        return 0;
    if (DWORD error = WritePart(file, bytes.substr(half)))
        return error;
    return FlushFileBuffers(file) ? 0 : GetLastError();
}

// The file's bytes at `path` into `to`, from its start; a moment after the first chunk.
DWORD CopyBytes(const std::wstring& path, HANDLE to, bool& stop) {
    FileHandle from = OpenExclusive(path, GENERIC_READ, OPEN_EXISTING);
    if (!from)
        return GetLastError();
    std::vector<char> buffer(kChunk);
    for (bool first = true;; first = false) {
        DWORD got = 0;
        if (!ReadFile(from.get(), buffer.data(), kChunk, &got, nullptr))
            return GetLastError();
        if (got == 0)
            break;
        if (DWORD error = WritePart(to, std::string_view(buffer.data(), got)))
            return error;
        if (first && (stop = StopsHere()))
            return 0;
    }
    return FlushFileBuffers(to) ? 0 : GetLastError();
}

FileFacts FactsOf(const std::wstring& path) {
    FileFacts facts;
    HostFileFacts host = ReadHostFileFacts(path);
    facts.hostKnown = host.known;
    facts.symlink = host.symlink;
    facts.mode = host.mode;
    facts.uid = host.uid;
    facts.gid = host.gid;
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        facts.symlink = true;
    HANDLE h = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION info = {};
    // Unknown counts as another name: the file is then written in place, which loses nothing.
    facts.links = h != INVALID_HANDLE_VALUE && GetFileInformationByHandle(h, &info) ? info.nNumberOfLinks : 2;
    if (h != INVALID_HANDLE_VALUE)
        CloseHandle(h);
    return facts;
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

namespace {

constexpr DWORD kStopped = ERROR_PROCESS_ABORTED;

// The closed file beside `target` takes its place unless an error came first; when it does not,
// it goes. `seamed`: a test may fail the replace.
DWORD MoveSiblingOver(const std::wstring& sibling, const std::wstring& target, DWORD error,
                      bool seamed) {
    if (!error && StopsHere())
        return kStopped;
    if (!error && seamed)
        error = InjectedFailure(WriteStep::Replacing);
    if (!error)
        error = PutInPlace(sibling, target);
    if (StopsHere())
        return kStopped;
    if (error)
        DeleteFileW(sibling.c_str());
    DropScratchFile(sibling);
    return error;
}

// The new bytes into the sibling, which then replaces the file.
DWORD ReplaceWithSibling(const std::wstring& path, std::string_view bytes, FileHandle file,
                         const std::wstring& sibling) {
    bool stop = false;
    DWORD error = WriteAll(file.get(), bytes, stop);
    if (stop)
        return kStopped;
    if (!error)
        error = InjectedFailure(WriteStep::Writing);
    file.reset();
    return MoveSiblingOver(sibling, path, error, true);
}

// The old bytes into the sibling, then the new bytes into the file itself; on a failure there
// the old bytes go back.
DWORD WriteInPlace(const std::wstring& path, std::string_view bytes, FileHandle copy,
                   const std::wstring& sibling) {
    bool stop = false;
    DWORD error = CopyBytes(path, copy.get(), stop);
    if (stop)
        return kStopped;
    copy.reset();
    if (error) {
        DeleteFileW(sibling.c_str());
        DropScratchFile(sibling);
        return error;
    }
    if (StopsHere())
        return kStopped;
    NoteScratchFile(ScratchKind::OldBytes, sibling, path);
    if (StopsHere())
        return kStopped;
    FileHandle file = OpenExclusive(path, GENERIC_WRITE, OPEN_EXISTING);
    if (!file) {  // untouched: the copy has nothing to put back
        error = GetLastError();
        DeleteFileW(sibling.c_str());
        DropScratchFile(sibling);
        return error;
    }
    // Over the old bytes and only then past them: the old bytes go back without more room.
    error = WriteAll(file.get(), bytes, stop);
    if (stop)
        return kStopped;
    if (!error && !SetEndOfFile(file.get()))
        error = GetLastError();
    if (!error)
        error = InjectedFailure(WriteStep::Writing);
    file.reset();
    if (StopsHere())
        return kStopped;
    if (!error || RestoreOldBytes(sibling, path)) {
        DeleteFileW(sibling.c_str());
        if (StopsHere())
            return kStopped;
        DropScratchFile(sibling);
    }
    return error;
}

// What a write of `target` does first: what earlier writes left is cleared, the target must be
// writable, and a listed file beside it is opened.
DWORD StartWritingBeside(const std::wstring& target, std::wstring& sibling, FileHandle& file) {
    if (stopped)
        return kStopped;
    ClearScratchFiles(ScratchListFolder(), false);
    if (DWORD error = CheckWritable(target))
        return error;
    DWORD error = 0;
    file = CreateSibling(target, sibling, error);
    if (stopped)
        return kStopped;
    if (!file)
        return error ? error : ERROR_CANNOT_MAKE;
    return 0;
}

bool ReplacingKeeps(const std::wstring& path, const std::wstring& sibling) {
    return ReplacingKeepsTheFile(FactsOf(path), FactsOf(sibling));
}

}  // namespace

// 0 when the file holds exactly the bytes, else the Windows error number.
DWORD WriteWholeFile(const std::wstring& path, std::string_view bytes) {
    std::wstring sibling;
    FileHandle file;
    DWORD error = StartWritingBeside(path, sibling, file);
    if (error)
        return error;
    if (StopsHere())
        return kStopped;
    if (Exists(path) && !ReplacingKeeps(path, sibling))
        error = WriteInPlace(path, bytes, std::move(file), sibling);
    else
        error = ReplaceWithSibling(path, bytes, std::move(file), sibling);
    if (!error)
        ForgetCompileCopy(path);
    return error;
}

// A whole copy of the file, or none: the copy is made beside the backup and replaces it only
// once complete, so the previous backup stays until then.
DWORD MakeBackupCopy(const std::wstring& path, const std::wstring& backup) {
    std::wstring sibling;
    FileHandle file;
    DWORD error = StartWritingBeside(backup, sibling, file);
    if (error)
        return error;
    bool stop = false;
    error = CopyBytes(path, file.get(), stop);
    if (stop)
        return kStopped;
    file.reset();
    return MoveSiblingOver(sibling, backup, error, false);
}

void StopNextWriteAt(int moment) {
    stopAtMoment = moment;
    momentsPassed = 0;
    stopped = false;
}

// Also ends the seam: a write after this one runs whole.
bool WriteWasStopped() {
    bool was = stopped;
    stopAtMoment = 0;
    stopped = false;
    return was;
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
