// Where the stand-in programs are, and small file helpers for the build tests.
#pragma once

#include "testing/test_files.h"  // ReadBytes and WriteBytes
#include "testing/test_folders.h"

#include <string>

std::wstring StandinFolder();                 // the tests' own folder, with a separator
std::wstring StandinPath(const wchar_t* name);  // a stand-in program there
std::wstring MakeTestFolder(const std::wstring& name);  // a fresh folder in the temp folder, with a separator
bool FileExists(const std::wstring& path);
std::string Utf8(const std::wstring& text);
// What a recorder stand-in wrote beside itself once it is complete; "" when it did not in time.
std::string WaitForRunRecord(const std::wstring& program, unsigned long waitMs = 10000);
