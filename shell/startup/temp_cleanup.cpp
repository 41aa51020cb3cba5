// Clean-up of the temporary folder: only files whose names the editor itself writes; folders
// and files in use are left alone.
#include "shell/startup/temp_cleanup.h"

#include "app/paths.h"
#include "shell/startup/leftovers.h"

#include <windows.h>

#include <vector>

// As long as the system gives it; "" (with the system's error) when there is none.
std::wstring UserTempFolder() {
    DWORD size = GetTempPathW(0, nullptr);
    if (size == 0)
        return {};
    std::wstring buffer(size, L'\0');
    DWORD n = GetTempPathW(size, buffer.data());
    if (n == 0 || n >= size)
        return {};
    buffer.resize(n);
    return buffer;
}

int DeleteEditorLeftovers(const std::wstring& folder) {
    if (folder.empty())
        return 0;
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(JoinPath(folder, L"*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return 0;
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsEditorLeftover(data.cFileName))
            names.emplace_back(data.cFileName);
    } while (FindNextFileW(find, &data));
    FindClose(find);
    int deleted = 0;
    for (const std::wstring& name : names)
        if (DeleteFileW(JoinPath(folder, name).c_str()))
            ++deleted;
    return deleted;
}
