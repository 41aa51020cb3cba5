// The resource compiler's command line, the file name it is given, and the text shown after it.
#pragma once

#include <string>
#include <string_view>

// Turns the compiler path, header mode, include setting and script name into a command line, or
// into a status saying which setting is missing, and picks the text shown after the run. The line
// is filled only with Ready, so check the status first.
inline constexpr std::string_view kResourcePipeEnd = "End Of Pipe";
// The literal is split after \xE9 because a hex escape takes every hex digit that follows:
// unsplit, the f of "finir" would join it.
inline constexpr std::string_view kNoResourceCompilerMessage =
    "Vous devez d\xE9" "finir le chemin du compileur de ressources ";
inline constexpr std::string_view kNoIncludeMessage =
    "Vous devez d\xE9" "finir le chemin des fichiers : Include ";
inline constexpr std::string_view kResourceCompiledMessage = "Fichier de Ressources compil\xE9 !";

enum class ResourceCommandStatus { Ready, NoCompiler, NoInclude };

struct ResourceCommand {
    ResourceCommandStatus status = ResourceCommandStatus::Ready;
    std::string line;
};

std::string ResourceFileForCompiler(std::string_view path);
ResourceCommand BuildResourceCommand(std::string_view rcPath, int selectedHeaders,
                                     std::string_view includeSetting, std::string_view resourceFile);
std::string ResourceCompileMessage(std::string_view output);
