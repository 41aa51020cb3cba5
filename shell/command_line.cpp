// Command-line words and the hand-over to a frame. Files named on the command line are not
// opened yet; the hand-over only brings the target frame forward.
#include "shell/command_line.h"

#include <shellapi.h>

std::vector<std::wstring> CommandLineWords() {
    std::vector<std::wstring> words;
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!argv)
        return words;
    for (int i = 1; i < count; ++i)
        words.emplace_back(argv[i]);
    LocalFree(argv);
    return words;
}

void HandOverCommandLine(HWND target) {
    if (!target)
        return;
    if (IsIconic(target) || IsZoomed(target))
        ShowWindow(target, SW_RESTORE);
    SetForegroundWindow(target);
}
