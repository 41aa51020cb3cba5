// The compiler's log: the verdict, the first error's line and file, and the texts shown.
#include "fuzz/fuzz_support.h"
#include "shell/build/compiler_log.h"

// Treats the whole input as a log and checks its readers against each other: with the first
// argument fixed at true, the verdict must be Failed exactly when an error position is found.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string log(reinterpret_cast<const char*>(data), size);
    BuildOutcome outcome = JudgeBuild(true, log);
    std::size_t error = FirstErrorPosition(log);
    FUZZ_CHECK((outcome == BuildOutcome::Failed) == (error != std::string::npos));
    FUZZ_CHECK(error == std::string::npos || error < log.size());
    // Without an error the first position is npos, so ErrorLineNumber must also cope with
    // positions past the end.
    for (std::size_t at : {error, std::size_t(0), log.size(), log.size() / 2})
        (void)ErrorLineNumber(log, at);
    std::string file = ErrorFileName(log);
    FUZZ_CHECK(file.size() <= log.size());
    FUZZ_CHECK(SuccessLogText(log, "Built:", "C:\\out.exe").compare(0, log.size(), log) == 0);
    FUZZ_CHECK(LogMessageText(log).size() <= log.size());
    return 0;
}
