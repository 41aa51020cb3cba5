// Construct completion: what a blank typed after a block keyword inserts, and what it selects.
#pragma once

#include "editing/indentation.h"
#include "editing/procedure_bounds.h"

#include <optional>
#include <string>
#include <string_view>

// One block keyword; offsets are from the caret at the moment the blank was typed.
struct ConstructRow {
    std::string_view keyword;
    std::string_view firstText;     // at the caret, on the keyword's line
    std::string_view bodyWords;     // after the body line's indentation
    std::string_view closingWords;  // on the closing line, at the keyword line's indentation
    int caretOffset;
    int anchorOffset;
};

struct ConstructInsertion {
    std::string text;
    int caretOffset = 0;
    int anchorOffset = 0;
};

const ConstructRow* FindConstruct(std::string_view preparedLine);
std::optional<ConstructInsertion> CompleteConstruct(const LineSource& lines, int caretLine,
                                                    int caretColumn, const IndentSettings& settings);
