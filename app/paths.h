// Path texts of the program folder and the files kept in it.
#pragma once

#include <string>
#include <string_view>

std::wstring FolderOfFile(std::wstring_view filePath);
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);
