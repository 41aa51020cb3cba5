// Generated FreeBASIC sources for the formatter's check and benchmark: every construct the
// formatter treats, in blocks that repeat with varying names until the text is long enough.
#pragma once

#include <cstddef>
#include <string>

// At least targetBytes of source, CR LF line ends; the same seed gives the same text.
std::string GenerateFormatterCorpus(std::size_t targetBytes, unsigned seed = 1);
