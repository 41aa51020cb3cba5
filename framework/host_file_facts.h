// What Win32 does not show of a file under Wine: its Linux type, mode and owner.
#pragma once

#include <string>

struct HostFileFacts {
    bool known = false;  // false outside Wine, or when the name could not be looked up
    bool symlink = false;
    unsigned mode = 0;   // permission bits
    unsigned uid = 0;
    unsigned gid = 0;
};

HostFileFacts ReadHostFileFacts(const std::wstring& path);
