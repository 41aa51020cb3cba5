// The batch line is ANSI text inside the editor; the command interpreter reads batch files in
// the OEM code page, so the line is converted on its way to the file. A name the OEM code page
// cannot spell would reach the compiler changed, so such a line is not written at all.
#include "shell/build/compile_files.h"

#include "framework/file_io.h"
#include "framework/text_convert.h"
#include "shell/build/compile_batch.h"

#include <windows.h>

#include <memory>

namespace {

std::optional<std::string> ToOem(std::string_view ansi) {
    std::wstring wide = AnsiToWide(ansi);
    if (wide.empty())
        return std::string();
    BOOL lossy = FALSE;
    int n = WideCharToMultiByte(CP_OEMCP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                nullptr, 0, nullptr, &lossy);
    if (n <= 0 || lossy)
        return std::nullopt;
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_OEMCP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), out.data(),
                        n, nullptr, nullptr);
    return out;
}

constexpr DWORD kBatchSettleMs = 150;  // the interpreter lets go of the file a moment after it ends

}  // namespace

std::wstring CompileBatchPath(const std::wstring& tempFolder) {
    return tempFolder + AnsiToWide(kCompileBatchName);
}

bool WriteCompileBatch(const std::wstring& path, std::string_view line) {
    std::optional<std::string> oem = ToOem(CompileBatchText(line));
    if (!oem) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return false;
    }
    return WriteWholeFileBytes(path, *oem);
}

// Writes the line as the batch file, runs it hidden until it ends and deletes it. Not started
// when the file could not be written or the interpreter could not be started.
ProgramRun RunCompileBatch(const std::wstring& tempFolder, std::string_view line) {
    std::wstring path = CompileBatchPath(tempFolder);
    if (!WriteCompileBatch(path, line)) {
        ProgramRun failed;
        failed.error = GetLastError();
        DeleteFileW(path.c_str());
        return failed;
    }
    ProgramRun run = StartProgram(L"\"" + path + L"\"", SW_HIDE | kRunProgramWait);
    Sleep(kBatchSettleMs);
    DeleteFileW(path.c_str());
    return run;
}

