// ProgramFolder from the module file name, read with a buffer that grows for long paths; the
// current folder stands in when the system cannot give the file name.
#include "app/program_folder.h"

#include "app/paths.h"

#include <windows.h>

#include <vector>

std::wstring CurrentFolder() {
    std::vector<wchar_t> buffer(MAX_PATH);
    DWORD n = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (n >= buffer.size()) {
        buffer.resize(n);
        n = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    }
    return n < buffer.size() ? std::wstring(buffer.data(), n) : std::wstring();
}

std::wstring ProgramFolder() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            return CurrentFolder();
        if (n < buffer.size())
            return FolderOfFile(std::wstring(buffer.data(), n));
        buffer.resize(buffer.size() * 2);
    }
}
