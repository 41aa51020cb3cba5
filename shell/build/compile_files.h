// Files of a build on disk: the compile batch file, run hidden, and the compiler's log.
#pragma once

#include "framework/file_io.h"

#include "framework/run_program.h"

#include <optional>
#include <string>
#include <string_view>

std::wstring CompileBatchPath(const std::wstring& tempFolder);
[[nodiscard]] bool WriteCompileBatch(const std::wstring& path, std::string_view line);
ProgramRun RunCompileBatch(const std::wstring& tempFolder, std::string_view line);
