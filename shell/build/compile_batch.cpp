// Composition of the compile command. Names reach the command interpreter inside a batch file:
// quotes keep blanks, "&", "^" and parentheses literal, and "%" must be doubled there, quoted
// or not, or the interpreter reads it as a variable.
#include "shell/build/compile_batch.h"

#include "shell/build/compile_text.h"

namespace {

// Characters that split or redirect an unquoted word on a command line.
constexpr std::string_view kCommandSpecials = " \t&|<>^(),;=";

}  // namespace

std::string QuoteCommandName(std::string_view name) {
    return buildtext::HoldsAnyOf(name, kCommandSpecials) ? QuotedAlways(name) : std::string(name);
}

std::string QuotedAlways(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string DoublePercents(std::string_view line) { return buildtext::ReplaceAll(line, "%", "%%"); }

std::string CompileBatchLine(const CompileCommand& c) {
    std::string line = QuotedAlways(c.compiler) + " -x " + QuotedAlways(c.outputPath) + c.userOptions;
    if (!c.library)
        line += " ";
    else if (c.decorated)
        line += " -dll -export ";
    else
        line += " -dll -export -Wl \"--kill-at\" ";
    line += QuoteCommandName(c.sourceName) + c.modeOptions + c.resourcePart;
    line += "> " + QuoteCommandName(c.logName);
    return DoublePercents(line);
}

std::string CompileBatchText(std::string_view line) { return std::string(line) + "\r\n"; }
