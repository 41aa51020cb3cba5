// Decisions of the compile pipeline that need no window: which compiler builds, whether the
// built program runs and how it is started, where the file of the first error is, and the
// lines of the batch files that generated sources bring.
#pragma once

#include <string>
#include <string_view>

struct CompilerChoice {
    int selected = 0;       // 1 or 2; 0 when neither compiler path is set
    std::string path;
    bool switched = false;  // the other compiler stands in for the selected one
};

// Compiler
CompilerChoice ChooseCompiler(int selected, std::string_view firstPath, std::string_view secondPath);

// Running the build
bool RunsAfterBuild(int command, bool library, bool buildFailed);
bool IsRunnableProgram(std::string_view outputPath);
std::string NotRunnableText(std::string_view outputPath, std::string_view before, std::string_view after);
std::string ProgramCommandLine(std::string_view program, std::string_view arguments);

// The error file named in the log
bool LooksForErrorFile(std::string_view title);
std::string ErrorFilePath(std::string_view name, std::string_view currentFolder);

// Batch files of generated sources
std::string BatchFileLine(std::string_view bytes, size_t index);
