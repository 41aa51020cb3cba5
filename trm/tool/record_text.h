// The text form of records that trmtool imports and exports: one record a line, byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string EncodeRecordLine(std::string_view record);
bool DecodeRecordLine(std::string_view line, std::string* record);

struct RecordLine {
    int lineNumber;
    std::string text;  // still encoded
};
std::vector<RecordLine> SplitRecordLines(std::string_view file);
