// One function per Scintilla message the editor uses, sent to the control's window
// (SendMessageW) or through the direct function with the control's direct pointer.
// Texts are bytes in the control's code page, passed unchanged; results are 32-bit.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Rows: X(shape, Name, message, parameter names). The arguments after the window or pointer:
//   N0  none                      N1  int (wParam)           N2  int, int (wParam, lParam)
//   T   text (lParam; wParam 0)   IT  int, text              LT  text (wParam its byte length)
//   TT  text, text
// Window functions are SciName; direct ones SciNameDirect, or SciName when there is no window one.
#define VIRN_SCI_BOTH_TRANSPORTS(X)                         \
    X(T,  SetText,              2181, text)                 \
    X(N0, SetSavePoint,         2014)                       \
    X(T,  ReplaceSel,           2170, text)                 \
    X(IT, InsertText,           2003, position, text)       \
    X(N1, SetTargetStart,       2190, start)                \
    X(N1, SetTargetEnd,         2192, end)                  \
    X(N1, SetSearchFlags,       2198, flags)                \
    X(LT, SearchInTarget,       2197, text)                 \
    X(LT, ReplaceTarget,        2194, text)                 \
    X(N0, GetTextLength,        2183)                       \
    X(N0, GetLineCount,         2154)                       \
    X(N0, GetLexer,             4002)                       \
    X(N1, GotoPos,              2025, caret)                \
    X(N1, GotoLine,             2024, line)                 \
    X(N1, SetCurrentPos,        2141, caret)                \
    X(N0, GetCurrentPos,        2008)                       \
    X(N1, SetAnchor,            2026, anchor)               \
    X(N1, SetSelectionStart,    2142, anchor)               \
    X(N1, SetSelectionEnd,      2144, caret)                \
    X(N0, GetSelectionStart,    2143)                       \
    X(N0, GetSelectionEnd,      2145)                       \
    X(N1, LineFromPosition,     2166, position)             \
    X(N1, PositionFromLine,     2167, line)                 \
    X(N1, GetLineEndPosition,   2136, line)                 \
    X(N2, WordEndPosition,      2267, position, onlyWordCharacters) \
    X(N2, WordStartPosition,    2266, position, onlyWordCharacters) \
    X(N1, GetColumn,            2129, position)             \
    X(N1, SetViewWS,            2021, viewWS)               \
    X(N1, SetViewEOL,           2356, visible)              \
    X(N2, SetMarginWidthN,      2242, margin, pixelWidth)   \
    X(N0, GetTabWidth,          2121)                       \
    X(N0, GetCodePage,          2137)                       \
    X(N1, SetUseTabs,           2124, useTabs)              \
    X(N0, GetIndent,            2123)                       \
    X(N1, SetIndentationGuides, 2132, indentView)           \
    X(N1, GetFoldLevel,         2223, line)                 \
    X(N1, GetFoldParent,        2225, line)                 \
    X(N1, ToggleFold,           2231, line)                 \
    X(N1, SetZoom,              2373, zoom)                 \
    X(N1, SetEdgeMode,          2363, edgeMode)             \
    X(N1, SetEdgeColumn,        2361, column)               \
    X(N2, Colourise,            4003, start, end)          \
    X(N0, BeginUndoAction,      2078)                       \
    X(N0, EndUndoAction,        2079)                       \
    X(N1, SetModEventMask,      2359, eventMask)            \
    X(N0, GetModEventMask,      2378)

#define VIRN_SCI_WINDOW_ONLY(X)                             \
    X(N1, SetReadOnly,          2171, readOnly)             \
    X(LT, AddText,              2001, text)                 \
    X(N0, ClearAll,             2004)                       \
    X(N0, Cut,                  2177)                       \
    X(N0, Copy,                 2178)                       \
    X(N0, Paste,                2179)                       \
    X(N0, Clear,                2180)                       \
    X(N0, CanPaste,             2173)                       \
    X(N0, Undo,                 2176)                       \
    X(N0, CanUndo,              2174)                       \
    X(N0, Redo,                 2011)                       \
    X(N0, CanRedo,              2016)                       \
    X(N0, EmptyUndoBuffer,      2175)                       \
    X(N0, LinesOnScreen,        2370)                       \
    X(N0, GetModify,            2159)                       \
    X(N2, SetSel,               2160, anchor, caret)        \
    X(N0, SelectAll,            2013)                       \
    X(N1, LineLength,           2350, line)                 \
    X(N2, PositionFromPoint,    2022, x, y)                 \
    X(N1, ConvertEOLs,          2029, eolMode)              \
    X(N1, GetMarginWidthN,      2243, margin)               \
    X(N2, MarkerAdd,            2043, line, markerNumber)   \
    X(N2, MarkerDelete,         2044, line, markerNumber)   \
    X(N1, MarkerDeleteAll,      2045, markerNumber)         \
    X(N1, MarkerGet,            2046, line)                 \
    X(N2, MarkerNext,           2047, lineStart, markerMask) \
    X(N2, MarkerPrevious,       2048, lineStart, markerMask) \
    X(IT, AutoCShow,            2100, lengthEntered, itemList) \
    X(N1, AutoCSetIgnoreCase,   2115, ignoreCase)           \
    X(IT, CallTipShow,          2200, position, definition) \
    X(N0, CallTipCancel,        2201)                       \
    X(N0, LineDelete,           2338)                       \
    X(N0, Tab,                  2327)                       \
    X(N0, BackTab,              2328)                       \
    X(N0, ZoomIn,               2333)                       \
    X(N0, ZoomOut,              2334)

// SetStyleBits and GetStyleBits are gone from Scintilla 5, which answers them with 0.
#define VIRN_SCI_DIRECT_ONLY(X)                             \
    X(N1, SetStyleBits,         2090, bits)                 \
    X(N0, GetStyleBits,         2091)                       \
    X(N1, SetPasteConvertEndings, 2467, convert)            \
    X(N1, SetMultipleSelection, 2563, multipleSelection)    \
    X(N2, SetWhitespaceFore,    2084, useSetting, fore)     \
    X(N2, SetWhitespaceBack,    2085, useSetting, back)     \
    X(N0, StyleClearAll,        2050)                       \
    X(IT, StyleSetFont,         2056, style, fontName)      \
    X(N2, StyleSetSize,         2055, style, sizePoints)    \
    X(N2, StyleSetBold,         2053, style, bold)          \
    X(N2, StyleSetItalic,       2054, style, italic)        \
    X(N2, StyleSetUnderline,    2059, style, underline)     \
    X(N2, StyleSetFore,         2051, style, fore)          \
    X(N2, StyleSetBack,         2052, style, back)          \
    X(N2, StyleSetCharacterSet, 2066, style, characterSet)  \
    X(N2, StyleSetCase,         2060, style, caseVisible)   \
    X(N2, SetSelFore,           2067, useSetting, fore)     \
    X(N2, SetSelBack,           2068, useSetting, back)     \
    X(N1, SetCaretFore,         2069, fore)                 \
    X(N1, SetCaretLineVisible,  2096, show)                 \
    X(N1, SetCaretLineBack,     2098, back)                 \
    X(N2, SetMarginTypeN,       2240, margin, marginType)   \
    X(N2, SetMarginMaskN,       2244, margin, mask)         \
    X(N2, SetMarginSensitiveN,  2246, margin, sensitive)    \
    X(N2, SetFoldMarginColour,  2290, useSetting, back)     \
    X(N2, SetFoldMarginHiColour, 2291, useSetting, fore)    \
    X(N1, SetCodePage,          2037, codePage)             \
    X(T,  SetWordChars,         2077, characters)           \
    X(N1, SetTabWidth,          2036, tabWidth)             \
    X(N0, GetUseTabs,           2125)                       \
    X(N1, SetIndent,            2122, indentSize)           \
    X(N2, MarkerDefine,         2040, markerNumber, markerSymbol) \
    X(N2, MarkerSetFore,        2041, markerNumber, fore)   \
    X(N2, MarkerSetBack,        2042, markerNumber, back)   \
    X(N1, CallTipSetBack,       2205, back)                 \
    X(N1, CallTipSetFore,       2206, fore)                 \
    X(N1, UsePopUp,             2371, popUpMode)            \
    X(N1, SetFoldFlags,         2233, flags)                \
    X(N1, GetFoldExpanded,      2230, line)                 \
    X(N1, SetEdgeColour,        2365, edgeColour)           \
    X(TT, SetProperty,          4004, key, value)           \
    X(IT, SetKeyWords,          4005, keyWordSet, keyWords)

#define VIRN_SCI_DECLARE_N0(H, F, ...) int F(H handle);
#define VIRN_SCI_DECLARE_N1(H, F, a) int F(H handle, int a);
#define VIRN_SCI_DECLARE_N2(H, F, a, b) int F(H handle, int a, int b);
#define VIRN_SCI_DECLARE_T(H, F, text) int F(H handle, const std::string& text);
#define VIRN_SCI_DECLARE_IT(H, F, a, text) int F(H handle, int a, const std::string& text);
#define VIRN_SCI_DECLARE_LT(H, F, text) int F(H handle, const std::string& text);
#define VIRN_SCI_DECLARE_TT(H, F, a, b) int F(H handle, const std::string& a, const std::string& b);
#define VIRN_SCI_DECLARE_WINDOW(shape, name, message, ...) \
    VIRN_SCI_DECLARE_##shape(HWND, Sci##name, __VA_ARGS__)
#define VIRN_SCI_DECLARE_DIRECT(shape, name, message, ...) \
    VIRN_SCI_DECLARE_##shape(intptr_t, Sci##name##Direct, __VA_ARGS__)
#define VIRN_SCI_DECLARE_DIRECT_ONLY(shape, name, message, ...) \
    VIRN_SCI_DECLARE_##shape(intptr_t, Sci##name, __VA_ARGS__)

// The first table is expanded twice, once for each handle type. The helper macros are undefined
// afterwards, but the row tables must stay defined because the .cpp expands them again with its
// own macros.
VIRN_SCI_BOTH_TRANSPORTS(VIRN_SCI_DECLARE_WINDOW)
VIRN_SCI_BOTH_TRANSPORTS(VIRN_SCI_DECLARE_DIRECT)
VIRN_SCI_WINDOW_ONLY(VIRN_SCI_DECLARE_WINDOW)
VIRN_SCI_DIRECT_ONLY(VIRN_SCI_DECLARE_DIRECT_ONLY)

#undef VIRN_SCI_DECLARE_N0
#undef VIRN_SCI_DECLARE_N1
#undef VIRN_SCI_DECLARE_N2
#undef VIRN_SCI_DECLARE_T
#undef VIRN_SCI_DECLARE_IT
#undef VIRN_SCI_DECLARE_LT
#undef VIRN_SCI_DECLARE_TT
#undef VIRN_SCI_DECLARE_WINDOW
#undef VIRN_SCI_DECLARE_DIRECT
#undef VIRN_SCI_DECLARE_DIRECT_ONLY

// Reading text
std::string SciGetText(HWND window);
std::string SciGetTextDirect(intptr_t direct);
std::string SciGetTextBytes(HWND window);
std::string SciGetTextBytesDirect(intptr_t direct);
std::string SciGetLine(HWND window, int line);
std::string SciGetLineDirect(intptr_t direct, int line);
std::string SciGetTextRange(HWND window, int start, int end);
std::string SciGetTextRangeDirect(intptr_t direct, int start, int end);
std::string SciGetTextRangeBytesDirect(intptr_t direct, int start, int end);
std::string SciGetSelText(HWND window);
std::string SciGetSelTextDirect(intptr_t direct);
// The whole text byte for byte where the component keeps it, without a copy: it needs no room, so
// a text that fills the process can still be written. Valid until the text next changes (no
// message may reach the control meanwhile). Nothing when the component failed to hand it out.
std::optional<std::string_view> SciTextView(HWND window);
std::optional<std::string_view> SciTextViewDirect(intptr_t direct);

// Whole texts that may not fit in a 32-bit process. The component reports a lack of room through
// its status instead of throwing, and an insertion it cannot finish leaves its document damaged,
// so room is found before the shown document changes.
// The whole text replaced by the bytes: a new document is built beside the shown one and takes its
// place once it holds every byte. False leaves the control as it was. The new document has the
// component's defaults (code page, lexer, tabs, read-only off) for the caller to set up.
bool SciLoadDocument(HWND window, const std::string& bytes);
// Whether the component finds room for a text `extra` bytes longer than the control's.
bool SciHasRoomFor(HWND window, size_t extra);
// The component's status after a failure (the lack of room is 2), read and cleared.
int SciTakeStatus(HWND window);

// Direct pointer and lexer
intptr_t SciGetDirectPointer(HWND window);
int SciSetLexer(intptr_t direct, int lexer);
std::string SciGetProperty(HWND window, const std::string& key);
