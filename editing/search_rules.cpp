// Search rules without a window: the positioning of a find over the component's byte positions,
// the dialog's notification flags, the cuts of the kept texts and the go-to-line field.
#include "editing/search_rules.h"

#include "app/settings_number.h"

#include <algorithm>

// Any line end counts, so that documents with LF or CR alone behave as CR LF ones do.
bool SpansLines(std::string_view selected) {
    return selected.find_first_of("\r\n") != std::string_view::npos;
}

// Going down, a caret that moved re-bases the anchor and the search counts from the caret
// itself, so a match that begins where the last one ended is found; a caret still on the
// anchor skips the match that begins there. Going up, the component accepts only matches that
// end before its start, so the start is the anchor itself, but never after the selection's
// start (the caret when nothing is selected): the selected match is not found again, also when
// a search down that found nothing re-based the anchor to its end; from position 0 there is
// nothing.
SearchTarget PositionSearch(int anchor, int caret, int selectionStart, int textLength, bool down) {
    SearchTarget t;
    if (down) {
        t.anchor = caret;
        t.start = caret != anchor || caret == 0 ? caret : caret + 1;
        t.end = textLength;
        t.none = t.start > textLength;
        return t;
    }
    t.anchor = anchor == 0 ? selectionStart : std::min(anchor, selectionStart);
    t.start = t.anchor;
    t.end = 0;
    t.none = t.anchor <= 0;
    return t;
}

// After the user agreed to go on from the other end of the text.
SearchTarget WrapAroundSearch(int textLength, bool down) {
    SearchTarget t;
    t.anchor = down ? 0 : textLength;
    t.start = t.anchor;
    t.end = down ? textLength : 0;
    t.none = !down && textLength <= 0;
    return t;
}

int SearchFlagsOfDialog(unsigned dialogFlags) {
    return ((dialogFlags & kDialogMatchCase) ? kSearchMatchCase : 0) |
           ((dialogFlags & kDialogWholeWord) ? kSearchWholeWord : 0);
}

// The first request set, in this order, is the one carried out.
DialogRequest RequestOfDialog(unsigned dialogFlags) {
    static const struct {
        unsigned flag;
        DialogRequest request;
    } kOrder[] = {{kDialogClosed, DialogRequest::Closed},
                  {kDialogFindNext, DialogRequest::FindNext},
                  {kDialogReplace, DialogRequest::Replace},
                  {kDialogReplaceAll, DialogRequest::ReplaceAll}};
    for (const auto& row : kOrder)
        if (dialogFlags & row.flag)
            return row.request;
    return DialogRequest::None;
}

// The cut never leaves the lead bytes of a character without its continuation bytes.
size_t Utf8CutLength(std::string_view utf8, size_t limit) {
    if (utf8.size() <= limit)
        return utf8.size();
    size_t n = limit;
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

size_t LineNumberDigits(int lineCount) {
    size_t digits = 1;
    for (int rest = lineCount; rest >= 10; rest /= 10)
        ++digits;
    return digits;
}

bool GotoLineAccepts(std::string_view typed, int lineCount) {
    return !typed.empty() && TextToInteger(typed) <= lineCount;
}

// The component's 0-based line; it keeps a line outside the document within it.
int GotoLineTarget(std::string_view typed) { return TextToInteger(typed) - 1; }
