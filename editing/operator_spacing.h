// Operator spacing of BASIC code lines, shared by the operator-spacing and column-alignment
// commands: one blank around operators, none inside "(", and only the blanks between code tokens
// change. What is a token, a string literal or a comment is decided by the FreeBASIC reader, so
// literals, comments (block comments across lines too) and every token come out as they went in.
#pragma once

#include "editing/basic_reader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class SpacingMode { Spacing, Alignment };

// One line respaced: its indentation, its code, and its trailing comment set aside.
struct SpacedCode {
    std::string indentation;
    std::string code;
    std::vector<std::size_t> separators;  // where the blanks between tokens stand in `code`
    std::string comment;                   // an apostrophe or REM comment ending the line
    bool hasComment = false;
    std::size_t commentColumn = 0;  // where the comment began in the line
};

class LineSpacer {
public:
    // `line` without its line end; `state` moves on to the next line.
    SpacedCode Space(std::string_view line, LineReadState& state, SpacingMode mode);

private:
    LinePieceReader reader_;
};

std::string_view LeadingIndentation(std::string_view line);
bool IsBlankLine(std::string_view line, std::string_view blanks);
// The line respaced, without its line end; nothing when it is left alone.
std::optional<std::string> SpaceOperatorsInLine(std::string_view line, LineReadState& state);
