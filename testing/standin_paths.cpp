// Helpers of the build tests.
#include "testing/standin_paths.h"

#include <windows.h>

std::wstring StandinFolder() {
    wchar_t buffer[MAX_PATH * 4];
    DWORD n = GetModuleFileNameW(nullptr, buffer, MAX_PATH * 4);
    std::wstring self(buffer, n);
    // Adding one keeps the backslash, so "C:\t\tests.exe" gives "C:\t\" and a file name can follow
    // directly.
    return self.substr(0, self.find_last_of(L'\\') + 1);
}

std::wstring StandinPath(const wchar_t* name) { return StandinFolder() + name; }

std::wstring MakeTestFolder(const std::wstring& name) {
    wchar_t temp[MAX_PATH];
    DWORD n = GetTempPathW(MAX_PATH, temp);
    // GetTempPathW ends its result with a backslash, so the name follows without one. What an
    // earlier run left there is removed before the folder is made.
    std::wstring folder = std::wstring(temp, n) + name + L"\\";
    RemoveTree(folder);
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string Utf8(const std::wstring& text) {
    // The length is passed, so no terminator is counted; empty text gives zero and an empty
    // result.
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::string WaitForRunRecord(const std::wstring& program, unsigned long waitMs) {
    std::wstring record = program + L".run.txt";
    for (unsigned long waited = 0; waited < waitMs; waited += 50) {
        std::string bytes = ReadBytes(record);
        // The show line is taken as the sign that the record is complete; until it appears, the
        // file is read again every 50 ms.
        if (bytes.find("\r\nshow=") != std::string::npos)
            return bytes;
        Sleep(50);
    }
    return std::string();
}
