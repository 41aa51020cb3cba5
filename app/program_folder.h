// The program's folder and the process's current folder, both without a trailing backslash
// except at a drive root. Kept as UTF-16 so that names outside the ANSI code page still work.
#pragma once

#include <string>

std::wstring ProgramFolder();
std::wstring CurrentFolder();
