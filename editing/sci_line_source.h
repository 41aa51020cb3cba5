// The lines of a Scintilla editor as a LineSource, read one at a time with their line ends.
#pragma once

#include "editing/procedure_bounds.h"
#include "framework/sci_interface.h"

#include <windows.h>

class SciLineSource : public LineSource {
public:
    explicit SciLineSource(HWND editor) : editor_(editor) {}
    int LineCount() const override { return SciGetLineCount(editor_); }
    std::string LineText(int line) const override { return SciGetLine(editor_, line); }

private:
    HWND editor_;
};
