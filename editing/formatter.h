// The source formatter: re-indents a FreeBASIC source by keyword, spaces operators, places
// trailing comments, aligns equates, turns REM separator lines into comment rules and splits DIM
// lines. Portable over byte text; the file steps, the messages and the progress bar are the
// caller's. What it may change: blanks, line splits and the letter case of equate names and DIM
// prefixes (ASCII letters only); never a string literal, a comment text or what the code means.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One run's options and the indentation state it carries from line to line.
struct FormatterOptions {
    bool UpperCaseEquates = true;  // tokens that begin with "%" or "$" are upper-cased
    int CommentColumn = 50;        // 1-based column where trailing comments start
    bool AlignEquates = true;
    int EquateColumn = 35;         // width that equate names are padded to, plus 2
    int IndentStep = 3;            // blanks per level (the TabSize setting)
    bool FormatDims = true;
    int DimColumn = 25;            // where the " AS " of a rewritten DIM line starts

    int Indent = 0;                // current indentation in blanks
    int ClassDepth = 0;            // open CLASS blocks
    bool Continued = false;        // the last code line ended with " _"
    bool HasEquals = false;        // the last code line held "="
    bool InAsmBlock = false;
};

enum class FormatterError { None = 0, UnbalancedBlockComments = 1, DimWithoutAs = 2,
                            DimItemWithoutAs = 3 };

struct FormatterResult {
    std::string text;  // every line ends with CR LF; empty after an error
    FormatterError error = FormatterError::None;
    int errorLine = 0;  // 1-based; 1 for unbalanced block comments
};

// Called with the percentage done every tenth formatted line.
using FormatterProgress = std::function<void(int percent)>;

// The whole run. Lines end at CR LF, CR or LF alike.
FormatterResult FormatSourceLines(std::string_view source, FormatterOptions& options,
                                  const FormatterProgress& progress = {});

// One line cut into tokens. Slot 0 is the pre-line: a comment written on a line of its own
// before the line; slots 1 to count hold the tokens.
enum class TokenKind { Word, Separator, String, Comment, Remark };
struct LineToken {
    std::string text;
    TokenKind kind = TokenKind::Word;
    bool blankBefore = false;  // the source had a blank or tab right before it
};
enum class LineKind { Code, Comment, Data };
struct TokenizedLine {
    std::vector<LineToken> slots{1};
    int count = 0;
    LineKind kind = LineKind::Code;
};

TokenizedLine TokenizeSourceLine(std::string_view line, FormatterOptions& options);
// True when no token from slot 2 to slot count, upper-cased, equals the word.
bool LineLacksBlockEnd(const TokenizedLine& line, std::string_view word, int count);
// The output line; may lower count and fill slot 0. preLineAllowed is false on the lines that
// continue a statement, where a comment line would end the statement.
std::string FormatTokenizedLine(TokenizedLine& line, FormatterOptions& options,
                                bool preLineAllowed = true);

// DIM lines: the lines to write, or an error, or nothing when the line is formatted as code.
enum class DimOutcome { Written, NotDim, WithoutAs, ItemWithoutAs };
bool IsDimLine(std::string_view trimmedLine, const FormatterOptions& options);
DimOutcome FormatDimLine(std::string_view trimmedLine, const FormatterOptions& options,
                         std::vector<std::string>& lines);
