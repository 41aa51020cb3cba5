// The developer check of the formatter's promise: a source read the way FreeBASIC reads it,
// independently of the formatter's own separators, and two readings compared. Code tokens
// compare without case, each DIM statement per declared variable; string literals and comment
// texts compare byte for byte, apart from the REM and lone-apostrophe changes the formatter makes.
#pragma once

#include "editing/basic_reader.h"
#include "editing/formatter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ReadStatement {
    std::vector<std::string> tokens;  // words upper-cased; literals as written
    int line = 0;                     // 1-based line where it begins
};
struct SourceReading {
    std::vector<ReadStatement> statements;  // DIM statements one per declared variable
    std::vector<std::string> comments;      // in order, trailing blanks cut
};

SourceReading ReadSourceForCheck(std::string_view text);
// The statement tokens of one line (no continuation, no block comments): for tests.
std::vector<std::string> ReadCodeTokens(std::string_view line);

// Reads one line from what the line before left and moves `state` on to the next line; true
// when a "_" at its end continues the statement there.
bool ReadLineContinues(std::string_view line, LineReadState& state);

// Whether one source line and what the formatter wrote for it (one line or more) read alike;
// keeps its buffers from call to call, since the formatter asks for every line.
class LineReadingCheck {
public:
    // `from`: what the line before left (a statement that an earlier line began).
    bool ReadsAlike(std::string_view line, std::string_view written, const LineReadState& from);

private:
    struct Side {
        std::vector<ReadStatement> statements;
        std::vector<std::string> comments;
    };
    Side before_, after_;
};

// A description of the first difference, or nothing when the formatted text keeps the program.
std::optional<std::string> FindFormattingBreak(std::string_view before, std::string_view after);
// The same, strictly: every statement's tokens and every comment text as they were (what a
// change of the blanks between tokens alone keeps).
std::optional<std::string> FindReadingChange(std::string_view before, std::string_view after);

// Runs the formatter with the command's options and checks its output.
struct FileCheck {
    FormatterError error = FormatterError::None;
    int errorLine = 0;
    std::optional<std::string> brokenAt;
};
FileCheck CheckFormatting(std::string_view source, int indentStep);
