// Indentation of byte-text lines: its width in columns and its conversion to tabs.
#pragma once

#include <string>
#include <string_view>

// The component's values that shape a new line's indentation.
struct IndentSettings {
    int tabWidth = 4;      // SCI_GETTABWIDTH
    int indentSize = 4;    // SCI_GETINDENT: the step of a new block
    bool useTabs = false;  // the UseTabs setting
};

int IndentationWidth(std::string_view line, int tabWidth);
std::string IndentBlanksToTabs(std::string_view text, int tabWidth);
std::string IndentText(int columns, const IndentSettings& settings);
