// Resource compile rules, on ANSI byte text.
#include "shell/build/resource_compile_command.h"

#include "shell/build/compile_batch.h"
#include "shell/build/compile_text.h"

using namespace buildtext;

std::string ResourceFileForCompiler(std::string_view path) {
    std::string out(path);
    if (EndsWithNoCase(out, ".RC"))
        out.replace(out.size() - 3, 3, ".rc");
    return out;
}

// Compile modes 1 to 4 add their include folders; the compiler path is quoted so that one in
// "Program Files" starts that program and no other.
ResourceCommand BuildResourceCommand(std::string_view rcPath, int selectedHeaders,
                                     std::string_view includeSetting, std::string_view resourceFile) {
    if (rcPath.empty())
        return {ResourceCommandStatus::NoCompiler, {}};
    std::string line = QuotedAlways(rcPath) + " /R";
    if (selectedHeaders >= 1 && selectedHeaders <= 4) {
        if (includeSetting.empty())
            return {ResourceCommandStatus::NoInclude, {}};
        line += " /I " + QuotedAlways(includeSetting);
    }
    return {ResourceCommandStatus::Ready, line + " " + QuotedAlways(resourceFile)};
}

std::string ResourceCompileMessage(std::string_view output) {
    // A compiler that prints only blank lines has said nothing either.
    std::string trimmed = TrimChars(output, std::string_view(" \0\r\n", 4));
    return trimmed.empty() ? std::string(kResourceCompiledMessage) : trimmed;
}
