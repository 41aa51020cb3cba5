// Starting a program from a command line, optionally waiting for its exit code.
#pragma once

#include <windows.h>

#include <string>

inline constexpr int kRunProgramWait = 0x8000;  // added to the show state: wait for the end

struct ProgramRun {
    bool started = false;
    DWORD result = 0;  // exit code when waited for, else the process id
    DWORD error = 0;   // the start's error number when not started
};

[[nodiscard]] ProgramRun StartProgram(const std::wstring& commandLine, int showState,
                                      BOOL inheritHandles = FALSE);
DWORD RunProgram(const std::wstring& commandLine, int showState, BOOL inheritHandles = FALSE);
std::wstring ProgramCommandLine(const std::wstring& path, const std::wstring& arguments = L"");
