// Tabs to spaces, case changes and block comments. They work on the document's own bytes (UTF-8
// or the ANSI code page), so characters outside the ANSI code page and NUL bytes survive.
#include "editing/editing_commands.h"

#include "editing/editor_text.h"
#include "editing/line_commands.h"
#include "editing/text_rewrite_rules.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"

#include <optional>
#include <vector>

namespace {

constexpr int kHeaderFlag = 0x2000;
enum CaseKind { kUpper = 1, kLower = 2, kMixed = 3 };

ColumnUnits UnitsOf(UINT codePage) {
    ColumnUnits units;
    units.utf8 = codePage == CP_UTF8;
    if (!units.utf8)
        for (int b = 0x80; b < 0x100; ++b)
            units.leadBytes[static_cast<size_t>(b)] = IsDBCSLeadByte(static_cast<BYTE>(b)) != FALSE;
    return units;
}

std::wstring MapCase(const std::wstring& text, DWORD flag) {
    if (text.empty())
        return text;
    int n = LCMapStringW(LOCALE_SYSTEM_DEFAULT, flag, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        LCMapStringW(LOCALE_SYSTEM_DEFAULT, flag, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

// Each word's first letter upper-cased, the others lower-cased; a letter starts a word when the
// character before it is no letter of the system locale. A surrogate pair counts as one character.
std::wstring MixedCase(const std::wstring& text) {
    std::wstring upper = MapCase(text, LCMAP_UPPERCASE);
    std::wstring lower = MapCase(text, LCMAP_LOWERCASE);
    if (upper.size() != text.size() || lower.size() != text.size())
        return text;
    std::vector<WORD> types(text.size(), 0);
    GetStringTypeExW(LOCALE_SYSTEM_DEFAULT, CT_CTYPE1, text.data(), static_cast<int>(text.size()), types.data());
    std::wstring out(text);
    bool previousIsLetter = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IS_LOW_SURROGATE(text[i]) && i > 0 && IS_HIGH_SURROGATE(text[i - 1]))
            continue;
        out[i] = previousIsLetter ? lower[i] : upper[i];
        previousIsLetter = (types[i] & C1_ALPHA) != 0;
    }
    return out;
}

std::wstring ConvertCase(const std::wstring& text, int kind) {
    switch (kind) {
    case kUpper: return MapCase(text, LCMAP_UPPERCASE);
    case kLower: return MapCase(text, LCMAP_LOWERCASE);
    default: return MixedCase(text);
    }
}

// A collapsed fold header at the first line is opened so that the marks land in sight.
void OpenFirstLine(intptr_t direct, int line) {
    SciGotoLineDirect(direct, line);
    if ((SciGetFoldLevelDirect(direct, line) & kHeaderFlag) && !SciGetFoldExpanded(direct, line))
        SciToggleFoldDirect(direct, line);
}

// The selection afterwards: grown or shrunk by one byte per changed line.
void SelectAfterMarks(intptr_t direct, int start, int end, int shift) {
    SciSetSelectionStartDirect(direct, start == end ? end + shift : start);
    SciSetSelectionEndDirect(direct, end + shift);
}

template <class Change>
void ChangeSelectedLines(intptr_t direct, int sign, Change change) {
    if (!direct)
        return;
    int start = SciGetSelectionStartDirect(direct);
    int end = SciGetSelectionEndDirect(direct);
    LineRange lines = SelectedLines(direct, true);
    OpenFirstLine(direct, lines.first);
    int count = 0;
    {
        BatchEdit batch(direct);
        for (int line = lines.first; line <= lines.last; ++line)
            if (change(line))
                ++count;
    }
    SelectAfterMarks(direct, start, end, sign * count);
}

}  // namespace

// Only lines that hold a tab are rewritten, each within its line, so bookmarks and folds stay
// where they are and a document without tabs is not touched. The caret keeps its line.
void ConvertTabsToSpaces(HWND editor) {
    intptr_t direct = SciGetDirectPointer(editor);
    if (!direct)
        return;
    int caretLine = CurrentLine(editor);
    int width = SciGetTabWidthDirect(direct);
    if (width <= 0)
        return;
    ColumnUnits units = UnitsOf(DocumentCodePage(direct));
    {
        BatchEdit batch(direct);
        for (int line = 0, count = SciGetLineCountDirect(direct); line < count; ++line) {
            std::string text = LineWithoutEnd(direct, line);
            if (text.find('\t') != std::string::npos)
                ReplaceLineText(direct, line, ExpandTabs(text, width, units));
        }
    }
    SciGotoLineDirect(direct, caretLine);
}

// The caret ends behind the new text, as after a replaced selection.
void ConvertSelectionCase(intptr_t direct, int kind) {
    if (!direct || kind < kUpper || kind > kMixed)
        return;
    int start = SciGetSelectionStartDirect(direct);
    int end = SciGetSelectionEndDirect(direct);
    if (start == end)
        return;
    UINT codePage = DocumentCodePage(direct);
    std::string text = WideToCodePage(
        ConvertCase(CodePageToWide(SciGetTextRangeBytesDirect(direct, start, end), codePage), kind), codePage);
    ReplaceRange(direct, start, end, text);
    int after = start + static_cast<int>(text.size());
    SciSetSelectionStartDirect(direct, after);
    SciSetSelectionEndDirect(direct, after);
}

void ConvertSelectionToUpperCase(HWND editor) { ConvertSelectionCase(SciGetDirectPointer(editor), kUpper); }
void ConvertSelectionToLowerCase(HWND editor) { ConvertSelectionCase(SciGetDirectPointer(editor), kLower); }
void ConvertSelectionToMixedCase(HWND editor) { ConvertSelectionCase(SciGetDirectPointer(editor), kMixed); }

void CommentSelectedLines(HWND editor) { CommentSelectedLinesDirect(SciGetDirectPointer(editor)); }

void CommentSelectedLinesDirect(intptr_t direct) {
    ChangeSelectedLines(direct, 1, [direct](int line) {
        std::string text = SciGetLineDirect(direct, line);
        std::optional<std::string> marked = CommentedIndentation(text);
        if (!marked)
            return false;
        int at = SciPositionFromLineDirect(direct, line);
        ReplaceRange(direct, at, at + static_cast<int>(marked->size()) - 1, *marked);
        return true;
    });
}

void UncommentSelectedLines(HWND editor) { UncommentSelectedLinesDirect(SciGetDirectPointer(editor)); }

void UncommentSelectedLinesDirect(intptr_t direct) {
    ChangeSelectedLines(direct, -1, [direct](int line) {
        std::string text = SciGetLineDirect(direct, line);
        std::optional<size_t> length = UncommentedLength(text);
        if (!length)
            return false;
        int at = SciPositionFromLineDirect(direct, line);
        ReplaceRange(direct, at, at + static_cast<int>(*length), text.substr(0, *length - 1));
        return true;
    });
}
