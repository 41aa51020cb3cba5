// The single line of the compile batch file "FBCompil.bat", and the quoting that keeps every
// name in it one argument for the command interpreter.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kCompileBatchName = "FBCompil.bat";

struct CompileCommand {
    std::string compiler;      // path of the compiler
    std::string outputPath;    // the -x file, without quotes
    std::string userOptions;   // resolved: empty or starting with one blank
    std::string sourceName;    // file name of the source, without folder
    std::string modeOptions;   // resolved
    std::string resourcePart;  // empty, "XXX_TEMP.RC", or a quoted-when-needed name and a blank
    std::string logName;       // the compiler log, in the current folder
    bool library = false;
    bool decorated = false;
};

std::string QuoteCommandName(std::string_view name);
std::string QuotedAlways(std::string_view name);
std::string DoublePercents(std::string_view line);
std::string CompileBatchLine(const CompileCommand& command);
std::string CompileBatchText(std::string_view line);
