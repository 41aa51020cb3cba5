// Texts the frame's commands compose or test: the GUID to insert, the document's folder and the
// build route.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// GUIDs
std::string RegistryGuidText(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3,
                             const std::uint8_t (&data4)[8]);
std::string GuidInsertText(std::string_view registryForm);

// Documents by their window caption
bool IsReloadable(std::wstring_view caption);
bool IsResourceBuild(std::wstring_view caption);
