// The editor set-up's tables: extension groups, character sets, style sources, properties and
// fold markers.
#include "editing/editor_setup_rules.h"

#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace {

// Packs red into the low byte, green into the second and blue into the third, the order of a
// Windows COLORREF, so Rgb(255, 255, 0) is 0x00FFFF and Rgb(0, 0, 255) is 0xFF0000. Nothing is
// masked, so each part must lie in 0 to 255 or it spills into its neighbour.
constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Searches the group's table from the front and gives the first entry with that number, or null
// when the group has none. The pointer goes into the storage behind FixedStylesOf and is good only
// as long as that is.
const FixedStyle* FindStyle(ExtensionGroup group, int style) {
    for (const FixedStyle& s : FixedStylesOf(group))
        if (s.style == style)
            return &s;
    return nullptr;
}

}  // namespace

// The dot belongs to the extension and nothing is trimmed: "bas" without its dot, ".bas " with a
// trailing blank, the longer ".BASX" and the shorter ".b" all fall to None, while the case of the
// letters does not matter.
TEST(EditorSetupRules, ExtensionGroupsCompareUpperCasedAndWhole) {
    struct Case { const char* extension; ExtensionGroup group; } cases[] = {
        {".bas", ExtensionGroup::Basic},    {".BAS", ExtensionGroup::Basic},
        {".Bi", ExtensionGroup::Basic},     {".fbtpl", ExtensionGroup::Basic},
        {".inc", ExtensionGroup::Basic},    {".htm", ExtensionGroup::Html},
        {".SHTML", ExtensionGroup::Html},   {".xsd", ExtensionGroup::Html},
        {".c", ExtensionGroup::CFamily},    {".cpp", ExtensionGroup::CFamily},
        {".Rc2", ExtensionGroup::CFamily},  {".odl", ExtensionGroup::CFamily},
        {".jad", ExtensionGroup::CFamily},  {".txt", ExtensionGroup::None},
        {"", ExtensionGroup::None},         {"bas", ExtensionGroup::None},
        {".BASX", ExtensionGroup::None},    {".bas ", ExtensionGroup::None},
        {".", ExtensionGroup::None},        {".b", ExtensionGroup::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtensionGroupOf(c.extension), c.group) << c.extension;
}

TEST(EditorSetupRules, GroupsAndLexerNumbersMapBothWays) {
    // The literal numbers pin the values in one direction; the loop below then sends each through
    // GroupOfLexer, so a number changed in only one of the two mappings fails here.
    EXPECT_EQ(LexerOfGroup(ExtensionGroup::Basic), 8);
    EXPECT_EQ(LexerOfGroup(ExtensionGroup::Html), 4);
    EXPECT_EQ(LexerOfGroup(ExtensionGroup::CFamily), 35);
    for (ExtensionGroup g : {ExtensionGroup::Basic, ExtensionGroup::Html, ExtensionGroup::CFamily})
        EXPECT_EQ(GroupOfLexer(LexerOfGroup(g)), g);
    EXPECT_EQ(GroupOfLexer(1), ExtensionGroup::None);  // plain text
    EXPECT_EQ(GroupOfLexer(0), ExtensionGroup::None);
}

// A new document keeps the lexer the editor held under a name of no group (after a Save As).
TEST(EditorSetupRules, ANewDocumentIsSetUpForTheKeptLexerOnlyUnderANameOfNoGroup) {
    // With ".txt" and lexer 8 the name has no group but the lexer is Basic's, so ".BAS" comes
    // back. With ".bas" and 35 the name's own group wins over the kept lexer. Lexers 0 and 1
    // belong to no group, so ".txt" stays. An extension that is kept comes back as it was spelled,
    // as ".Rc" shows.
    struct Case { const char* extension; int keptLexer; const char* setUp; } cases[] = {
        {".txt", 8, ".BAS"}, {".txt", 4, ".HTML"}, {"", 35, ".C"},   {".txt", 0, ".txt"},
        {".txt", 1, ".txt"}, {".bas", 35, ".bas"}, {".Rc", 8, ".Rc"}, {".xml", 4, ".xml"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetUpExtensionOf(c.extension, c.keptLexer), c.setUp) << c.extension << " " << c.keptLexer;
}

// The numbers are the component's own names for the character sets.
TEST(EditorSetupRules, CharsetNamesMatchExactly) {
    // A name that matches no entry gives the ANSI set, not the default one: "default" in lower
    // case, "Greek " with a blank behind it and the bare "Chinese" all end there.
    struct Case { const char* name; int number; } cases[] = {
        {"Default", SC_CHARSET_DEFAULT},         {"Ansi", SC_CHARSET_ANSI},
        {"Arabic", SC_CHARSET_ARABIC},           {"Baltic", SC_CHARSET_BALTIC},
        {"Chinese Big 5", SC_CHARSET_CHINESEBIG5}, {"East Europe", SC_CHARSET_EASTEUROPE},
        {"GB 2312", SC_CHARSET_GB2312},          {"Greek", SC_CHARSET_GREEK},
        {"Hangul", SC_CHARSET_HANGUL},           {"Hebrew", SC_CHARSET_HEBREW},
        {"Johab", SC_CHARSET_JOHAB},             {"Mac", SC_CHARSET_MAC},
        {"OEM", SC_CHARSET_OEM},                 {"Russian", SC_CHARSET_RUSSIAN},
        {"Shiftjis", SC_CHARSET_SHIFTJIS},       {"Symbol", SC_CHARSET_SYMBOL},
        {"Thai", SC_CHARSET_THAI},               {"Turkish", SC_CHARSET_TURKISH},
        {"Vietnamese", SC_CHARSET_VIETNAMESE},
        {"default", SC_CHARSET_ANSI},            {"", SC_CHARSET_ANSI},
        {"Greek ", SC_CHARSET_ANSI},             {"Chinese", SC_CHARSET_ANSI},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharsetFromName(c.name), c.number) << '"' << c.name << '"';
}

TEST(EditorSetupRules, BasicStylesTakeTheirGroupsUnlessSwitchedToDefault) {
    const std::vector<BasicStyle> own = BasicStyles({});
    std::set<int> numbers;
    for (const BasicStyle& s : own)
        numbers.insert(s.style);
    // Compared as sets, so the order of the styles in the table is free, but a number added or
    // dropped fails.
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 10, 13}));
    for (const BasicStyle& s : own) {
        EXPECT_NE(s.sources.back, StyleGroup::Default) << s.style;
        EXPECT_EQ(s.sources.back, s.sources.fore) << s.style;
        // The expected value is itself a comparison, so this checks both ways: the flag must be on
        // for styles 3 and 10 and off for the others.
        EXPECT_EQ(s.sources.keywordCase, s.style == 3 || s.style == 10) << s.style;
    }
    // The second keyword class: keyword font and size, constant colours.
    const BasicStyle& second = *std::find_if(own.begin(), own.end(),
                                             [](const BasicStyle& s) { return s.style == 10; });
    // Style 10 draws on two groups at once, so its sources have to be read field by field; taking
    // one group for the whole style would give it either the wrong font or the wrong colours.
    EXPECT_EQ(second.sources.fontName, StyleGroup::Keyword);
    EXPECT_EQ(second.sources.size, StyleGroup::Keyword);
    EXPECT_EQ(second.sources.fore, StyleGroup::Constant);
    EXPECT_EQ(second.sources.back, StyleGroup::Constant);

    DefaultSwitches all;
    all.font = all.size = all.back = true;
    for (const BasicStyle& s : BasicStyles(all)) {
        EXPECT_EQ(s.sources.fontName, StyleGroup::Default) << s.style;
        // The attributes go to the default group along with the font name here, whereas the line
        // number style keeps its own attributes under the same switches.
        EXPECT_EQ(s.sources.fontAttributes, StyleGroup::Default) << s.style;
        EXPECT_EQ(s.sources.size, StyleGroup::Default) << s.style;
        EXPECT_EQ(s.sources.back, StyleGroup::Default) << s.style;
        EXPECT_NE(s.sources.fore, StyleGroup::Default) << s.style;  // never switched
    }
    // A single switch on its own shows that they work independently: the background moves to the
    // default group while the font name stays with the style's own.
    DefaultSwitches backOnly;
    backOnly.back = true;
    for (const BasicStyle& s : BasicStyles(backOnly)) {
        EXPECT_EQ(s.sources.back, StyleGroup::Default) << s.style;
        EXPECT_NE(s.sources.fontName, StyleGroup::Default) << s.style;
    }
}

TEST(EditorSetupRules, LineNumberStyleSwitchesOnlyNameAndSize) {
    // All three switches are on, yet only the font name and the size follow them; the attributes
    // and both colours stay with the line number group.
    DefaultSwitches all;
    all.font = all.size = all.back = true;
    StyleSources s = LineNumberStyleSources(all);
    EXPECT_EQ(s.fontName, StyleGroup::Default);
    EXPECT_EQ(s.size, StyleGroup::Default);
    EXPECT_EQ(s.fontAttributes, StyleGroup::LineNumber);
    EXPECT_EQ(s.fore, StyleGroup::LineNumber);
    EXPECT_EQ(s.back, StyleGroup::LineNumber);
    StyleSources own = LineNumberStyleSources({});
    EXPECT_EQ(own.fontName, StyleGroup::LineNumber);
    EXPECT_EQ(own.size, StyleGroup::LineNumber);
}

TEST(EditorSetupRules, FixedStylesAreUniqueAndKeepTheirColours) {
    for (ExtensionGroup g : {ExtensionGroup::Html, ExtensionGroup::CFamily}) {
        // insert reports false for a number already in the set. A repeated style would otherwise
        // go unnoticed, since FindStyle stops at the first match.
        std::set<int> numbers;
        for (const FixedStyle& s : FixedStylesOf(g))
            EXPECT_TRUE(numbers.insert(s.style).second) << s.style;
    }
    // Adding or removing a fixed style means changing these counts too.
    EXPECT_EQ(FixedStylesOf(ExtensionGroup::Html).size(), 47u);
    EXPECT_EQ(FixedStylesOf(ExtensionGroup::CFamily).size(), 14u);
    // Basic has no fixed styles because its styles come from BasicStyles, which names a source
    // group for each setting instead of a colour.
    EXPECT_TRUE(FixedStylesOf(ExtensionGroup::Basic).empty());
    EXPECT_TRUE(FixedStylesOf(ExtensionGroup::None).empty());

    const FixedStyle* comment = FindStyle(ExtensionGroup::Html, 9);
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->fore, Rgb(0, 128, 0));
    EXPECT_TRUE(comment->italic);
    EXPECT_FALSE(comment->bold);
    const FixedStyle* marked = FindStyle(ExtensionGroup::Html, 15);
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->back, Rgb(255, 255, 0));
    EXPECT_EQ(FindStyle(ExtensionGroup::Html, 84)->fore, Rgb(128, 0, 128));
    EXPECT_TRUE(FindStyle(ExtensionGroup::Html, 84)->bold);
    // A style without a background colour carries kNoColour in its place, unlike style 15 above,
    // which has a packed yellow.
    EXPECT_EQ(FindStyle(ExtensionGroup::Html, 2)->back, kNoColour);

    const FixedStyle* keyword = FindStyle(ExtensionGroup::CFamily, 5);
    ASSERT_TRUE(keyword);
    EXPECT_EQ(keyword->fore, Rgb(0, 0, 255));
    EXPECT_TRUE(keyword->bold);
    EXPECT_TRUE(FindStyle(ExtensionGroup::CFamily, 15)->bold);
    EXPECT_FALSE(FindStyle(ExtensionGroup::CFamily, 4)->bold);
}

TEST(EditorSetupRules, FoldPropertiesByGroupAndExtension) {
    using Props = std::vector<std::pair<std::string, std::string>>;
    // Copies each key and value into strings so that whole lists compare by text. The lists are
    // ordered, so the sequence of the properties is part of what is checked.
    auto props = [](ExtensionGroup g, const char* ext, bool fold) {
        Props out;
        for (const LexerProperty& p : LexerPropertiesOf(g, ext, fold))
            out.emplace_back(p.key, p.value);
        return out;
    };
    // The fold argument sets the value of the fold keys, "1" here and "0" in the next case, but
    // html.tags.case.sensitive is "0" either way.
    EXPECT_EQ(props(ExtensionGroup::Html, ".HTM", true),
              (Props{{"fold", "1"}, {"fold.html", "1"}, {"fold.hypertext.comment", "1"},
                     {"fold.hypertext.heredoc", "1"}, {"html.tags.case.sensitive", "0"}}));
    // Within the Html group the extension picks the keys: ".HTM" gets the hypertext ones, ".XML"
    // the generic ones. The two lists share only "fold" and "html.tags.case.sensitive".
    EXPECT_EQ(props(ExtensionGroup::Html, ".XML", false),
              (Props{{"fold", "0"}, {"fold.comment", "0"}, {"fold.preprocessor", "0"},
                     {"fold.compact", "0"}, {"fold.at.else", "0"}, {"html.tags.case.sensitive", "0"}}));
    EXPECT_EQ(props(ExtensionGroup::Html, ".SHTML", true).size(), 6u);  // the generic keys
    EXPECT_EQ(props(ExtensionGroup::Basic, ".BAS", true), (Props{{"fold", "1"}}));
    EXPECT_EQ(props(ExtensionGroup::CFamily, ".CPP", false), (Props{{"fold", "0"}}));
    // A file of no group gets no properties at all, not even "fold", although folding is asked
    // for.
    EXPECT_TRUE(props(ExtensionGroup::None, ".TXT", true).empty());
}

TEST(EditorSetupRules, ThePropertyKeysOfAGroupCoverEveryExtension) {
    using Keys = std::vector<std::string_view>;
    // The union of both Html lists, each key once: five for ".HTM" and six for ".XML" less the two
    // they share make nine. The ".HTM" keys come first, then the four that only the generic list
    // has. A key added to either list belongs here as well.
    EXPECT_EQ(LexerPropertyKeysOf(ExtensionGroup::Html),
              (Keys{"fold", "fold.html", "fold.hypertext.comment", "fold.hypertext.heredoc",
                    "html.tags.case.sensitive", "fold.comment", "fold.preprocessor", "fold.compact",
                    "fold.at.else"}));
    EXPECT_EQ(LexerPropertyKeysOf(ExtensionGroup::Basic), (Keys{"fold"}));
    EXPECT_EQ(LexerPropertyKeysOf(ExtensionGroup::CFamily), (Keys{"fold"}));
    EXPECT_TRUE(LexerPropertyKeysOf(ExtensionGroup::None).empty());
}

// Markers and shapes by the component's names: open, closed, sub, tail, end, open-mid, mid-tail.
TEST(EditorSetupRules, FoldMarkersBySymbol) {
    using Markers = std::vector<std::pair<int, int>>;
    auto markers = [](int symbol) {
        Markers out;
        for (const MarkerShape& m : FoldMarkersOf(symbol))
            out.emplace_back(m.marker, m.shape);
        return out;
    };
    // Builds the expected list in a fixed order of the seven markers. The comparison is ordered,
    // so FoldMarkersOf must return them in this same order.
    auto shapes = [](int open, int closed, int sub, int tail, int end, int openMid, int midTail) {
        return Markers{{SC_MARKNUM_FOLDEROPEN, open},     {SC_MARKNUM_FOLDER, closed},
                       {SC_MARKNUM_FOLDERSUB, sub},       {SC_MARKNUM_FOLDERTAIL, tail},
                       {SC_MARKNUM_FOLDEREND, end},       {SC_MARKNUM_FOLDEROPENMID, openMid},
                       {SC_MARKNUM_FOLDERMIDTAIL, midTail}};
    };
    const int empty = SC_MARK_EMPTY;
    // Symbols 1 and 2 draw no connecting lines, but the other five markers are still listed, as
    // empty. Applying such a list over that of symbol 3 or 4 therefore replaces the line shapes
    // too.
    EXPECT_EQ(markers(1), shapes(SC_MARK_ARROWDOWN, SC_MARK_ARROW, empty, empty, empty, empty, empty));
    EXPECT_EQ(markers(2), shapes(SC_MARK_MINUS, SC_MARK_PLUS, empty, empty, empty, empty, empty));
    // Symbols 3 and 4 fill all seven markers and differ in style: circles with curved corners
    // here, boxes with square ones below.
    EXPECT_EQ(markers(3), shapes(SC_MARK_CIRCLEMINUS, SC_MARK_CIRCLEPLUS, SC_MARK_VLINE,
                                 SC_MARK_LCORNERCURVE, SC_MARK_CIRCLEPLUSCONNECTED,
                                 SC_MARK_CIRCLEMINUSCONNECTED, SC_MARK_TCORNERCURVE));
    EXPECT_EQ(markers(4), shapes(SC_MARK_BOXMINUS, SC_MARK_BOXPLUS, SC_MARK_VLINE, SC_MARK_LCORNER,
                                 SC_MARK_BOXPLUSCONNECTED, SC_MARK_BOXMINUSCONNECTED,
                                 SC_MARK_TCORNER));
    // The valid symbols are 1 to 4; the values just outside, a negative one and a large one give
    // an empty list rather than some fallback shape.
    for (int symbol : {0, 5, -1, 100})
        EXPECT_TRUE(markers(symbol).empty()) << symbol;
}

// Letters, digits and the four marks "~", ".", "_", ":" and "\\", each once, and nothing else.
TEST(EditorSetupRules, WordCharacters) {
    // Five marks join the 62 ASCII letters and digits, 67 characters in all.
    std::set<char> expected = {'~', '.', '_', ':', '\\'};
    // Stopping at 127 keeps the argument of isalnum non-negative, as it must be, and means that a
    // character above ASCII in the list would fail the test.
    for (int c = 0; c < 128; ++c)
        if (isalnum(c))
            expected.insert(static_cast<char>(c));
    // A multiset keeps repeats, so a character listed twice makes the two sides differ; a plain
    // set would hide it.
    std::multiset<char> given(kEditorWordCharacters.begin(), kEditorWordCharacters.end());
    EXPECT_EQ(given, std::multiset<char>(expected.begin(), expected.end()));
}

// Of the control characters only tab; DEL neither; every other character, the first printable
// one and those above ASCII included. Enter makes its line end as a key, never as a character.
TEST(EditorSetupRules, TypedControlCharactersStayOutButTab) {
    // Code 9, the tab, is the one value in this range that may pass; 13, which Enter would send as
    // a character, is refused with the rest.
    for (unsigned c = 0; c < 0x20; ++c)
        EXPECT_EQ(TypedCharacterEntersText(c), c == 9) << c;
    EXPECT_FALSE(TypedCharacterEntersText(0x7F));
    // 0x7E and 0x80 are the neighbours of DEL on either side. 0xD83D is the first half of a UTF-16
    // surrogate pair: such a character arrives as two units, and refusing one would break it.
    for (unsigned c : {0x20u, 0x41u, 0x7Eu, 0x80u, 0xA0u, 0xE9u, 0x20ACu, 0xD83Du})
        EXPECT_TRUE(TypedCharacterEntersText(c)) << c;
}
