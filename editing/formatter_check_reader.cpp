// A source read into statements for the formatter's check, with the shared FreeBASIC reader.
#include "editing/basic_reader.h"
#include "editing/formatter_check.h"

// Lines end at CR LF, CR or LF; a statement ends at a line end that no "_" continues and that
// no block comment spans. The entries of `statements` are reused from its start (their token
// buffers kept), so a caller that reads many short texts allocates little; returns how many
// statements were read. `from`: what the line before the text left (a statement begun before
// it, marked by the tokens of `BeginContinuedLine`).
std::size_t ReadSourceLinesInto(std::string_view text, const LineReadState& from,
                                std::vector<ReadStatement>& statements,
                                std::vector<std::string>& comments) {
    std::size_t count = 0;
    auto current = [&]() -> ReadStatement& {
        if (count == statements.size())
            statements.emplace_back();
        return statements[count];
    };
    current().tokens.clear();
    BeginContinuedLine(current().tokens, from);
    int blockDepth = from.blockDepth;
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        if (end == text.size())
            end = std::string_view::npos;
        std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos
                                                                                 : end - start);
        start = end == std::string_view::npos ? text.size()
                : text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        ++lineNumber;
        ReadStatement& statement = current();
        if (statement.tokens.empty())
            statement.line = lineNumber;
        bool continued = ReadBasicLine(line, blockDepth, statement.tokens, comments);
        if (continued || blockDepth > 0 || statement.tokens.empty())
            continue;
        ++count;
        current().tokens.clear();
    }
    if (!current().tokens.empty())
        ++count;
    return count;
}

SourceReading ReadSourceLines(std::string_view text, const LineReadState& from) {
    SourceReading reading;
    reading.statements.resize(
        ReadSourceLinesInto(text, from, reading.statements, reading.comments));
    return reading;
}

bool ReadLineContinues(std::string_view line, LineReadState& state) {
    std::vector<std::string> tokens;
    std::vector<std::string> comments;
    BeginContinuedLine(tokens, state);
    state.continuing = ReadBasicLine(line, state.blockDepth, tokens, comments);
    state.dataItems = state.continuing && DataItemsGoOn(tokens);
    return state.continuing;
}

std::vector<std::string> ReadCodeTokens(std::string_view line) {
    std::vector<std::string> tokens;
    std::vector<std::string> comments;
    int depth = 0;
    ReadBasicLine(line, depth, tokens, comments);
    return tokens;
}
