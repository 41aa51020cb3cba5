// Pipeline decisions on ANSI byte text.
#include "shell/build/compile_plan.h"

#include "app/language_file.h"
#include "app/paths.h"
#include "app/command_ids.h"
#include "shell/build/compile_batch.h"
#include "shell/build/compile_names.h"
#include "shell/build/compile_text.h"

#include <vector>

using namespace buildtext;

// The selected compiler when its path is set, else the other one, which then becomes the
// selected compiler.
CompilerChoice ChooseCompiler(int selected, std::string_view firstPath, std::string_view secondPath) {
    std::string_view own = selected == 2 ? secondPath : firstPath;
    std::string_view other = selected == 2 ? firstPath : secondPath;
    if (!own.empty())
        return {selected, std::string(own), false};
    if (!other.empty())
        return {selected == 2 ? 1 : 2, std::string(other), true};
    return {};
}

// Only "Compile and run" after a build without errors and "Execute" start a program, and a
// library is never started.
bool RunsAfterBuild(int command, bool library, bool buildFailed) {
    if (library)
        return false;
    if (command == IDM_RUN_EXECUTE)
        return true;
    return command == IDM_RUN_COMPILE_AND_RUN && !buildFailed;
}

bool IsRunnableProgram(std::string_view outputPath) { return EndsWithNoCase(outputPath, ".EXE"); }

std::string NotRunnableText(std::string_view outputPath, std::string_view before, std::string_view after) {
    std::string_view ending = outputPath.substr(outputPath.size() < 4 ? 0 : outputPath.size() - 4);
    return std::string(before) + std::string(ending) + std::string(after);
}

// The program in double quotes, then the arguments after one blank when there are any.
std::string ProgramCommandLine(std::string_view program, std::string_view arguments) {
    std::string line = QuotedAlways(program);
    if (!arguments.empty())
        line += " " + std::string(arguments);
    return line;
}

// An untitled document was built from a copy in the temporary folder: the log's file names
// point there, not at any document the user has. A saved file is looked for whatever its name.
bool LooksForErrorFile(std::string_view title) {
    return HoldsAnyOf(title, ":\\/") && !IsUntitledDocument(title);
}

std::string ErrorFilePath(std::string_view name, std::string_view currentFolder) {
    if (name.empty() || HoldsAnyOf(name, ":\\/"))
        return std::string(name);
    std::string folder(currentFolder);
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';
    return folder + std::string(name);
}

// Line index (0-based) of a batch file read as a line file; empty past the end.
std::string BatchFileLine(std::string_view bytes, size_t index) {
    std::vector<std::string> lines = SplitLineFile(bytes);
    return index < lines.size() ? lines[index] : std::string();
}
