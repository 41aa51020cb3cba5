// The report after a resource compile: the compiler's words, or what its silence means.
#include "shell/build/resource_compile_report.h"

#include "shell/build/resource_compile_command.h"

#include <gtest/gtest.h>

namespace {

// Checks ResourceRunReport against a table of outputs, stop flags and exit codes, comparing the
// whole text. Printed words win over the exit code, blank output counts as silence, and a stop is
// told after whatever was printed.
TEST(ResourceRunReport, SilenceIsSuccessOnlyForACompilerThatEndedWell) {
    struct Case { const char* output; bool stopped; unsigned long exitCode; const char* report; };
    // Owns the text that two cases point into through c_str(), so it must outlive the table.
    const std::string compiled(kResourceCompiledMessage);
    const Case cases[] = {
        {"\r\n  warning: x\r\n\r\n", false, 0, "warning: x"},
        {"error RC2104\r\n", false, 1, "error RC2104"},
        {"", false, 0, compiled.c_str()},
        {" \r\n", false, 0, compiled.c_str()},
        {"", false, 3, "The resource compiler ended with exit code 3."},
        {"started\n", true, 0, "started\r\n\r\nThe resource compiler ran past its limit of 15 s and was stopped."},
        {"", true, 0, "The resource compiler ran past its limit of 15 s and was stopped."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResourceRunReport(c.output, c.stopped, c.exitCode, 15000), c.report) << c.output;
    // The seconds follow the argument: 1000 ms reads as 1 s.
    EXPECT_EQ(ResourceRunReport("", true, 0, 1000), "The resource compiler ran past its limit of 1 s and was stopped.");
}

}  // namespace
