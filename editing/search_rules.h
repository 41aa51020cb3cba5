// Portable rules of the Search commands: where a find begins, which dialog request a
// notification carries, how long the kept texts may be, and the go-to-line field.
#pragma once

#include <cstddef>
#include <string_view>

// Texts kept for the find dialog: UTF-16 units without the terminator, and the byte limit of
// their UTF-8 form.
constexpr size_t kFindTextUnits = 255;
constexpr size_t kFindTextUtf8Bytes = 511;

// The component's search flags and the dialog's flags that ask for them.
constexpr int kSearchMatchCase = 4;   // SCFIND_MATCHCASE
constexpr int kSearchWholeWord = 2;   // SCFIND_WHOLEWORD
constexpr unsigned kDialogDown = 1;   // FR_DOWN
constexpr unsigned kDialogWholeWord = 2;
constexpr unsigned kDialogMatchCase = 4;
constexpr unsigned kDialogFindNext = 8;
constexpr unsigned kDialogReplace = 16;
constexpr unsigned kDialogReplaceAll = 32;
constexpr unsigned kDialogClosed = 64;  // FR_DIALOGTERM

// A component target search; nothing is searched when `none` is set.
struct SearchTarget {
    int anchor = 0;  // the anchor after positioning
    int start = 0;
    int end = 0;
    bool none = false;
};

enum class DialogRequest { None, Closed, FindNext, Replace, ReplaceAll };

// Finding
bool SpansLines(std::string_view selected);
SearchTarget PositionSearch(int anchor, int caret, int selectionStart, int textLength, bool down);
SearchTarget WrapAroundSearch(int textLength, bool down);
int SearchFlagsOfDialog(unsigned dialogFlags);
DialogRequest RequestOfDialog(unsigned dialogFlags);

// Kept texts
size_t Utf8CutLength(std::string_view utf8, size_t limit);
constexpr bool IsLeadSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
// The units kept of a UTF-16 text: at most the limit, never half of a surrogate pair.
template <class Unit>
size_t Utf16CutLength(std::basic_string_view<Unit> text, size_t limit) {
    if (text.size() <= limit)
        return text.size();
    return limit > 0 && IsLeadSurrogate(static_cast<unsigned>(text[limit - 1])) ? limit - 1 : limit;
}

// Go to line
size_t LineNumberDigits(int lineCount);
bool GotoLineAccepts(std::string_view typed, int lineCount);
int GotoLineTarget(std::string_view typed);
