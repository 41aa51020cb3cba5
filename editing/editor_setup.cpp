// The editor set-up: every value is read from the settings at the call and handed to the
// component through its direct function.
#include "editing/editor_setup.h"

#include "app/virn.h"
#include "editing/insert_room.h"
#include "editing/keyword_lists.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "framework/sci_library.h"
#include "framework/text_convert.h"
#include "app/command_ids.h"

#include <string_view>

namespace {

constexpr int kStyleDefault = 32;
constexpr int kStyleLineNumber = 33;
constexpr int kStyleIndentGuide = 37;
constexpr int kMarginLineNumbers = 0, kMarginBookmarks = 1, kMarginFold = 2;
constexpr int kMarginSymbol = 0, kMarginNumber = 1;
constexpr int kMaskFolders = static_cast<int>(0xFE000000u);
constexpr int kBookmarkMarginWidth = 16;
constexpr int kMarkerFolder = 30, kMarkerFolderOpen = 31;
constexpr int kFoldFlagLineAfterContracted = 16;
constexpr int kEdgeLine = 1;

// The ten style groups' getters, in StyleGroup order.
struct StyleGetters {
    std::string (VIRN::*fontName)();
    std::string (VIRN::*charset)();
    int (VIRN::*bold)();
    int (VIRN::*italic)();
    int (VIRN::*underline)();
    int (VIRN::*size)();
    int (VIRN::*fore)();
    int (VIRN::*back)();
};

#define VIRN_STYLE_GETTERS(Style)                                                       \
    {&VIRN::Get##Style##FontName, &VIRN::Get##Style##FontCharset,                       \
     &VIRN::Get##Style##FontBold, &VIRN::Get##Style##FontItalic,                        \
     &VIRN::Get##Style##FontUnderline, &VIRN::Get##Style##FontSize,                     \
     &VIRN::Get##Style##ForeColor, &VIRN::Get##Style##BackColor}
const StyleGetters kStyleGetters[] = {
    VIRN_STYLE_GETTERS(Default),    VIRN_STYLE_GETTERS(Comment),  VIRN_STYLE_GETTERS(Constant),
    VIRN_STYLE_GETTERS(Identifier), VIRN_STYLE_GETTERS(Keyword),  VIRN_STYLE_GETTERS(Number),
    VIRN_STYLE_GETTERS(LineNumber), VIRN_STYLE_GETTERS(Operator), VIRN_STYLE_GETTERS(Preprocessor),
    VIRN_STYLE_GETTERS(String),
};
#undef VIRN_STYLE_GETTERS

const StyleGetters& GettersOf(StyleGroup group) { return kStyleGetters[static_cast<int>(group)]; }

// Scintilla 5 takes font names as UTF-8; the settings hold them in the ANSI code page.
std::string ComponentFontName(const std::string& ansiName) { return WideToUtf8(AnsiToWide(ansiName)); }

void CheckViewItem(VIRN& app, int command, bool on) {
    if (HMENU menu = app.GetMainMenu())
        CheckMenuItem(menu, static_cast<UINT>(command),
                      MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

struct Target {
    intptr_t direct;
    VIRN& app;
};

// Font, character set, bold, italic, underline, fore, case, size, back.
void ApplySettingsStyle(const Target& t, int style, const StyleSources& from, bool withCase) {
    VIRN& app = t.app;
    const StyleGetters& attributes = GettersOf(from.fontAttributes);
    SciStyleSetFont(t.direct, style, ComponentFontName((app.*GettersOf(from.fontName).fontName)()));
    SciStyleSetCharacterSet(t.direct, style, CharsetFromName((app.*attributes.charset)()));
    SciStyleSetBold(t.direct, style, (app.*attributes.bold)());
    SciStyleSetItalic(t.direct, style, (app.*attributes.italic)());
    SciStyleSetUnderline(t.direct, style, (app.*attributes.underline)());
    SciStyleSetFore(t.direct, style, (app.*GettersOf(from.fore).fore)());
    if (withCase)
        SciStyleSetCase(t.direct, style, from.keywordCase ? app.GetKeywordCase() : app.GetDefaultCase());
    SciStyleSetSize(t.direct, style, (app.*GettersOf(from.size).size)());
    SciStyleSetBack(t.direct, style, (app.*GettersOf(from.back).back)());
}

DefaultSwitches ReadDefaultSwitches(VIRN& app) {
    DefaultSwitches switches;
    switches.font = SwitchOn(app.GetUseAlwaysDefaultFont());
    switches.size = SwitchOn(app.GetUseAlwaysDefaultFontSize());
    switches.back = SwitchOn(app.GetUseAlwaysDefaultBackColor());
    return switches;
}

// Every style starts as a copy of the default style; the line numbers have their own. The
// display case belongs to BASIC files: any other file shows its text as typed, also after a
// BASIC file was shown in the editor.
void SetUpBaseStyles(const Target& t, bool basic) {
    const StyleGroup d = StyleGroup::Default;
    ApplySettingsStyle(t, kStyleDefault, {d, d, d, d, d, false}, basic);
    if (!basic)
        SciStyleSetCase(t.direct, kStyleDefault, 0);
    SciStyleClearAll(t.direct);
    ApplySettingsStyle(t, kStyleLineNumber, LineNumberStyleSources(ReadDefaultSwitches(t.app)),
                       false);
}

void SetUpLexerStyles(const Target& t, ExtensionGroup group) {
    if (group == ExtensionGroup::Basic) {
        for (const BasicStyle& s : BasicStyles(ReadDefaultSwitches(t.app)))
            ApplySettingsStyle(t, s.style, s.sources, true);
        return;
    }
    for (const FixedStyle& s : FixedStylesOf(group)) {
        SciStyleSetFore(t.direct, s.style, s.fore);
        if (s.bold)
            SciStyleSetBold(t.direct, s.style, 1);
        if (s.italic)
            SciStyleSetItalic(t.direct, s.style, 1);
        if (s.back != kNoColour)
            SciStyleSetBack(t.direct, s.style, s.back);
    }
}

// Scintilla 5 keeps keyword sets and properties in the lexer instance, so they follow it.
void SetUpLexer(const Target& t, ExtensionGroup group, std::string_view upperExtension,
                bool highlight) {
    SciSetLexer(t.direct, LexerOfGroup(group));
    if (group == ExtensionGroup::Basic) {
        SciSetKeyWords(t.direct, 0, t.app.GetKeywordList());
        // Set 10 is beyond the lexer's sets, which ignore it; set 0 already holds the API words.
        SciSetKeyWords(t.direct, 10, ApiKeywordList);
    } else if (group == ExtensionGroup::CFamily) {
        SciSetStyleBits(t.direct, 8);
        SciSetKeyWords(t.direct, 0, LoadOtherLanguageKeywords(t.app.GetMainWindow()));
    }
    if (!highlight)
        return;
    const bool fold = SwitchOn(t.app.GetFoldLevel());
    for (const LexerProperty& p : LexerPropertiesOf(group, upperExtension, fold))
        SciSetProperty(t.direct, p.key, p.value);
}

void SetUpEditorOptions(const Target& t) {
    VIRN& app = t.app;
    const intptr_t d = t.direct;
    SciSetMultipleSelection(d, app.GetMultipleSelection());
    SciSetPasteConvertEndings(d, app.GetPasteConvertEndings());
    SciCallTipSetFore(d, app.GetCodetipForeColor());
    SciCallTipSetBack(d, app.GetCodetipBackColor());
    SciSetCaretFore(d, app.GetCaretForeColor());
    // Scintilla 5 shows the caret line whenever its colour is set, so the colour goes first.
    SciSetCaretLineBack(d, app.GetCaretLineBackColor());
    SciSetCaretLineVisible(d, EditorFlagOn(app.GetShowCaretLine()) ? 1 : 0);
    SciSetSelFore(d, 1, app.GetSelectionForeColor());
    SciSetSelBack(d, 1, app.GetSelectionBackColor());

    const bool useTabs = EditorFlagOn(app.GetUseTabs());
    SciSetUseTabsDirect(d, useTabs ? 1 : 0);
    CheckViewItem(app, IDM_VIEW_USE_TABS, useTabs);
    SciSetTabWidth(d, app.GetTabSize());
    CheckViewItem(app, IDM_VIEW_AUTO_INDENT, EditorFlagOn(app.GetAutoIndent()));

    // The indentation size is the step by which auto-indent and construct completion indent a
    // new block, so it is the IndentSize setting, whatever the guides show.
    SciSetIndent(d, app.GetIndentSize());
    const bool guides = EditorFlagOn(app.GetIndentGuides());
    CheckViewItem(app, IDM_VIEW_INDENT_GUIDES, guides);
    SciSetIndentationGuidesDirect(d, guides ? 1 : 0);
    SciStyleSetFore(d, kStyleIndentGuide, app.GetIndentGuideForeColor());
    SciStyleSetBack(d, kStyleIndentGuide, app.GetIndentGuideBackColor());

    const bool edge = EditorFlagOn(app.GetEdgeColumn());
    SciSetEdgeModeDirect(d, edge ? kEdgeLine : 0);
    CheckViewItem(app, IDM_VIEW_EDGE_COLUMN, edge);
    SciSetEdgeColumnDirect(d, app.GetEdgeWidth());
    SciSetEdgeColour(d, app.GetEdgeForeColor());

    const bool whiteSpace = EditorFlagOn(app.GetWhiteSpace());
    SciSetViewWSDirect(d, whiteSpace ? 1 : 0);
    CheckViewItem(app, IDM_VIEW_WHITE_SPACE, whiteSpace);
    SciSetWhitespaceFore(d, 1, app.GetWhitespaceForeColor());
    SciSetWhitespaceBack(d, 1, app.GetWhitespaceBackColor());

    const bool endOfLine = EditorFlagOn(app.GetEndOfLine());
    SciSetViewEOLDirect(d, endOfLine ? 1 : 0);
    CheckViewItem(app, IDM_VIEW_END_OF_LINE, endOfLine);
    SciSetZoomDirect(d, app.GetMagnification());
}

void SetUpMargin(intptr_t d, int margin, int type, int mask, int width) {
    SciSetMarginTypeN(d, margin, type);
    if (mask)
        SciSetMarginMaskN(d, margin, mask);
    SciSetMarginSensitiveN(d, margin, 1);
    SciSetMarginWidthNDirect(d, margin, width);
}

void SetUpMargins(const Target& t) {
    VIRN& app = t.app;
    const bool numbers = EditorFlagOn(app.GetLineNumbers());
    SetUpMargin(t.direct, kMarginLineNumbers, kMarginNumber, 0,
                numbers ? app.GetLineNumbersWidth() : 0);
    CheckViewItem(app, IDM_VIEW_LINE_NUMBERS, numbers);
    SetUpMargin(t.direct, kMarginBookmarks, kMarginSymbol, 1, kBookmarkMarginWidth);
    const bool fold = EditorFlagOn(app.GetMargin());
    SetUpMargin(t.direct, kMarginFold, kMarginSymbol, kMaskFolders, fold ? app.GetMarginWidth() : 0);
    CheckViewItem(app, IDM_VIEW_MARGIN, fold);
}

// A FoldSymbol without markers keeps the ones the editor had.
void SetUpFoldMarkers(const Target& t) {
    VIRN& app = t.app;
    const intptr_t d = t.direct;
    for (const MarkerShape& m : FoldMarkersOf(app.GetFoldSymbol()))
        SciMarkerDefine(d, m.marker, m.shape);
    SciSetFoldFlags(d, kFoldFlagLineAfterContracted);
    // The margin shows its colour checkered with the highlight colour: both settings count.
    SciSetFoldMarginColour(d, 1, app.GetFoldMarginBackColor());
    SciSetFoldMarginHiColour(d, 1, app.GetFoldMarginForeColor());
    SciMarkerSetFore(d, kMarkerFolder, app.GetFoldForeColor());
    SciMarkerSetBack(d, kMarkerFolder, app.GetFoldBackColor());
    SciMarkerSetFore(d, kMarkerFolderOpen, app.GetFoldOpenForeColor());
    SciMarkerSetBack(d, kMarkerFolderOpen, app.GetFoldOpenBackColor());
}

}  // namespace

// An extension of no group keeps the lexer with its keywords and properties; its styles, which
// the clear-all resets, are set again for the lexer the editor holds.
void ConfigureEditor(HWND editor, const std::string& extension) {
    if (!editor || !Application)
        return;
    const intptr_t direct = SciGetDirectPointer(editor);
    if (!direct)
        return;
    const Target t{direct, *Application};
    const std::string upper = UpperCaseExtension(extension);
    const ExtensionGroup group = ExtensionGroupOf(upper);
    const ExtensionGroup styled = group != ExtensionGroup::None
        ? group
        : GroupOfLexer(SciGetLexerDirect(direct));

    SetUpBaseStyles(t, styled == ExtensionGroup::Basic);
    if (styled != ExtensionGroup::None) {
        const bool highlight = EditorFlagOn(t.app.GetSyntaxHighlighting());
        if (group != ExtensionGroup::None)
            SetUpLexer(t, group, upper, highlight);
        if (highlight)
            SetUpLexerStyles(t, styled);
    }
    SetUpEditorOptions(t);
    SetUpMargins(t);
    SetUpFoldMarkers(t);
    SciSetWordChars(direct, std::string(kEditorWordCharacters));
    SciUsePopUp(direct, 0);
    SciSetCodePage(direct, SwitchOn(t.app.GetUnicodeEnabled()) ? 65001 : 0);
    // The notification handler hears of changes through the user-interface update that follows
    // them; styling and folding a large text would notify it once per line. Only the changes of
    // the text are asked for, so that an insertion can be refused before it starts; the
    // EN_CHANGE command that each would bring too is of no use.
    SciSetModEventMask(editor, kDocumentChangeEvents);
    SendMessageW(editor, SCI_SETCOMMANDEVENTS, 0, 0);
}

// Every message is a call into the component, so that what it changes is known as one command's.
LRESULT CALLBACK DocumentEditorProc(HWND editor, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR && !TypedCharacterEntersText(static_cast<unsigned>(wParam)))
        return 0;
    SciCallScope call;
    return CallReplacedWindowProc(editor, message, wParam, lParam);
}
