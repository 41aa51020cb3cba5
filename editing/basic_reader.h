// Reading source lines the way FreeBASIC's lexer does: numbers with exponents, names with their
// type suffix, two-character operators and compound assignments ("=>" before the "=" of one),
// escaped strings, a macro name that "(" follows directly, apostrophe comments and REM wherever
// it stands (a whole word, whatever no name goes on with may follow it), DATA items (after a
// label or line number too) up to a comment, ":" or a continuing "_", nested block comments, and
// a "_" that no name character follows, which continues the line (DATA items too) and leaves the
// rest of it unread. One reader decides what is code for the formatter, its check and the
// spacing commands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a run of a line's bytes is. Literal: a string literal, or the items of a DATA statement
// (taken as written). LineComment: an apostrophe or REM comment, or the unread rest of a line
// after its "_". The blanks and tabs between pieces belong to none.
enum class PieceKind { Code, Literal, LineComment, BlockComment };
struct LinePiece {
    std::size_t begin = 0;
    std::size_t end = 0;
    PieceKind kind = PieceKind::Code;
};

// Reads one line (no line end) with the block-comment depth left by the lines before. Code
// tokens are appended to `tokens` (words upper-cased, literals as written), which holds the
// statement's tokens so far (those of `BeginContinuedLine` when it began on an earlier line);
// comment texts to `comments`; the pieces to `pieces` when given. True when a "_" at its end
// continues the statement on the next line.
bool ReadBasicLine(std::string_view line, int& blockDepth, std::vector<std::string>& tokens,
                   std::vector<std::string>& comments, std::vector<LinePiece>* pieces = nullptr);

// The operator words that "=" written right after makes a compound assignment ("And=", "shl=").
bool IsAssigningOperatorWord(std::string_view word);

// What one line leaves to the next.
struct LineReadState {
    int blockDepth = 0;       // block comments open
    bool continuing = false;  // a statement goes on into the next line
    bool dataItems = false;   // and what goes on are the items of a DATA statement
};

// The tokens that a line going on with an earlier line's statement begins with.
void BeginContinuedLine(std::vector<std::string>& tokens, const LineReadState& state);
// Whether the tokens read so far end with the "_" right after a DATA statement's items, which
// continues them on the next line.
bool DataItemsGoOn(const std::vector<std::string>& tokens);

// Line by line, keeping its buffers from call to call.
class LinePieceReader {
public:
    // The pieces of one line in order; `state` moves on to the next line.
    const std::vector<LinePiece>& Read(std::string_view line, LineReadState& state);

private:
    std::vector<std::string> tokens_;
    std::vector<std::string> comments_;
    std::vector<LinePiece> pieces_;
};

// Whether two versions of one line read alike from `state`: the same tokens and comment texts.
bool LinesReadAlike(std::string_view a, std::string_view b, const LineReadState& state);

// The state at the start of line `line` of a text whose lines `lineText` gives (without their
// ends). `firstOpener`: the first line before `line` whose text holds "/'", or -1 when there is
// none; only the lines from there, or from the last line before, are read (a statement can only
// be carried on by lines that hold a "_").
template <typename LineText>
LineReadState ReadStateBefore(int line, int firstOpener, LineText lineText) {
    LineReadState state;
    int from = firstOpener >= 0 && firstOpener < line ? firstOpener : line - 1;
    if (from < 0)
        return state;
    while (from > 0 && std::string(lineText(from - 1)).find('_') != std::string::npos)
        --from;
    LinePieceReader reader;
    for (int i = from; i < line; ++i)
        reader.Read(lineText(i), state);
    return state;
}
