// The commands that start other programs: the editor's sibling tools, Windows accessories and
// shell functions, the tool paths of the compiler options, and the compile-mode and compiler
// switches with their status texts.
#pragma once

#include "shell/commands/command_dispatch.h"

#include <string>

// Programs by path or name
bool StartListedProgram(const CommandCall& call);  // false when the id names no such program
void StartCalculator(const CommandCall& call);
void StartVelmar(const CommandCall& call);
void FindInFiles(const CommandCall& call);

// Shell functions
void ExploreDocumentFolder(const CommandCall& call);
void SearchWithWindows(const CommandCall& call);
void ShowActiveFileProperties(const CommandCall& call);
void ShowSystemInformation(const CommandCall& call);
void ShowShellRunDialog(const CommandCall& call);

// Compiler output, modes and switch
void ShowLastCompilerOutput(const CommandCall& call);
void SelectCompileMode(const CommandCall& call);
void SwitchCompiler(const CommandCall& call);

// Shared by the tool and help commands
std::wstring InProgramFolder(const std::wstring& relativePath);
void StartIfPresent(const std::wstring& path);
std::wstring ActiveDocumentCaption();
