// The editor set-up's tables: extension groups, character sets, styles, properties and markers.
#include "editing/editor_setup_rules.h"

#include <algorithm>

namespace {

// Constant tables and the look-ups over them; nothing here touches an editor or reads a setting.
// An extension leads to a group, and the group to its lexer, fixed styles and properties. BASIC
// styles instead name the style groups whose settings the caller reads, after the default switches
// have been applied. Input that matches no row gives None, 0 or an empty list rather than an
// error. Colours hold red in the low byte, so Rgb(255, 0, 238) is 0xEE00FF.
constexpr int Rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

struct GroupRow {
    ExtensionGroup group;
    int lexer;
    std::vector<std::string_view> extensions;
};

// Searched by extension, by group and by lexer, the first match winning, so a group, a lexer
// number or an extension may stand in one row only. Extensions are written in upper case with
// their dot, because the search compares them with upper-cased input.
const std::vector<GroupRow>& GroupRows() {
    static const std::vector<GroupRow> rows = {
        {ExtensionGroup::Basic, 8, {".BAS", ".INC", ".BI", ".INL", ".FBTPL"}},
        {ExtensionGroup::Html, 4, {".HTML", ".HTM", ".SHTML", ".XML", ".XSL", ".XSD"}},
        {ExtensionGroup::CFamily, 35,
         {".C", ".CC", ".CPP", ".CXX", ".H", ".HH", ".HPP", ".HXX", ".JAVA", ".JAD", ".JS", ".RC",
          ".RC2", ".DLG", ".IDL", ".ODL"}},
    };
    return rows;
}

struct CharsetRow {
    std::string_view name;
    int number;
};

// The order of the Colors and Fonts dialog's list.
constexpr CharsetRow kCharsets[] = {
    {"Default", 1},        {"Ansi", 0},     {"Arabic", 178},   {"Baltic", 186},
    {"Chinese Big 5", 136}, {"East Europe", 238}, {"GB 2312", 134}, {"Greek", 161},
    {"Hangul", 129},       {"Hebrew", 177}, {"Johab", 130},    {"Mac", 77},
    {"OEM", 255},          {"Russian", 204}, {"Shiftjis", 128}, {"Symbol", 2},
    {"Thai", 222},         {"Turkish", 162}, {"Vietnamese", 163},
};

// Font and colour are separate because style 10 takes its font from Keyword and its colours from
// Constant. keywordCase selects the keyword case setting instead of the default one.
struct BasicStyleRow {
    int style;
    StyleGroup font;    // also the size
    StyleGroup colour;  // fore and back
    bool keywordCase;
};

constexpr BasicStyleRow kBasicStyles[] = {
    {1, StyleGroup::Comment, StyleGroup::Comment, false},
    {3, StyleGroup::Keyword, StyleGroup::Keyword, true},
    {10, StyleGroup::Keyword, StyleGroup::Constant, true},
    {13, StyleGroup::Constant, StyleGroup::Constant, false},
    {7, StyleGroup::Identifier, StyleGroup::Identifier, false},
    {2, StyleGroup::Number, StyleGroup::Number, false},
    {6, StyleGroup::Operator, StyleGroup::Operator, false},
    {5, StyleGroup::Preprocessor, StyleGroup::Preprocessor, false},
    {4, StyleGroup::String, StyleGroup::String, false},
};

// Marker shapes (the component's SC_MARK_ values)
constexpr int kArrowDown = 6, kArrow = 2, kEmpty = 5, kMinus = 7, kPlus = 8, kVLine = 9;
constexpr int kLCorner = 10, kTCorner = 11, kBoxPlus = 12, kBoxPlusConnected = 13;
constexpr int kBoxMinus = 14, kBoxMinusConnected = 15, kLCornerCurve = 16, kTCornerCurve = 17;
constexpr int kCirclePlus = 18, kCirclePlusConnected = 19, kCircleMinus = 20;
constexpr int kCircleMinusConnected = 21;

// Runs parallel to the columns of kFoldShapes: the first shape of a row goes to marker 31, the
// second to 30. All seven numbers lie within the fold margin's mask, bits 25 to 31.
constexpr int kFoldMarkerNumbers[] = {31, 30, 29, 28, 25, 26, 27};
// One row for each FoldSymbol from 1 to 4. The first two rows fill the unused places with kEmpty
// so that a change from symbol 4 to 1 replaces the connecting lines and corners drawn before.
constexpr int kFoldShapes[][7] = {
    {kArrowDown, kArrow, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
    {kMinus, kPlus, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
    {kCircleMinus, kCirclePlus, kVLine, kLCornerCurve, kCirclePlusConnected, kCircleMinusConnected,
     kTCornerCurve},
    {kBoxMinus, kBoxPlus, kVLine, kLCorner, kBoxPlusConnected, kBoxMinusConnected, kTCorner},
};

// Applied after the clear-all, so a style number absent here, such as 66, keeps the look of the
// default style. The list is built once, and the returned reference stays valid between calls.
const std::vector<FixedStyle>& HtmlStyles() {
    constexpr int blue = Rgb(0, 0, 255), red = Rgb(255, 0, 0), teal = Rgb(0, 128, 128);
    constexpr int purple = Rgb(128, 0, 128), pink = Rgb(255, 0, 238), green = Rgb(0, 128, 0);
    constexpr int black = Rgb(0, 0, 0), olive = Rgb(128, 128, 0), dark = Rgb(79, 79, 0);
    static const std::vector<FixedStyle> styles = {
        {1, blue, true},   {2, red},    {3, teal},   {4, red},    {5, purple}, {6, pink},
        {7, pink},         {8, purple}, {9, green, false, true},  {10, purple}, {11, blue},
        {12, blue},        {13, blue},  {14, blue},
        {15, dark, false, false, Rgb(255, 255, 0)},
        {16, dark, false, false, dark},
        {40, olive}, {41, black}, {42, green}, {43, green}, {44, green}, {45, teal}, {46, black},
        {47, blue},  {48, pink},  {49, pink},  {50, olive}, {56, black}, {57, green}, {58, green},
        {59, green}, {60, teal},  {61, black}, {62, blue},  {63, pink},  {64, pink},  {65, black},
        {71, black}, {72, green}, {73, green}, {74, blue, true}, {75, pink}, {76, black},
        {81, green}, {83, teal},  {84, purple, true}, {86, black},
    };
    return styles;
}

// These entries set colours and emphasis only; font and size stay those of the default style.
const std::vector<FixedStyle>& CFamilyStyles() {
    constexpr int comment = Rgb(150, 150, 150), doc = Rgb(130, 140, 230);
    static const std::vector<FixedStyle> styles = {
        {0, Rgb(0, 0, 0)},         {1, comment},          {2, comment},
        {3, doc, true},            {15, doc, true},       {4, Rgb(128, 0, 128)},
        {5, Rgb(0, 0, 255), true}, {6, Rgb(150, 0, 0)},   {7, Rgb(205, 160, 0)},
        {9, Rgb(255, 0, 0)},       {10, Rgb(176, 176, 176)}, {14, Rgb(160, 30, 160)},
        {17, Rgb(0, 140, 130)},    {18, Rgb(90, 20, 0)},
    };
    return styles;
}

}  // namespace

// Only ASCII letters change: every extension of a group is ASCII.
std::string UpperCaseExtension(std::string_view extension) {
    std::string upper(extension);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// Upper-cases its argument itself, so ".Bas" and ".BAS" are both Basic. The dot is part of the
// match: "BAS" gives None, as does an empty extension.
ExtensionGroup ExtensionGroupOf(std::string_view extension) {
    const std::string upper = UpperCaseExtension(extension);
    for (const GroupRow& row : GroupRows())
        if (std::find(row.extensions.begin(), row.extensions.end(), upper) != row.extensions.end())
            return row.group;
    return ExtensionGroup::None;
}

// None has no row and gives 0; ConfigureEditor sets a lexer only for a group other than None, so
// that 0 does not reach the editor.
int LexerOfGroup(ExtensionGroup group) {
    for (const GroupRow& row : GroupRows())
        if (row.group == group)
            return row.lexer;
    return 0;
}

// The way back from an editor's present lexer to its styles, used when the extension has no group:
// 35 gives CFamily, whose styles are then set again.
ExtensionGroup GroupOfLexer(int lexer) {
    for (const GroupRow& row : GroupRows())
        if (row.lexer == lexer)
            return row.group;
    return ExtensionGroup::None;
}

// The extension whose set-up a new document of an editor takes: its own, or, for an extension of
// no group, one of the group of the lexer the editor kept (a new document holds no lexer).
std::string SetUpExtensionOf(std::string_view extension, int keptLexer) {
    if (ExtensionGroupOf(extension) == ExtensionGroup::None)
        for (const GroupRow& row : GroupRows())
            if (row.lexer == keptLexer)
                return std::string(row.extensions.front());
    return std::string(extension);
}

// Exact, case-sensitive match of the whole name; anything else is character set 0.
int CharsetFromName(std::string_view name) {
    // 0 is also the number of "Ansi", so a caller cannot tell an unknown name from that one;
    // "Default" is 1.
    for (const CharsetRow& row : kCharsets)
        if (row.name == name)
            return row.number;
    return 0;
}

// The views point to string literals and so outlive the vector. Each name, passed to
// CharsetFromName, gives its own number back.
std::vector<std::string_view> CharsetNames() {
    std::vector<std::string_view> names;
    for (const CharsetRow& row : kCharsets)
        names.push_back(row.name);
    return names;
}

// The fore colour always comes from the style's own group; the switches replace the rest by
// the Default style's.
std::vector<BasicStyle> BasicStyles(DefaultSwitches switches) {
    std::vector<BasicStyle> styles;
    for (const BasicStyleRow& row : kBasicStyles) {
        StyleGroup font = switches.font ? StyleGroup::Default : row.font;
        // The font switch replaces both the name and the attributes such as bold, while the size
        // has its own switch. With font and back on and size off, style 10 becomes Default,
        // Default, Keyword, Constant, Default, true.
        styles.push_back({row.style,
                          {font, font, switches.size ? StyleGroup::Default : row.font, row.colour,
                           switches.back ? StyleGroup::Default : row.colour, row.keywordCase}});
    }
    return styles;
}

// Only the name and the size follow the switches; the back colour never does.
StyleSources LineNumberStyleSources(DefaultSwitches switches) {
    // Unlike in BasicStyles, the second entry stays LineNumber when the font switch is on, so the
    // line numbers keep their own bold, italic, underline and character set under the default
    // font's name.
    return {switches.font ? StyleGroup::Default : StyleGroup::LineNumber, StyleGroup::LineNumber,
            switches.size ? StyleGroup::Default : StyleGroup::LineNumber, StyleGroup::LineNumber,
            StyleGroup::LineNumber, false};
}

const std::vector<FixedStyle>& FixedStylesOf(ExtensionGroup group) {
    // Gives the reference something lasting to refer to when a group has no fixed styles; Basic is
    // among them because its styles come from the settings through BasicStyles.
    static const std::vector<FixedStyle> none;
    switch (group) {
    case ExtensionGroup::Html:
        return HtmlStyles();
    case ExtensionGroup::CFamily:
        return CFamilyStyles();
    case ExtensionGroup::Basic:
    case ExtensionGroup::None:
        break;
    }
    return none;
}

// Web pages fold by the hypertext keys, the XML files by the generic ones.
std::vector<LexerProperty> LexerPropertiesOf(ExtensionGroup group, std::string_view upperExtension,
                                             bool fold) {
    const char* value = fold ? "1" : "0";
    std::vector<LexerProperty> properties;
    if (group == ExtensionGroup::Html) {
        // The comparison is exact, so the extension must already be in upper case; ".html" would
        // get the generic keys.
        const bool page = upperExtension == ".HTML" || upperExtension == ".HTM";
        const std::vector<const char*> keys =
            page ? std::vector<const char*>{"fold", "fold.html", "fold.hypertext.comment",
                                            "fold.hypertext.heredoc"}
                 : std::vector<const char*>{"fold", "fold.comment", "fold.preprocessor",
                                            "fold.compact", "fold.at.else"};
        for (const char* key : keys)
            properties.push_back({key, value});
        // Independent of the fold switch, unlike the keys above.
        properties.push_back({"html.tags.case.sensitive", "0"});
    } else if (group != ExtensionGroup::None) {
        properties.push_back({"fold", value});
    }
    return properties;
}

std::vector<std::string_view> LexerPropertyKeysOf(ExtensionGroup group) {
    std::vector<std::string_view> keys;
    for (const GroupRow& row : GroupRows())
        if (row.group == group)
            for (std::string_view extension : row.extensions)
                for (const LexerProperty& p : LexerPropertiesOf(group, extension, true))
                    if (std::find(keys.begin(), keys.end(), p.key) == keys.end())
                        keys.push_back(p.key);
    return keys;
}

std::vector<MarkerShape> FoldMarkersOf(int foldSymbol) {
    std::vector<MarkerShape> markers;
    // Keeps the row index foldSymbol - 1 within 0 to 3; the empty list makes the caller define no
    // marker.
    if (foldSymbol < 1 || foldSymbol > 4)
        return markers;
    // The 7 must equal the length of both arrays. FoldSymbol 2 pairs marker 31 with kMinus and 30
    // with kPlus.
    for (int i = 0; i < 7; ++i)
        markers.push_back({kFoldMarkerNumbers[i], kFoldShapes[foldSymbol - 1][i]});
    return markers;
}
