// Log analysis. The compiler's own words decide: " error " (or, failing that, " failed") means
// the build failed. A log that is missing or empty means the compiler never ran, which is a
// failure too: otherwise an older program would be started as if it had just been built.
#include "shell/build/compiler_log.h"

#include "shell/build/compile_text.h"

#include <algorithm>

using namespace buildtext;

namespace {

constexpr std::string_view kErrorWord = " error ";
constexpr std::string_view kFailedWord = " failed";

}  // namespace

// A NUL byte ends the text at every Win32 call that shows it, hiding the rest of the log, the
// error too: it shows as a blank instead.
std::string LogTextOf(std::string bytes) {
    std::replace(bytes.begin(), bytes.end(), '\0', ' ');
    return bytes;
}

BuildOutcome JudgeBuild(bool compilerStarted, const std::optional<std::string>& log) {
    if (!compilerStarted)
        return BuildOutcome::NotStarted;
    if (!log || log->empty())
        return BuildOutcome::NoLog;
    return FirstErrorPosition(*log) == std::string_view::npos ? BuildOutcome::Succeeded
                                                              : BuildOutcome::Failed;
}

size_t FirstErrorPosition(std::string_view log) {
    size_t e = log.find(kErrorWord);
    return e != std::string_view::npos ? e : log.find(kFailedWord);
}

// The number in "name(12) error": after the "(" nearest before the error word, so that a file
// name that holds parentheses itself does not give its own number. Without one, the rule reads
// after the first "(" of the text from ten characters before the word, or from its start.
int ErrorLineNumber(std::string_view log, size_t errorPosition) {
    if (errorPosition > log.size())
        return 0;
    size_t from = errorPosition < 10 ? 0 : errorPosition - 10;
    std::string_view t = log.substr(from);
    std::string_view before = log.substr(from, errorPosition - from);
    size_t open = before.rfind('(');
    if (open == std::string_view::npos || t.find(')', open) == std::string_view::npos)
        open = t.find('(');
    if (open != std::string_view::npos && t.find(')', open) != std::string_view::npos)
        return LeadingNumber(t.substr(open + 1));
    return LeadingNumber(t);
}

// The file of the first error line after the log's first line: its text before " error ", cut
// before the "(" that opens the line number, the last one, so "Program Files (x86)" stays whole.
std::string ErrorFileName(std::string_view log) {
    std::vector<std::string_view> lines = SplitLines(log);
    for (size_t i = 1; i < lines.size(); ++i) {
        size_t e = lines[i].find(kErrorWord);
        if (e == std::string_view::npos)
            continue;
        size_t open = lines[i].substr(0, e).rfind('(');
        if (open != std::string_view::npos)
            return std::string(lines[i].substr(0, open));
    }
    return {};
}

std::string SuccessLogText(std::string_view log, std::string_view builtLabel,
                           std::string_view lastBuildOutput) {
    std::string text(log);
    if (text.find("linking") != std::string::npos)
        text += "\r\n\r\nlink : Ok \r\n\r\n\r\n" + std::string(builtLabel) + "\r\n" +
                std::string(12, ' ') + std::string(lastBuildOutput);
    return text;
}

std::string LogMessageText(std::string_view log) { return TrimRightChars(log, "\r\n "); }
