// The folder of the running program file, without a trailing backslash except at a drive root.
#pragma once

#include <string>

std::wstring ProgramFolder();
