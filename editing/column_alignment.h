// Column alignment of a block of lines: each line cut into cells at the blanks between its
// tokens after operator spacing, every column padded to its widest cell, one comment column for
// the block.
#pragma once

#include "editing/basic_reader.h"

#include <optional>
#include <string>
#include <vector>

// Lines without their line ends; a line of blanks and tabs only, or one that begins inside a
// block comment, gives nothing (left untouched). `state`: how the first line begins.
std::vector<std::optional<std::string>> AlignColumnLines(const std::vector<std::string>& lines,
                                                         int tabWidth, LineReadState state = {});
