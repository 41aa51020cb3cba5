// A chosen folder becomes a path setting: it must be a folder on a drive letter, and not one
// of the system's special folders (fonts and the like), though a drive root may carry the
// system attribute and still serve.
#include "shell/build/browse_rules.h"

bool FolderCanBeConfirmed(std::wstring_view path, unsigned long attributes) {
    if (path.empty() || attributes == kNoAttributes || !(attributes & kFolderAttribute))
        return false;
    if (path.size() < 2 || path[1] != L':')
        return false;
    bool driveRoot = path.substr(path.size() - 2) == L":\\";
    return !(attributes & kSystemAttribute) || driveRoot;
}
