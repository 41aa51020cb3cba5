// Whole-file access through one exclusive handle; failures are values, never exceptions.
#include "framework/file_io.h"
#include "framework/room_seam.h"

#include <exception>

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
        bytes.resize(static_cast<size_t>(size.QuadPart));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    DWORD read = 0;
    if (!bytes.empty() && (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
                           read != bytes.size()))
        return std::nullopt;
    return bytes;
}

bool WriteWholeFileBytes(const std::wstring& path, std::string_view bytes) {
    FileHandle file = OpenExclusive(path, GENERIC_WRITE, CREATE_ALWAYS);
    DWORD written = 0;
    return file && WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

namespace {
int roomStepsToRefusal = 0;
}

void RefuseRoomAtStep(int nth) { roomStepsToRefusal = nth; }

bool RoomStepRefused() { return roomStepsToRefusal > 0 && --roomStepsToRefusal == 0; }
