// Exact byte access to a Scintilla document for the rewriting commands: ranges and lines with
// their NUL bytes, replacements by length, the selected lines and the document's code page.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

struct LineRange {
    int first = 0;
    int last = -1;
};

std::string ExactRange(intptr_t direct, int start, int end);
std::string LineWithoutEnd(intptr_t direct, int line);
void ReplaceRange(intptr_t direct, int start, int end, const std::string& text);
void ReplaceLineText(intptr_t direct, int line, const std::string& text);
LineRange SelectedLines(intptr_t direct, bool leaveOutLineAtEnd);
UINT DocumentCodePage(intptr_t direct);

// One undo step for everything done while it lives.
class UndoStep {
public:
    explicit UndoStep(intptr_t direct);
    ~UndoStep();
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    intptr_t direct_;
};
