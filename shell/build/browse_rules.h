// Which folders the folder picker lets the user confirm.
#pragma once

#include <string_view>

// File attribute bits as GetFileAttributesW gives them
inline constexpr unsigned long kFolderAttribute = 0x10;
inline constexpr unsigned long kSystemAttribute = 0x4;
inline constexpr unsigned long kNoAttributes = 0xFFFFFFFF;

bool FolderCanBeConfirmed(std::wstring_view path, unsigned long attributes);
