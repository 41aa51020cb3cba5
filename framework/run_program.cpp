// CreateProcessW in the editor's own folder and environment. The result says whether the
// program started at all, which RunProgram's single number cannot: a program that ran and
// returned 0 and one that never started both give 0 there.
#include "framework/run_program.h"

#include <vector>

ProgramRun StartProgram(const std::wstring& commandLine, int showState, BOOL inheritHandles) {
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');  // CreateProcessW may write into the command line
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showState & ~kRunProgramWait);
    PROCESS_INFORMATION process = {};
    ProgramRun run;
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, inheritHandles, NORMAL_PRIORITY_CLASS,
                        nullptr, nullptr, &startup, &process)) {
        run.error = GetLastError();
        return run;
    }
    run.started = true;
    run.result = process.dwProcessId;
    if (showState & kRunProgramWait) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        run.result = code;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

// Exit code when waiting, else the process id; 0 with the error number left as the last error
// when the program could not be started.
DWORD RunProgram(const std::wstring& commandLine, int showState, BOOL inheritHandles) {
    ProgramRun run = StartProgram(commandLine, showState, inheritHandles);
    if (!run.started)
        SetLastError(run.error);
    return run.result;
}

// The path in double quotes, so that a path with blanks starts that program and no other; the
// arguments follow after one blank.
std::wstring ProgramCommandLine(const std::wstring& path, const std::wstring& arguments) {
    std::wstring line = L"\"" + path + L"\"";
    if (!arguments.empty())
        line += L" " + arguments;
    return line;
}
