// The tools database's record as both programs read and write it, the key description of the
// record manager's databases, and the byte-text rules the two share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// ToolRecord: blank-padded byte text, each field cut to its width.
constexpr std::size_t kToolNameWidth = 64;
constexpr std::size_t kToolPathWidth = 256;
constexpr std::size_t kToolArgumentsWidth = 1023;
constexpr std::size_t kToolRecordSize = 1344;
constexpr int kToolKeyLength = 64;
inline constexpr char kToolKeyName[] = "Tool Name";

struct ToolFields {
    std::string name;
    std::string path;
    std::string arguments;
    bool showInMenu = false;
};

// What a tool's path names, by its last four characters.
enum class ToolKind { Help, Program, Document };

std::string BuildToolRecord(const ToolFields& tool);
ToolFields ReadToolRecord(std::string_view record);
bool ToolRecordHasKey(std::string_view record, std::string_view key);
ToolKind ToolKindOf(std::string_view path);

// Byte-text rules
std::string TrimSpaces(std::string_view text);
bool EndsWithUpperCased(std::string_view text, std::string_view upperSuffix);
std::string DatabaseKeySpec(std::string_view keyName, int keyLength);
