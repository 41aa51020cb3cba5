// The lines of a Scintilla editor as a LineSource, read one at a time with their line ends
// through the direct function: the procedure scans read many lines on every caret move.
#pragma once

#include "editing/procedure_bounds.h"
#include "framework/sci_interface.h"

#include <windows.h>

class SciLineSource : public LineSource {
public:
    explicit SciLineSource(HWND editor) : direct_(editor ? SciGetDirectPointer(editor) : 0) {}
    int LineCount() const override { return direct_ ? SciGetLineCountDirect(direct_) : 0; }
    std::string LineText(int line) const override { return direct_ ? SciGetLineDirect(direct_, line) : std::string(); }

private:
    intptr_t direct_;
};
