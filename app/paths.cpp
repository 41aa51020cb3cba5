// Folder of a file path, without a trailing backslash except at a drive root.
#include "app/paths.h"

std::wstring FolderOfFile(std::wstring_view filePath) {
    size_t cut = filePath.find_last_of(L"\\/");
    if (cut == std::wstring_view::npos)
        return {};
    std::wstring folder(filePath.substr(0, cut));
    if (folder.size() == 2 && folder[1] == L':')
        folder += L'\\';  // "C:" alone would mean the drive's current folder
    return folder;
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
    std::wstring path(folder);
    if (!path.empty() && path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    path += name;
    return path;
}
