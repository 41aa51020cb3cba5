// The editor set-up's tables: extension groups, character sets, style sources, properties and
// fold markers.
#include "editing/editor_setup_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

const FixedStyle* FindStyle(ExtensionGroup group, int style) {
    for (const FixedStyle& s : FixedStylesOf(group))
        if (s.style == style)
            return &s;
    return nullptr;
}

}  // namespace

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
    EXPECT_EQ(LexerOfGroup(ExtensionGroup::Basic), 8);
    EXPECT_EQ(LexerOfGroup(ExtensionGroup::Html), 4);
    EXPECT_EQ(LexerOfGroup(ExtensionGroup::CFamily), 35);
    for (ExtensionGroup g : {ExtensionGroup::Basic, ExtensionGroup::Html, ExtensionGroup::CFamily})
        EXPECT_EQ(GroupOfLexer(LexerOfGroup(g)), g);
    EXPECT_EQ(GroupOfLexer(1), ExtensionGroup::None);  // plain text
    EXPECT_EQ(GroupOfLexer(0), ExtensionGroup::None);
}

TEST(EditorSetupRules, CharsetNamesMatchExactly) {
    struct Case { const char* name; int number; } cases[] = {
        {"Default", 1},       {"Ansi", 0},         {"Arabic", 178},   {"Baltic", 186},
        {"Chinese Big 5", 136}, {"East Europe", 238}, {"GB 2312", 134}, {"Greek", 161},
        {"Hangul", 129},      {"Hebrew", 177},     {"Johab", 130},    {"Mac", 77},
        {"OEM", 255},         {"Russian", 204},    {"Shiftjis", 128}, {"Symbol", 2},
        {"Thai", 222},        {"Turkish", 162},    {"Vietnamese", 163},
        {"default", 0},       {"", 0},             {"Greek ", 0},     {"Chinese", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharsetFromName(c.name), c.number) << '"' << c.name << '"';
}

TEST(EditorSetupRules, BasicStylesTakeTheirGroupsUnlessSwitchedToDefault) {
    const std::vector<BasicStyle> own = BasicStyles({});
    std::set<int> numbers;
    for (const BasicStyle& s : own)
        numbers.insert(s.style);
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 10, 13}));
    for (const BasicStyle& s : own) {
        EXPECT_NE(s.sources.back, StyleGroup::Default) << s.style;
        EXPECT_EQ(s.sources.back, s.sources.fore) << s.style;
        EXPECT_EQ(s.sources.keywordCase, s.style == 3 || s.style == 10) << s.style;
    }
    // The second keyword class: keyword font and size, constant colours.
    const BasicStyle& second = *std::find_if(own.begin(), own.end(),
                                             [](const BasicStyle& s) { return s.style == 10; });
    EXPECT_EQ(second.sources.fontName, StyleGroup::Keyword);
    EXPECT_EQ(second.sources.size, StyleGroup::Keyword);
    EXPECT_EQ(second.sources.fore, StyleGroup::Constant);
    EXPECT_EQ(second.sources.back, StyleGroup::Constant);

    DefaultSwitches all;
    all.font = all.size = all.back = true;
    for (const BasicStyle& s : BasicStyles(all)) {
        EXPECT_EQ(s.sources.fontName, StyleGroup::Default) << s.style;
        EXPECT_EQ(s.sources.fontAttributes, StyleGroup::Default) << s.style;
        EXPECT_EQ(s.sources.size, StyleGroup::Default) << s.style;
        EXPECT_EQ(s.sources.back, StyleGroup::Default) << s.style;
        EXPECT_NE(s.sources.fore, StyleGroup::Default) << s.style;  // never switched
    }
    DefaultSwitches backOnly;
    backOnly.back = true;
    for (const BasicStyle& s : BasicStyles(backOnly)) {
        EXPECT_EQ(s.sources.back, StyleGroup::Default) << s.style;
        EXPECT_NE(s.sources.fontName, StyleGroup::Default) << s.style;
    }
}

TEST(EditorSetupRules, LineNumberStyleSwitchesOnlyNameAndSize) {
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
        std::set<int> numbers;
        for (const FixedStyle& s : FixedStylesOf(g))
            EXPECT_TRUE(numbers.insert(s.style).second) << s.style;
    }
    EXPECT_EQ(FixedStylesOf(ExtensionGroup::Html).size(), 47u);
    EXPECT_EQ(FixedStylesOf(ExtensionGroup::CFamily).size(), 14u);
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
    auto props = [](ExtensionGroup g, const char* ext, bool fold) {
        Props out;
        for (const LexerProperty& p : LexerPropertiesOf(g, ext, fold))
            out.emplace_back(p.key, p.value);
        return out;
    };
    EXPECT_EQ(props(ExtensionGroup::Html, ".HTM", true),
              (Props{{"fold", "1"}, {"fold.html", "1"}, {"fold.hypertext.comment", "1"},
                     {"fold.hypertext.heredoc", "1"}, {"html.tags.case.sensitive", "0"}}));
    EXPECT_EQ(props(ExtensionGroup::Html, ".XML", false),
              (Props{{"fold", "0"}, {"fold.comment", "0"}, {"fold.preprocessor", "0"},
                     {"fold.compact", "0"}, {"fold.at.else", "0"}, {"html.tags.case.sensitive", "0"}}));
    EXPECT_EQ(props(ExtensionGroup::Html, ".SHTML", true).size(), 6u);  // the generic keys
    EXPECT_EQ(props(ExtensionGroup::Basic, ".BAS", true), (Props{{"fold", "1"}}));
    EXPECT_EQ(props(ExtensionGroup::CFamily, ".CPP", false), (Props{{"fold", "0"}}));
    EXPECT_TRUE(props(ExtensionGroup::None, ".TXT", true).empty());
}

TEST(EditorSetupRules, FoldMarkersBySymbol) {
    using Markers = std::vector<std::pair<int, int>>;
    auto markers = [](int symbol) {
        Markers out;
        for (const MarkerShape& m : FoldMarkersOf(symbol))
            out.emplace_back(m.marker, m.shape);
        return out;
    };
    EXPECT_EQ(markers(1), (Markers{{31, 6}, {30, 2}, {29, 5}, {28, 5}, {25, 5}, {26, 5}, {27, 5}}));
    EXPECT_EQ(markers(2), (Markers{{31, 7}, {30, 8}, {29, 5}, {28, 5}, {25, 5}, {26, 5}, {27, 5}}));
    EXPECT_EQ(markers(3),
              (Markers{{31, 20}, {30, 18}, {29, 9}, {28, 16}, {25, 19}, {26, 21}, {27, 17}}));
    EXPECT_EQ(markers(4),
              (Markers{{31, 14}, {30, 12}, {29, 9}, {28, 10}, {25, 13}, {26, 15}, {27, 11}}));
    for (int symbol : {0, 5, -1, 100})
        EXPECT_TRUE(markers(symbol).empty()) << symbol;
}

TEST(EditorSetupRules, WordCharacters) {
    EXPECT_EQ(kEditorWordCharacters.size(), 67u);
    EXPECT_EQ(kEditorWordCharacters.substr(0, 5), "~._:\\");
}
