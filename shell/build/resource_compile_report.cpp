// What the compiler wrote is the report. Silence means success only when the compiler ended by
// itself with exit code 0: one stopped at the time limit, or one that failed without a word,
// must not be reported as a compiled resource file.
#include "shell/build/resource_compile_report.h"

#include "shell/build/compile_text.h"
#include "shell/build/resource_compile_command.h"

namespace {

std::string Seconds(unsigned long ms) { return std::to_string((ms + 500) / 1000); }

}  // namespace

std::string ResourceRunReport(std::string_view output, bool stopped, unsigned long exitCode,
                              unsigned long limitMs) {
    std::string said = buildtext::TrimChars(output, std::string_view(" \0\r\n", 4));
    if (stopped) {
        std::string note = "The resource compiler ran past its limit of " + Seconds(limitMs) +
                           " s and was stopped.";
        return said.empty() ? note : said + "\r\n\r\n" + note;
    }
    if (!said.empty())
        return said;
    if (exitCode != 0)
        return "The resource compiler ended with exit code " + std::to_string(exitCode) + ".";
    return std::string(kResourceCompiledMessage);
}
