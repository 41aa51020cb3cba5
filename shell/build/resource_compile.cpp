// The pipe is read while the compiler runs, so that a compiler writing more than the pipe holds
// never waits on the editor. After it ends, the editor writes the end marker into its own end
// of the pipe: whatever precedes the marker is the compiler's output, even when a program the
// compiler started still holds the pipe open.
#include "shell/build/resource_compile.h"

#include "shell/build/resource_compile_command.h"

#include <memory>
#include <vector>

namespace {

struct HandleCloser {
    void operator()(HANDLE h) const noexcept { CloseHandle(h); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

constexpr DWORD kPollMs = 10;

// Reads what the pipe holds now, without waiting for more.
void ReadAvailable(HANDLE pipe, std::string& output) {
    char buffer[4096];
    DWORD available = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        DWORD read = 0;
        if (!ReadFile(pipe, buffer, available < sizeof(buffer) ? available : sizeof(buffer), &read, nullptr) ||
            read == 0)
            return;
        output.append(buffer, read);
    }
}

// The marker is in the pipe, so these reads always come back.
void ReadUpToMarker(HANDLE pipe, std::string& output, size_t from) {
    char buffer[1024];
    for (;;) {
        size_t at = output.find(kResourcePipeEnd, from);
        if (at != std::string::npos) {
            output.erase(at, kResourcePipeEnd.size());
            return;
        }
        DWORD read = 0;
        if (!ReadFile(pipe, buffer, sizeof(buffer), &read, nullptr) || read == 0)
            return;
        output.append(buffer, read);
    }
}

// Waits for the process while draining the pipe; false when the limit ended it.
bool WaitDraining(HANDLE process, HANDLE pipe, DWORD limitMs, std::string& output) {
    ULONGLONG deadline = GetTickCount64() + limitMs;
    for (;;) {
        ReadAvailable(pipe, output);
        if (WaitForSingleObject(process, kPollMs) != WAIT_TIMEOUT)
            return true;
        if (GetTickCount64() >= deadline) {
            TerminateProcess(process, 0);
            WaitForSingleObject(process, 1000);
            return false;
        }
    }
}

}  // namespace

ResourceCompileRun RunResourceCompiler(const std::wstring& commandLine, DWORD limitMs) {
    ResourceCompileRun run;
    SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0))
        return run;
    Handle reader(readEnd);
    Handle writer(writeEnd);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);  // the compiler gets the write end only

    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, NORMAL_PRIORITY_CLASS, nullptr,
                        nullptr, &startup, &info))
        return run;
    Handle process(info.hProcess);
    Handle thread(info.hThread);
    run.started = true;

    run.stopped = !WaitDraining(info.hProcess, readEnd, limitMs, run.output);
    if (!run.stopped)
        GetExitCodeProcess(info.hProcess, &run.exitCode);
    ReadAvailable(readEnd, run.output);
    size_t markerFrom = run.output.size();
    DWORD written = 0;
    if (WriteFile(writeEnd, kResourcePipeEnd.data(), static_cast<DWORD>(kResourcePipeEnd.size()), &written,
                  nullptr) &&
        written == kResourcePipeEnd.size())
        ReadUpToMarker(readEnd, run.output, markerFrom);
    return run;
}
