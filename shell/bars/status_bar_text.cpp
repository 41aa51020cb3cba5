// The status-bar texts, numbers in plain decimal.
#include "shell/bars/status_bar_text.h"

#include <iterator>

namespace {
constexpr const char* kModeTexts[] = {"   Gui", " Console", "  Param 1", "  Param 2"};
}

// Built as UTF-16 so the degree sign shows whatever the ANSI code page is.
std::wstring CompilerPartText(int selectedCompiler) {
    return selectedCompiler == 2 ? L" FB n\u00B02" : L" FB n\u00B01";
}

const char* ModePartText(int selectedHeaders) {
    if (selectedHeaders < 1 || selectedHeaders > static_cast<int>(std::size(kModeTexts)))
        return nullptr;
    return kModeTexts[selectedHeaders - 1];
}

// Line and column come 0-based from the editor component and are shown from 1.
std::string PositionPartText(int line, int column) {
    return " " + std::to_string(line + 1) + ":" + std::to_string(column + 1);
}

std::string CountsPartText(int lineCount, int length, int selectionStart, int selectionEnd,
                           const CountTexts& texts) {
    std::string text = "   " + std::to_string(lineCount) + texts.lines + std::to_string(length) + texts.bytes;
    if (selectionStart < selectionEnd)
        text += texts.selection + std::to_string(selectionEnd - selectionStart) + texts.selectionEnd;
    return text;
}
