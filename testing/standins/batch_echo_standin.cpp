// Stand-in compiler that prints the compile batch file it was started from, byte for byte, so
// that a test sees the very line the editor wrote. The batch file's output redirection makes
// that the compiler log; it holds no error word, so the build counts as clean.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

int wmain() {
    _setmode(_fileno(stdout), _O_BINARY);
    wchar_t temp[MAX_PATH + 1] = {};
    DWORD n = GetTempPathW(MAX_PATH + 1, temp);
    std::wstring path = std::wstring(temp, n) + L"FBCompil.bat";
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fputs("batch file not found\r\n", stdout);
        return 1;
    }
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(h, buffer, sizeof(buffer), &read, nullptr) && read > 0)
        fwrite(buffer, 1, read, stdout);
    CloseHandle(h);
    return 0;
}
