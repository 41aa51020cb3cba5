// Stand-in for a resource compiler in tests. The script given as the last argument chooses:
//   STANDIN_SILENT  prints nothing
//   STANDIN_HUGE    prints about a megabyte, far more than a pipe holds, then "done"
//   STANDIN_SLOW    prints "started" and then runs for a minute
//   otherwise       prints its arguments to standard output and a warning to standard error
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Ansi(const wchar_t* text) {
    int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n - 1 : 0), '\0');
    if (n > 1)
        WideCharToMultiByte(CP_ACP, 0, text, -1, out.data(), n, nullptr, nullptr);
    return out;
}

std::string Script(const wchar_t* path) {
    std::string text;
    HANDLE h = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(h, buffer, sizeof(buffer), &read, nullptr) && read > 0)
        text.append(buffer, read);
    CloseHandle(h);
    return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::string script = argc > 1 ? Script(argv[argc - 1]) : std::string();
    if (script.find("STANDIN_SILENT") != std::string::npos)
        return 0;
    if (script.find("STANDIN_HUGE") != std::string::npos) {
        std::string line(63, 'r');
        line += '\n';
        for (int i = 0; i < 16384; ++i)
            fputs(line.c_str(), stdout);
        fputs("done\n", stdout);
        return 0;
    }
    if (script.find("STANDIN_SLOW") != std::string::npos) {
        fputs("started\n", stdout);
        fflush(stdout);
        Sleep(60000);
        return 0;
    }
    printf("Resource compiler stand-in\n");
    for (int i = 1; i < argc; ++i)
        printf("argument: %s\n", Ansi(argv[i]).c_str());
    fflush(stdout);
    fprintf(stderr, "warning: no version resource\n");
    return 0;
}
