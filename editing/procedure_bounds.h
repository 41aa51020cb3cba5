// Procedure headers and END lines of a BASIC source, and the bounds of the procedure around a line.
#pragma once

#include <string>
#include <string_view>

// Lines of a document, 0-based; a line past the last reads as empty.
class LineSource {
public:
    virtual ~LineSource() = default;
    virtual int LineCount() const = 0;
    virtual std::string LineText(int line) const = 0;  // with its line end
};

// States: 0 nothing found, 1 a procedure header, 2 an END line.
struct ProcedureBounds {
    int startState = 0;
    int endState = 0;
    int startLine = 0;
    int endLine = 0;   // the line count when the end state is 0
    std::string name;  // at most 64 bytes; empty unless a header gave the start state
};

// Where a go-to command moves the caret; line -1 leaves it, a text number non-zero is shown.
struct ProcedureJump {
    int line = -1;
    int textNumber = 0;
};

constexpr size_t kProcedureNameLimit = 64;
constexpr int kNoProcedureStartText = 293;
constexpr int kNoProcedureEndText = 294;

bool IsProcedureHeader(std::string_view line);
bool IsProcedureEnd(std::string_view line);
std::string ProcedureName(std::string_view headerLine);

ProcedureBounds FindProcedureBounds(const LineSource& lines, int caretLine);
ProcedureJump ProcedureStartJump(const ProcedureBounds& bounds);
ProcedureJump ProcedureEndJump(const ProcedureBounds& bounds);
int PreviousProcedureHeader(const LineSource& lines, int caretLine);
int NextProcedureEnd(const LineSource& lines, int caretLine);
