// The indentation that Enter gives the new line of a BASIC source.
#pragma once

#include "editing/indentation.h"

#include <string>
#include <string_view>

std::string PrepareTypedLine(std::string_view line);
bool OpensBlock(std::string_view preparedLine);
std::string AutoIndentText(std::string_view previousLine, const IndentSettings& settings);
