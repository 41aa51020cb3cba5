// Files of a build on disk: the compile batch file, run hidden, and the compiler's log.
#pragma once

#include "shell/run_program.h"

#include <optional>
#include <string>
#include <string_view>

std::wstring CompileBatchPath(const std::wstring& tempFolder);
[[nodiscard]] bool WriteCompileBatch(const std::wstring& path, std::string_view line);
ProgramRun RunCompileBatch(const std::wstring& tempFolder, std::string_view line);
std::optional<std::string> ReadWholeFile(const std::wstring& path);
