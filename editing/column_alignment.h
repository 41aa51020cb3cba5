// Column alignment of a block of lines: each line cut into blank-separated cells after operator
// spacing, every column padded to its widest cell, one comment column for the block.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Lines without their line ends; a line of blanks and tabs only gives nothing (left untouched).
std::vector<std::optional<std::string>> AlignColumnLines(const std::vector<std::string>& lines,
                                                         int tabWidth);
