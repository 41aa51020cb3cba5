// The word at a position (by the editor's word characters) and the whole-word replace that the
// templates use to take out their caret mark.
#include "editing/editing_commands.h"

#include "editing/editor_text.h"
#include "framework/sci_interface.h"

#include <algorithm>
#include <string_view>

namespace {
constexpr int kWholeWordMatchCase = 6;
// Blanks and tabs go too: the end of a word stretches over the run after it when the position
// is not on a word character.
constexpr std::string_view kNotInWords = "\r\n()%,\" \t";
}  // namespace

std::string WordAtPosition(HWND editor, int position) {
    return WordAtPositionDirect(SciGetDirectPointer(editor), position);
}

std::string WordAtPositionDirect(intptr_t direct, int position) {
    if (!direct)
        return std::string();
    return WordAroundDirect(direct, position == 0 ? SciGetCurrentPosDirect(direct) : position);
}

// The start keeps to word characters, the end to the class of the character at the position.
std::string WordAroundDirect(intptr_t direct, int position) {
    if (!direct)
        return std::string();
    int start = SciWordStartPositionDirect(direct, position, 1);
    int end = SciWordEndPositionDirect(direct, position, 0);
    if (start >= end)
        return std::string();
    std::string word = SciGetTextRangeDirect(direct, start, end);
    word.erase(std::remove_if(word.begin(), word.end(),
                              [](char c) { return kNotInWords.find(c) != std::string_view::npos; }),
               word.end());
    return word;
}

// Searches from the caret to the end, whole word and case as given; -1 when there is none.
int ReplaceNextWholeWord(intptr_t direct, const std::string& find, const std::string& replacement) {
    if (!direct || find.empty())
        return -1;
    SciSetTargetStartDirect(direct, SciGetCurrentPosDirect(direct));
    SciSetTargetEndDirect(direct, SciGetTextLengthDirect(direct));
    SciSetSearchFlagsDirect(direct, kWholeWordMatchCase);
    int found = SciSearchInTargetDirect(direct, find);
    if (found < 0)
        return -1;
    SciSetCurrentPosDirect(direct, found);
    SciGotoPosDirect(direct, found);
    ReplaceRange(direct, found, found + static_cast<int>(find.size()), replacement);
    SciGotoPosDirect(direct, found + static_cast<int>(replacement.size()));
    return found;
}
