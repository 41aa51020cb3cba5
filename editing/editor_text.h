// Exact byte access to a Scintilla document for the rewriting commands: lines with their NUL
// bytes, replacements by length, the selected lines and the document's code page.
#pragma once

#include "framework/sci_library.h"

#include <windows.h>

#include <cstdint>
#include <string>

struct LineRange {
    int first = 0;
    int last = -1;
};

std::string LineWithoutEnd(intptr_t direct, int line);
void ReplaceRange(intptr_t direct, int start, int end, const std::string& text);
void ReplaceLineText(intptr_t direct, int line, const std::string& text);
LineRange SelectedLines(intptr_t direct, bool leaveOutLineAtEnd);
UINT DocumentCodePage(intptr_t direct);

// A rewrite of many lines: one undo step, and no modification notice per line (each would
// refresh the status bar) beyond the changes' own; the caret's move afterwards refreshes it once.
// It is one call into the component, so an insertion refused in it stops the whole rewrite.
class BatchEdit {
public:
    explicit BatchEdit(intptr_t direct);
    ~BatchEdit();
    BatchEdit(const BatchEdit&) = delete;
    BatchEdit& operator=(const BatchEdit&) = delete;

private:
    SciCallScope call_;
    intptr_t direct_;
    int eventMask_;
};
