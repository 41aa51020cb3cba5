// Whole-file access through one exclusive handle; failures are values, never exceptions.
#include "framework/file_io.h"
#include "framework/room_seam.h"

#include <exception>
#include <new>

// Opens files with share mode 0 and turns INVALID_HANDLE_VALUE into null, the only value
// FileHandle sees as "no file". The read and write functions both open through it and leave
// closing to FileHandle on each return path.
FileHandle OpenExclusive(const std::wstring& path, DWORD access, DWORD disposition) {
    HANDLE h = CreateFileW(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return FileHandle(h == INVALID_HANDLE_VALUE ? nullptr : h);
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
    FileHandle file = OpenExclusive(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size = {};
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > 0x7FFFFFFF)
        return std::nullopt;
    std::string bytes;
    try {  // no room in a 32-bit process: unreadable, not a crash
        if (RoomStepRefused())
            throw std::bad_alloc();
        bytes.resize(static_cast<size_t>(size.QuadPart));
    } catch (const std::exception&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return std::nullopt;
    }
    DWORD read = 0;
    if (!bytes.empty() && (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
                           read != bytes.size()))
        return std::nullopt;
    return bytes;
}

bool WriteWholeFileBytes(const std::wstring& path, std::string_view bytes) {
    return WriteWholeFilePieces(path, {bytes});
}

bool WriteWholeFilePieces(const std::wstring& path, std::initializer_list<std::string_view> pieces) {
    FileHandle file = OpenExclusive(path, GENERIC_WRITE, CREATE_ALWAYS);
    if (!file)
        return false;
    for (std::string_view bytes : pieces) {
        DWORD written = 0;
        if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written != bytes.size())
            return false;
    }
    return true;
}

namespace {
int roomStepsToRefusal = 0;
}

void RefuseRoomAtStep(int nth) { roomStepsToRefusal = nth; }

bool RoomStepRefused() { return roomStepsToRefusal > 0 && --roomStepsToRefusal == 0; }

namespace {
int insertionsToRefusal = 0;
}

void RefuseInsertionRoomAt(int nth) { insertionsToRefusal = nth; }

bool InsertionRoomRefused() { return insertionsToRefusal > 0 && --insertionsToRefusal == 0; }
