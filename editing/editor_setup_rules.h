// What the editor set-up decides without a window: the lexer of a file's extension, where each
// BASIC style takes its settings from, the fixed HTML and C-family styles, the lexer properties,
// the fold markers, the word characters, the typed characters kept and the character-set numbers.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Extension groups and their lexers (the old lexer numbers that SciSetLexer maps)
enum class ExtensionGroup { None, Basic, Html, CFamily };
std::string UpperCaseExtension(std::string_view extension);
ExtensionGroup ExtensionGroupOf(std::string_view extension);
int LexerOfGroup(ExtensionGroup group);
ExtensionGroup GroupOfLexer(int lexer);
std::string SetUpExtensionOf(std::string_view extension, int keptLexer);

// Character sets
int CharsetFromName(std::string_view name);
std::vector<std::string_view> CharsetNames();  // in the order the option dialog adds them

// Flags: the Editor options flags are on only at 1, the other switches at any non-zero value
constexpr bool EditorFlagOn(int value) { return value == 1; }
constexpr bool SwitchOn(int value) { return value != 0; }

// Styles that take their attributes from the settings (the ten style groups of the settings)
enum class StyleGroup {
    Default, Comment, Constant, Identifier, Keyword, Number, LineNumber, Operator, Preprocessor, String
};
struct DefaultSwitches {
    bool font = false;  // UseAlwaysDefaultFont: name, charset, bold, italic, underline
    bool size = false;  // UseAlwaysDefaultFontSize
    bool back = false;  // UseAlwaysDefaultBackColor
};
struct StyleSources {
    StyleGroup fontName;
    StyleGroup fontAttributes;  // charset, bold, italic, underline
    StyleGroup size;
    StyleGroup fore;
    StyleGroup back;
    bool keywordCase;    // KeywordCase instead of DefaultCase
};
struct BasicStyle {
    int style;
    StyleSources sources;
};
std::vector<BasicStyle> BasicStyles(DefaultSwitches switches);
StyleSources LineNumberStyleSources(DefaultSwitches switches);

// Styles with fixed colours
constexpr int kNoColour = -1;
struct FixedStyle {
    int style;
    int fore;
    bool bold = false;
    bool italic = false;
    int back = kNoColour;
};
const std::vector<FixedStyle>& FixedStylesOf(ExtensionGroup group);

// Lexer properties of a group's folding (upper-cased extension; fold: FoldLevel on)
struct LexerProperty {
    const char* key;
    const char* value;
};
std::vector<LexerProperty> LexerPropertiesOf(ExtensionGroup group, std::string_view upperExtension,
                                             bool fold);
std::vector<std::string_view> LexerPropertyKeysOf(ExtensionGroup group);  // for any extension

// Fold markers 31, 30, 29, 28, 25, 26, 27 by FoldSymbol; empty for a symbol without markers
struct MarkerShape {
    int marker;
    int shape;
};
std::vector<MarkerShape> FoldMarkersOf(int foldSymbol);

// Characters that make up words
constexpr std::string_view kEditorWordCharacters =
    "~._:\\abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Whether a typed character may go into the text: of the control characters only tab does (the
// others come from Ctrl with a key that nothing binds). Enter makes the document's line end as a
// key of the component; a typed CR or LF (Ctrl+J, Ctrl+Enter) would be a lone one.
constexpr bool TypedCharacterEntersText(unsigned code) {
    return code == '\t' || (code >= 0x20 && code != 0x7F);
}
