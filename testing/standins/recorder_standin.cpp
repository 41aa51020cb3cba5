// The program a stand-in build makes: records how it was started in "<its path>.run.txt"
// (UTF-8: the command line, the current folder, the show state, one line per argument).
// Arguments "exit=N" and "sleep=N" set its exit code and keep it running N milliseconds.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty())
        return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t self[MAX_PATH * 4];
    DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH * 4);
    wchar_t folder[MAX_PATH * 4];
    DWORD f = GetCurrentDirectoryW(MAX_PATH * 4, folder);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;

    std::string record = "command=" + Utf8(GetCommandLineW()) + "\r\nfolder=" + Utf8(std::wstring(folder, f)) +
                         "\r\nshow=" + std::to_string(show) + "\r\n";
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    int exitCode = 0;
    DWORD sleepMs = 0;
    for (int i = 1; argv && i < argc; ++i) {
        std::wstring arg = argv[i];
        record += "arg=" + Utf8(arg) + "\r\n";
        if (arg.rfind(L"exit=", 0) == 0)
            exitCode = _wtoi(arg.c_str() + 5);
        if (arg.rfind(L"sleep=", 0) == 0)
            sleepMs = static_cast<DWORD>(_wtoi(arg.c_str() + 6));
    }
    LocalFree(argv);
    HANDLE out = CreateFileW((std::wstring(self, n) + L".run.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                             CREATE_ALWAYS, 0, nullptr);
    if (out != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(out, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
        CloseHandle(out);
    }
    Sleep(sleepMs);
    return exitCode;
}
