// Compiler options of a build: the compile mode's options, the user's options, and the rules
// that keep the two from asking for the same thing twice.
#pragma once

#include <string>
#include <string_view>

struct CompileOptions {
    std::string user;        // empty, or starting with one blank
    std::string mode;        // always asks for verbose output
    bool decorated = false;  // "@DECOR@" was given: keep the decorated export names
};

std::string ModeOptions(int selectedHeaders, std::string_view zelIncPath2,
                        std::string_view typeLibBrowserPath);
std::string RemoveOption(std::string_view options, std::string_view option);
CompileOptions ResolveCompileOptions(std::string_view userOptions, std::string_view modeOptions);
