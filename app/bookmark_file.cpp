// Bookmarks and caret of a document, in "<path>.vrbmk" beside it.
#include "app/virn.h"

#include "app/saved_state_rules.h"
#include "app/settings_number.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"

#include <cwctype>

namespace {

const wchar_t kCaretSection[] = L"Caret position";
const wchar_t kCaretKey[] = L"CaretPos";
const wchar_t kBookmarksSection[] = L"Bookmarks";
const wchar_t kBookmarksKey[] = L"Bookmarks";
constexpr int kBookmarkMarker = 0;

std::wstring BookmarkFileOf(const std::string& path) { return AnsiToWide(path) + L".vrbmk"; }

// A bookmark file itself gets no bookmark file.
bool IsBookmarkFile(const std::string& path) {
    std::wstring wide = AnsiToWide(path);
    size_t name = wide.find_last_of(L"\\:");
    size_t dot = wide.rfind(L'.');
    if (dot == std::wstring::npos || (name != std::wstring::npos && dot < name))
        return false;
    std::wstring extension = wide.substr(dot);
    for (wchar_t& c : extension)
        c = static_cast<wchar_t>(std::towlower(c));
    return extension == L".vrbmk";
}

std::vector<int> MarkedLines(HWND editor) {
    std::vector<int> lines;
    for (int line = SciMarkerNext(editor, 0, 1 << kBookmarkMarker); line >= 0;
         line = SciMarkerNext(editor, line + 1, 1 << kBookmarkMarker))
        lines.push_back(line);
    return lines;
}

}  // namespace

void VIRN::LoadBookmarks(const std::string& path) {
    HWND editor = GetActiveEditor();
    if (!editor || IsBookmarkFile(path))
        return;
    std::wstring file = BookmarkFileOf(path);
    std::string list = WideToAnsi(IniReadString(file, kBookmarksSection, kBookmarksKey, L""));
    if (list.empty())
        return;
    for (int line : ParseBookmarkList(list))
        SciMarkerAdd(editor, line, kBookmarkMarker);
    int caret = TextToInteger(WideToAnsi(IniReadString(file, kCaretSection, kCaretKey, L"")));
    // Going to the end first makes the caret line stand half a screen below the top.
    SciGotoPos(editor, SciGetTextLength(editor));
    SciGotoLine(editor, SciLineFromPosition(editor, caret) - SciLinesOnScreen(editor) / 2);
    SciGotoPos(editor, caret);
}

// A document whose bookmarks were all removed empties its list, so they stay removed; a
// document that never had one gets no file.
void VIRN::SaveBookmarks(HWND editor, const std::string& path) {
    if (!editor || IsBookmarkFile(path))
        return;
    std::wstring file = BookmarkFileOf(path);
    std::vector<int> lines = MarkedLines(editor);
    if (lines.empty()) {
        if (RegularFileExists(file))
            IniWriteString(file, kBookmarksSection, kBookmarksKey, L"");
        return;
    }
    IniWriteString(file, kCaretSection, kCaretKey, std::to_wstring(SciGetCurrentPos(editor)));
    IniWriteString(file, kBookmarksSection, kBookmarksKey, AnsiToWide(BookmarkListText(lines)));
}
