// Texts of the frame's commands, kept apart from the windows so that they are tested natively.
#include "shell/commands/command_dispatch_text.h"

#include "app/paths.h"
#include "shell/documents/document_paths.h"

#include <cstdio>

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", digits A to F in capitals: 38 characters.
std::string RegistryGuidText(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3,
                             const std::uint8_t (&data4)[8]) {
    char text[40] = {};
    std::snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned long>(data1), data2, data3, data4[0], data4[1], data4[2],
                  data4[3], data4[4], data4[5], data4[6], data4[7]);
    return text;
}

// The BASIC expression that gives the GUID: GUID$("{...}").
std::string GuidInsertText(std::string_view registryForm) {
    return "GUID$(\"" + std::string(registryForm) + "\")";
}

// An untitled document has no file to read again.
bool IsReloadable(std::wstring_view caption) {
    return !caption.empty() && !IsUntitledDocument(caption);
}

// ".rc" anywhere in the path, a folder name included, sends a build to the resource compiler.
bool IsResourceBuild(std::wstring_view caption) {
    return UpperAscii(caption).find(L".RC") != std::wstring::npos;
}
