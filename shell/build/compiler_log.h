// Reading the compiler's log: success or failure, the file and line of the first error, and the
// texts shown after a build.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class BuildOutcome { Succeeded, Failed, NotStarted, NoLog };

// The log file's bytes as the text that is kept, judged and shown.
std::string LogTextOf(std::string bytes);

BuildOutcome JudgeBuild(bool compilerStarted, const std::optional<std::string>& log);
size_t FirstErrorPosition(std::string_view log);
int ErrorLineNumber(std::string_view log, size_t errorPosition);
std::string ErrorFileName(std::string_view log);
std::string SuccessLogText(std::string_view log, std::string_view builtLabel,
                           std::string_view lastBuildOutput);
std::string LogMessageText(std::string_view log);
