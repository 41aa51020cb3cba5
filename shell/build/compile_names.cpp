// Name rules of the compile pipeline, on byte text in the ANSI code page.
#include "shell/build/compile_names.h"

#include "shell/build/compile_batch.h"
#include "shell/build/compile_text.h"

using namespace buildtext;

namespace {

constexpr std::string_view kSeparators = "\\/";

std::string WithLastThreeReplaced(std::string_view text, std::string_view by) {
    return std::string(text.substr(0, text.size() < 3 ? 0 : text.size() - 3)) + std::string(by);
}

// The quoted -x name of a generated command: five characters after " -x " (the blank, "-x",
// the blank and the opening quote) up to the closing quote before the end marker.
std::string QuotedOutputBefore(std::string_view line, std::string_view endMarker,
                               std::string_view folder) {
    size_t x = line.find(" -x ");
    if (x == std::string_view::npos)
        return {};
    size_t end = line.find(endMarker, x);
    size_t start = x + 5;
    if (end == std::string_view::npos || end < start + 1)
        return {};
    std::string name = TrimBlanks(line.substr(start, end - 1 - start));
    return name.empty() ? std::string() : std::string(folder) + name;
}

}  // namespace

bool IsBasicSource(std::string_view path) { return EndsWithNoCase(path, ".BAS"); }

bool IsGeneratedSource(std::string_view fileName) {
    return fileName.substr(0, kGeneratedPrefix.size()) == kGeneratedPrefix;
}

std::string SourceFileName(std::string_view path) {
    size_t cut = path.find_last_of(kSeparators);
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

// With its separator; empty for a bare name (an untitled copy in the current folder).
std::string SourceFolder(std::string_view path) {
    size_t cut = path.find_last_of(kSeparators);
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut + 1));
}

std::string DefaultOutputPath(std::string_view sourcePath, std::string_view kind) {
    return WithLastThreeReplaced(sourcePath, kind);
}

std::string CompilerLogName(std::string_view sourcePath) {
    return ReplaceAll(WithLastThreeReplaced(SourceFileName(sourcePath), "log"), " ", "_");
}

std::string GeneratedProgramOutput(std::string_view batchFirstLine, std::string_view folder) {
    return QuotedOutputBefore(batchFirstLine, " CODEGEN_", folder);
}

// The program command of "_compiletemp.bat" turned into a library command, run from the
// source's folder; empty when the line does not have the expected form.
std::string GeneratedLibraryBatch(std::string_view batchFirstLine, std::string_view folder) {
    size_t marker = batchFirstLine.find(" CODEGEN_");
    if (marker == std::string_view::npos || marker < 4)
        return {};
    std::string_view kindAndMarker = batchFirstLine.substr(marker - 4, 13);
    std::string command = ReplaceAll(batchFirstLine, kindAndMarker,
        "dll\" -dll -export -Wl \"--kill-at --entry _DLLMAIN@12\" CODEGEN_");
    command = ReplaceAll(command, kGeneratedLog, kGeneratedDllLog);
    std::string drive(folder.substr(0, 2));
    std::string change = "CD " + DoublePercents(QuoteCommandName(folder));
    return drive + "\r\n" + change + "\r\n" + command + "\r\n";
}

std::string GeneratedLibraryOutput(std::string_view dllBatchThirdLine, std::string_view folder) {
    return QuotedOutputBefore(dllBatchThirdLine, " -dll -export", folder);
}
