// The list is rewritten whole through a file beside it and a move, so that it is always one
// version or the other. Each entry names the process that wrote it: another editor's entries
// wait until that editor has ended, since its save may be under way.
#include "shell/documents/scratch_files.h"

#include "framework/file_io.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr wchar_t kListName[] = L"VIRN_SCRATCH.LST";
constexpr wchar_t kNewListName[] = L"VIRN_SCRATCH.new";

ULONGLONG CreationTime(HANDLE process) {
    FILETIME created = {}, exited, kernel, user;
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    return (ULONGLONG(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

std::string OwnerName(DWORD pid, ULONGLONG created) {
    return std::to_string(pid) + "-" + std::to_string(created);
}

const std::string& ThisProcess() {
    static const std::string self = OwnerName(GetCurrentProcessId(), CreationTime(GetCurrentProcess()));
    return self;
}

// An entry of this process is never under way between two calls; another's is while it runs.
bool Idle(const std::string& owner) {
    if (owner == ThisProcess())
        return true;
    DWORD pid = static_cast<DWORD>(std::strtoul(owner.c_str(), nullptr, 10));
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return true;
    DWORD code = 0;
    bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE &&
                   OwnerName(pid, CreationTime(process)) == owner;
    CloseHandle(process);
    return !running;
}

std::wstring In(const std::wstring& folder, const wchar_t* name) {
    bool separated = !folder.empty() && (folder.back() == L'\\' || folder.back() == L'/');
    return folder + (separated ? L"" : L"\\") + name;
}

std::vector<ScratchEntry> Load(const std::wstring& folder) {
    FileHandle file = OpenExclusive(In(folder, kListName), GENERIC_READ, OPEN_EXISTING);
    if (!file)
        return {};
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got)
        text.append(buffer, got);
    return ReadScratchList(text);
}

void Store(const std::wstring& folder, const std::vector<ScratchEntry>& entries) {
    std::wstring list = In(folder, kListName);
    if (entries.empty()) {
        DeleteFileW(list.c_str());
        return;
    }
    std::wstring next = In(folder, kNewListName);
    std::string text = WriteScratchList(entries);
    FileHandle file = OpenExclusive(next, GENERIC_WRITE, CREATE_ALWAYS);
    DWORD written = 0;
    bool whole = file && WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                 written == text.size();
    file.reset();
    if (whole)
        MoveFileExW(next.c_str(), list.c_str(), MOVEFILE_REPLACE_EXISTING);
    else
        DeleteFileW(next.c_str());
}

bool SamePath(const std::string& a, const std::wstring& b) {
    std::wstring wide = Utf8ToWide(a);
    return CompareStringOrdinal(wide.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

void RemoveEntries(const std::wstring& path, bool compileCopiesOnly) {
    std::wstring folder = ScratchListFolder();
    std::vector<ScratchEntry> entries = Load(folder);
    auto gone = std::remove_if(entries.begin(), entries.end(), [&](const ScratchEntry& e) {
        return SamePath(e.path, path) && (!compileCopiesOnly || e.kind == ScratchKind::CompileCopy);
    });
    if (gone == entries.end())
        return;
    entries.erase(gone, entries.end());
    Store(folder, entries);
}

bool Gone(const std::wstring& path) {
    if (DeleteFileW(path.c_str()))
        return true;
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// True when the entry's file is gone: deleted, or its old bytes put back first.
bool Clear(const ScratchEntry& e) {
    std::wstring path = Utf8ToWide(e.path);
    if (e.kind != ScratchKind::OldBytes)
        return Gone(path);
    std::wstring target = Utf8ToWide(e.target);
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
        GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES && !RestoreOldBytes(path, target))
        return false;
    return Gone(path);
}

}  // namespace

std::wstring ScratchListFolder() { return UserTempFolder(); }

// Before the file is made, so that a kill right after leaves it listed.
void NoteScratchFile(ScratchKind kind, const std::wstring& path, const std::wstring& target) {
    std::wstring folder = ScratchListFolder();
    if (folder.empty())
        return;
    std::vector<ScratchEntry> entries = Load(folder);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const ScratchEntry& e) { return SamePath(e.path, path); }),
                  entries.end());
    entries.push_back({ThisProcess(), kind, WideToUtf8(path), WideToUtf8(target)});
    Store(folder, entries);
}

void DropScratchFile(const std::wstring& path) { RemoveEntries(path, false); }

// The user wrote the file: it is no longer the compile's to delete.
void ForgetCompileCopy(const std::wstring& path) { RemoveEntries(path, true); }

// At a save, what earlier saves left beside documents; at the start, the compile's copies too.
// Returns how many files went.
int ClearScratchFiles(const std::wstring& folder, bool atStart) {
    if (folder.empty())
        return 0;
    std::vector<ScratchEntry> entries = Load(folder);
    if (entries.empty())
        return 0;
    std::vector<ScratchEntry> kept;
    int cleared = 0;
    for (const ScratchEntry& e : entries) {
        bool due = Idle(e.owner) && (atStart || e.kind != ScratchKind::CompileCopy);
        if (due && Clear(e))
            ++cleared;
        else
            kept.push_back(e);
    }
    if (kept.size() != entries.size())
        Store(folder, kept);
    return cleared;
}

// The whole copy of the old bytes back into the file itself, which stays the same file.
bool RestoreOldBytes(const std::wstring& copy, const std::wstring& target) {
    FileHandle from = OpenExclusive(copy, GENERIC_READ, OPEN_EXISTING);
    FileHandle to = OpenExclusive(target, GENERIC_WRITE, OPEN_EXISTING);
    if (!from || !to)
        return false;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        DWORD got = 0, written = 0;
        if (!ReadFile(from.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr))
            return false;
        if (got == 0)
            break;
        if (!WriteFile(to.get(), buffer.data(), got, &written, nullptr) || written != got)
            return false;
    }
    return SetEndOfFile(to.get()) && FlushFileBuffers(to.get());
}
