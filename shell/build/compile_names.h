// Names of a build: which documents build, the output and log names, and the generated
// ("CODEGEN_") sources with the batch files that lie beside them.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kGeneratedPrefix = "CODEGEN_";
inline constexpr std::string_view kGeneratedBatch = "_compiletemp.bat";
inline constexpr std::string_view kGeneratedLog = "_compilelog.txt";
inline constexpr std::string_view kGeneratedDllBatch = "_compile_Dll.bat";
inline constexpr std::string_view kGeneratedDllLog = "_compile_Dll_log.txt";

// Documents and paths
bool IsBasicSource(std::string_view path);
bool IsGeneratedSource(std::string_view fileName);
std::string SourceFileName(std::string_view path);
std::string SourceFolder(std::string_view path);

// Output and log
std::string DefaultOutputPath(std::string_view sourcePath, std::string_view kind);
std::string CompilerLogName(std::string_view sourcePath);

// Generated sources
std::string GeneratedProgramOutput(std::string_view batchFirstLine, std::string_view folder);
std::string GeneratedLibraryBatch(std::string_view batchFirstLine, std::string_view folder);
std::string GeneratedLibraryOutput(std::string_view dllBatchThirdLine, std::string_view folder);
