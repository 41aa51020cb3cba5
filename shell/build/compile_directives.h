// Directives written in the source being built: an embedded resource script, the resource file
// and output name directives, the trace-library define and a library entry point with an alias.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kEmbeddedResourceName = "XXX_TEMP.RC";
inline constexpr std::string_view kTraceLibraryName = "MurloFB.dll";

struct ResourceRequest {
    std::string part;                   // piece of the compile command after the mode options
    std::optional<std::string> script;  // text of "XXX_TEMP.RC" when the source embeds one
};

struct BuildTarget {
    std::string kind;        // "exe" or "dll"
    std::string outputPath;  // without quotes
};

// The pieces, in the order the pipeline asks for them
std::optional<std::string> EmbeddedResourceScript(std::string_view text);
std::string DirectiveValue(std::string_view text, std::string_view word);
ResourceRequest ResourceFromSource(std::string_view text);
BuildTarget TargetFromSource(std::string_view text, std::string_view sourcePath, std::string_view kind);
bool WantsTraceLibrary(std::string_view text);
bool EntryPointHasAlias(std::string_view text);
