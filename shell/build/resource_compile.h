// Running the resource compiler with its standard output and error read through a pipe.
#pragma once

#include <windows.h>

#include <string>

inline constexpr DWORD kResourceCompileLimitMs = 15000;

struct ResourceCompileRun {
    bool started = false;
    bool stopped = false;  // ran past the limit and was terminated
    DWORD exitCode = 0;    // when it ended by itself
    std::string output;    // everything it wrote, as ANSI bytes
};

ResourceCompileRun RunResourceCompiler(const std::wstring& commandLine,
                                       DWORD limitMs = kResourceCompileLimitMs);
