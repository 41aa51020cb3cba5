// A generated FreeBASIC source for the responsiveness benchmark: SUBs and FUNCTIONs with comments,
// strings and nested blocks, and one long procedure in the middle of the text.
#pragma once

#include <cstddef>
#include <string>

struct BenchSource {
    std::string text;
    int longProcedureMiddleLine = 0;  // 0-based, inside the long procedure
};

BenchSource GenerateBenchSource(std::size_t targetBytes);
