// Clean-up of the temporary folder: only files whose names the editor itself writes; folders
// and files in use are left alone.
#include "shell/startup/temp_cleanup.h"

#include "app/paths.h"
#include "shell/startup/leftovers.h"

#include <windows.h>

#include <vector>

std::wstring UserTempFolder() {
    wchar_t buffer[254] = {};
    DWORD n = GetTempPathW(254, buffer);
    if (n == 0 || n >= 254)
        return {};
    return std::wstring(buffer, n);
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
