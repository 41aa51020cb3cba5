// Indentation widths and the blanks-to-tabs conversion of a leading run.
#include "editing/indentation.h"

#include <algorithm>

// Blanks count 1 and tabs the tab width, up to the first other character.
int IndentationWidth(std::string_view line, int tabWidth) {
    int width = 0;
    for (char c : line) {
        if (c == ' ')
            width += 1;
        else if (c == '\t')
            width += tabWidth;
        else
            break;
    }
    return width;
}

// The leading run's tabs stay in front; each full group of tabWidth blanks becomes one tab and
// the blanks left over follow. Fewer blanks than one group leave the text as it is, and so does
// a text that begins with anything else, such as a line break.
std::string IndentBlanksToTabs(std::string_view text, int tabWidth) {
    if (text.empty() || tabWidth < 1)
        return std::string(text);
    size_t runEnd = std::min(text.find_first_not_of(" \t"), text.size());
    std::string_view run = text.substr(0, runEnd);
    auto blanks = static_cast<int>(std::count(run.begin(), run.end(), ' '));
    if (blanks < tabWidth)
        return std::string(text);
    auto tabs = static_cast<int>(run.size()) - blanks;
    std::string out(static_cast<size_t>(tabs + blanks / tabWidth), '\t');
    out.append(static_cast<size_t>(blanks % tabWidth), ' ');
    out.append(text.substr(runEnd));
    return out;
}

// columns blanks, as tabs where the settings use them.
std::string IndentText(int columns, const IndentSettings& settings) {
    std::string blanks(static_cast<size_t>(std::max(columns, 0)), ' ');
    return settings.useTabs ? IndentBlanksToTabs(blanks, settings.tabWidth) : blanks;
}
