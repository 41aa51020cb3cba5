// The tools record's layout: name 64 (the key), path 256, arguments 1023, show-in-menu flag 1.
#include "framework/tool_record.h"
#include "framework/ascii_text.h"

namespace {

constexpr std::size_t kPathOffset = kToolNameWidth;
constexpr std::size_t kArgumentsOffset = kPathOffset + kToolPathWidth;
constexpr std::size_t kShowInMenuOffset = kArgumentsOffset + kToolArgumentsWidth;

void PutField(std::string& record, std::size_t offset, std::size_t width, std::string_view text) {
    text = text.substr(0, width);
    record.replace(offset, text.size(), text);
}


}  // namespace

// The name goes in without its leading blanks: readers trim it, and a key with leading blanks
// could not be found again from the trimmed name.
std::string BuildToolRecord(const ToolFields& tool) {
    std::string record(kToolRecordSize, ' ');
    std::string_view name(tool.name);
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    PutField(record, 0, kToolNameWidth, name);
    PutField(record, kPathOffset, kToolPathWidth, tool.path);
    PutField(record, kArgumentsOffset, kToolArgumentsWidth, tool.arguments);
    record[kShowInMenuOffset] = tool.showInMenu ? '1' : ' ';
    return record;
}

// A short record reads as if padded with blanks.
ToolFields ReadToolRecord(std::string_view record) {
    std::string laid(record.substr(0, kToolRecordSize));
    laid.resize(kToolRecordSize, ' ');
    std::string_view view(laid);
    ToolFields tool;
    tool.name = TrimSpaces(view.substr(0, kToolNameWidth));
    tool.path = TrimSpaces(view.substr(kPathOffset, kToolPathWidth));
    tool.arguments = TrimSpaces(view.substr(kArgumentsOffset, kToolArgumentsWidth));
    // The one-byte field read as a number: only the digit 1 gives 1.
    tool.showInMenu = view[kShowInMenuOffset] == '1';
    return tool;
}

// The record belongs to the key when its trimmed name equals the key, neither case counting.
bool ToolRecordHasKey(std::string_view record, std::string_view key) {
    if (record.empty())
        return false;
    return UpperAscii(TrimSpaces(record.substr(0, kToolNameWidth))) == UpperAscii(key);
}

ToolKind ToolKindOf(std::string_view path) {
    if (EndsWithUpperCased(path, ".CHM"))
        return ToolKind::Help;
    if (EndsWithUpperCased(path, ".EXE"))
        return ToolKind::Program;
    return ToolKind::Document;
}

// Spaces only: tabs and other blanks stay.
std::string TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

// The endings compared are ASCII, so upper-casing ASCII letters is enough.
bool EndsWithUpperCased(std::string_view text, std::string_view upperSuffix) {
    if (text.size() < upperSuffix.size())
        return false;
    text.remove_prefix(text.size() - upperSuffix.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (UpperAsciiChar(text[i]) != upperSuffix[i])
            return false;
    return true;
}

// 33 bytes: 1, 1, 1, the key name blank-padded to 25, key number 1, start 1 (16-bit, little
// endian), the key length, 2.
std::string DatabaseKeySpec(std::string_view keyName, int keyLength) {
    std::string keySpec = "\x01\x01\x01";
    std::string name(keyName.substr(0, 25));
    name.resize(25, ' ');
    keySpec += name;
    keySpec += '\x01';
    keySpec += '\x01';
    keySpec += '\x00';
    keySpec += static_cast<char>(keyLength);
    keySpec += '\x02';
    return keySpec;
}
