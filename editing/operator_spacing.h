// Operator spacing of BASIC code lines, shared by the operator-spacing and column-alignment
// commands: one blank around operators, none inside "(", string literals and comments untouched,
// and tokens that belong together (+=, ->, <>, 1e-5 ...) never split.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class SpacingMode { Spacing, Alignment };

// The code of one line after its indentation, respaced, and the comment set aside.
struct SpacedCode {
    std::string code;
    std::string comment;  // from its "'" to the line end; empty when there is none
    bool hasComment = false;
    size_t commentOffset = 0;  // where the comment began in the code given
};

SpacedCode SpaceCode(std::string_view code, bool& inString, SpacingMode mode);
std::string_view LeadingIndentation(std::string_view line);
bool IsBlankLine(std::string_view line, std::string_view blanks);
std::optional<std::string> SpaceOperatorsInLine(std::string_view line, bool& inString);
