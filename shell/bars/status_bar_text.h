// Texts of the status bar's parts: compiler, compile mode, caret position and counts.
#pragma once

#include <string>

std::wstring CompilerPartText(int selectedCompiler);
const char* ModePartText(int selectedHeaders);  // null for a value outside 1-4
std::string PositionPartText(int line, int column);
struct CountTexts {
    std::string lines, bytes, selection, selectionEnd;  // user-interface texts 312 to 315
};
std::string CountsPartText(int lineCount, int length, int selectionStart, int selectionEnd,
                           const CountTexts& texts);
