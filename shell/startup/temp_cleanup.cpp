// Clean-up of the temporary folder: the scratch files that the list there names (the compile's
// copies of untitled documents, what a killed save left beside a document) and the files whose
// names only the editor writes; folders and files in use are left alone. A copy of an untitled
// document is known by the list, not by its name: the user may save a file of that name there.
#include "shell/startup/temp_cleanup.h"

#include "app/paths.h"
#include "shell/documents/scratch_files.h"
#include "shell/startup/leftovers.h"

#include <windows.h>

#include <vector>

int DeleteEditorLeftovers(const std::wstring& folder) {
    if (folder.empty())
        return 0;
    int deleted = ClearScratchFiles(folder, true);
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(JoinPath(folder, L"*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return deleted;
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsEditorLeftover(data.cFileName))
            names.emplace_back(data.cFileName);
    } while (FindNextFileW(find, &data));
    FindClose(find);
    for (const std::wstring& name : names)
        if (DeleteFileW(JoinPath(folder, name).c_str()))
            ++deleted;
    return deleted;
}
