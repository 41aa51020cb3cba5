// The compile pipeline: build the active document with the FreeBASIC compiler, then run the
// program or stop at the library, as the command asks.
#pragma once

#include <windows.h>

#include <string>

// Output path of the last build, without quotes; the compiler log's success message shows it.
extern std::string LastBuildOutput;

void CompileAndRun(HWND frame, HWND editor, int command);
