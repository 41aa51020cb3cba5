// ProgramFolder from the module file name, read with a buffer that grows for long paths.
#include "app/program_folder.h"

#include "app/paths.h"

#include <windows.h>

#include <vector>

std::wstring ProgramFolder() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            return {};
        if (n < buffer.size())
            return FolderOfFile(std::wstring(buffer.data(), n));
        buffer.resize(buffer.size() * 2);
    }
}
