// Bookmarks are marker 0; the go-to commands wrap around the document's ends.
#include "editing/editing_commands.h"

#include "editing/line_commands.h"
#include "framework/sci_interface.h"

namespace {
// Toggles, visits and clears bookmarks, which live in the editor control as markers, so no list is
// kept here. The searches take a bit mask, the add and delete calls a marker number: marker 0 is
// bit 1.
constexpr int kBookmarkMarker = 0;
constexpr int kBookmarkMask = 1;

void GotoBookmarkLine(HWND editor, int line) {
    if (line >= 0)
        SciGotoLine(editor, line);
}
}  // namespace

void ToggleBookmark(HWND editor) {
    int line = CurrentLine(editor);
    if (SciMarkerGet(editor, line) & kBookmarkMask)
        SciMarkerDelete(editor, line, kBookmarkMarker);
    else
        SciMarkerAdd(editor, line, kBookmarkMarker);
}

void GotoNextBookmark(HWND editor) {
    int line = SciMarkerNext(editor, CurrentLine(editor) + 1, kBookmarkMask);
    if (line < 0)
        line = SciMarkerNext(editor, 0, kBookmarkMask);
    GotoBookmarkLine(editor, line);
}

void GotoPreviousBookmark(HWND editor) {
    int line = SciMarkerPrevious(editor, CurrentLine(editor) - 1, kBookmarkMask);
    if (line < 0)
        line = SciMarkerPrevious(editor, SciGetLineCount(editor) - 1, kBookmarkMask);
    GotoBookmarkLine(editor, line);
}

void ClearBookmarks(HWND editor) { SciMarkerDeleteAll(editor, kBookmarkMarker); }
