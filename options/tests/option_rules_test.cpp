// The selection and storing rules of the option dialogs.
#include "options/option_rules.h"
#include "options/style_elements.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>

namespace {

// Each pair is a button id and the value it stands for. The values do not follow the ids: 10015 is
// 0 and 10014 is 1.
constexpr RadioButton kCase[] = {{10015, 0}, {10014, 1}, {10016, 2}};
constexpr RadioButton kCompiler[] = {{11001, 1}, {11002, 2}};
constexpr RadioGroup kCaseGroup = {kCase, std::size(kCase), false};
constexpr RadioGroup kCompilerGroup = {kCompiler, std::size(kCompiler), true};

// The result 0 means that no button is checked. A stored 0 differs between the groups: the first
// has a button for it, while the second, whose last member is true, has to give 11001, the button
// for 1.
TEST(RadioGroups, AStoredValueChecksItsButtonOrNone) {
    struct Case {
        const RadioGroup* group;
        int stored;
        int button;
    } cases[] = {
        {&kCaseGroup, 0, 10015},     {&kCaseGroup, 1, 10014},     {&kCaseGroup, 2, 10016},
        {&kCaseGroup, 5, 0},         {&kCaseGroup, -1, 0},        {&kCompilerGroup, 0, 11001},
        {&kCompilerGroup, 1, 11001}, {&kCompilerGroup, 2, 11002}, {&kCompilerGroup, 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ButtonForValue(*c.group, c.stored), c.button) << c.stored;
}

TEST(RadioGroups, OkStoresTheFirstCheckedButtonAndKeepsTheValueWhenNoneIs) {
    EXPECT_EQ(ValueOfCheckedButton(kCaseGroup, [](int id) { return id == 10016; }), 2);
    // Both 10014 and 10016 count as checked here, and 10014 comes first in the table, so the value
    // is 1.
    EXPECT_EQ(ValueOfCheckedButton(kCaseGroup, [](int id) { return id != 10015; }), 1);
    EXPECT_EQ(ValueOfCheckedButton(kCaseGroup, [](int id) { return id == 10015; }), 0);
    // With no button checked the result is empty and not 0, because 0 is a real value, as the line
    // above shows.
    EXPECT_EQ(ValueOfCheckedButton(kCompilerGroup, [](int) { return false; }), std::nullopt);
}

TEST(OptionRules, ChecksAndComboItems) {
    EXPECT_TRUE(CheckedFor(1));
    EXPECT_FALSE(CheckedFor(0));
    EXPECT_FALSE(CheckedFor(2));  // shown unchecked, as the menu shows it
    EXPECT_EQ(ComboIndexForValue(0), 0);
    // The items run from 0 to 8 with index and value equal; one step outside at either end gives
    // -1, no selection.
    EXPECT_EQ(ComboIndexForValue(8), 8);
    EXPECT_EQ(ComboIndexForValue(9), -1);
    EXPECT_EQ(ComboIndexForValue(-1), -1);
}

TEST(OptionRules, CaptionExtension) {
    EXPECT_EQ(CaptionExtension("C:\\src\\prog.bas"), ".bas");
    // The dot belongs to the folder, so only dots after the last separator count. In the next case
    // the last of two dots wins and the capitals are kept.
    EXPECT_EQ(CaptionExtension("C:\\my.dir\\makefile"), "");
    EXPECT_EQ(CaptionExtension("C:a.b.BI"), ".BI");
    EXPECT_EQ(CaptionExtension(""), "");
}

TEST(LanguageRules, ButtonsAndFileNames) {
    EXPECT_EQ(LanguageButtonFor("English"), 8100);
    // The literal is split because a hex escape takes as many hex digits as follow, and the "a"
    // after E7 would be read as one of them.
    EXPECT_EQ(LanguageButtonFor("Fran\xE7" "ais"), 8101);
    EXPECT_EQ(LanguageButtonFor("Portugu\xEA" "s"), 8104);
    EXPECT_EQ(LanguageButtonFor("english"), 0);  // exact
    EXPECT_EQ(LanguageButtonFor(""), 0);
    EXPECT_EQ(LanguageNameOfFile("D:\\other\\Klingon.lng"), "Klingon");
    // Only the last extension goes, so the dot inside the name and the one in the folder do no
    // harm.
    EXPECT_EQ(LanguageNameOfFile("D:\\x.y\\my.lang.lng"), "my.lang");
    EXPECT_EQ(LanguageNameOfFile("Plain"), "Plain");
}

TEST(StyleElements, TableMatchesTheListAndKinds) {
    std::set<int> texts;
    int textStyles = 0;
    for (const StyleElement& e : kStyleElements) {
        texts.insert(e.text);
        textStyles += e.kind == ElementKind::TextStyle;
    }
    // A set drops duplicates, so this size proves that no two elements share a text number.
    EXPECT_EQ(texts.size(), kStyleElementCount);
    EXPECT_EQ(*texts.begin(), 123);
    EXPECT_EQ(*texts.rbegin(), 142);
    EXPECT_EQ(textStyles, 10);
    // These two positions are fixed by the test, so reordering the table breaks it even if the
    // kinds stay the same.
    EXPECT_EQ(kStyleElements[1].kind, ElementKind::ForeOnly);
    EXPECT_EQ(kStyleElements[2].kind, ElementKind::BackOnly);
    // Two zero colours count as not set; a single one that is not zero is enough to keep the pair.
    EXPECT_TRUE(ColoursNeedDefaults(0, 0));
    EXPECT_FALSE(ColoursNeedDefaults(0, 1));
}

// `generalListed` says whether the general sizes are in the list already. Keep then means no
// refill: "Courier New" gives General when they are missing and Keep when they are there. Courier
// is refilled either way.
TEST(FontSizes, ListsByFace) {
    struct Case {
        const char* face;
        bool generalListed;
        SizeList list;
        bool generalAfter;
    } cases[] = {
        {"", true, SizeList::Keep, false},
        {"Courier", true, SizeList::Courier, false},
        {"Courier", false, SizeList::Courier, false},
        {"Fixedsys", false, SizeList::Fixedsys, false},
        {"Terminal", true, SizeList::Terminal, false},
        {"courier", false, SizeList::General, true},  // exact, case-sensitive
        {"Courier New", false, SizeList::General, true},
        {"Courier New", true, SizeList::Keep, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SizeListForFace(c.face, c.generalListed), c.list) << c.face;
        EXPECT_EQ(ListsGeneralSizes(c.face), c.generalAfter) << c.face;
    }
    // The view covers the 7 letters and two zero characters, 9 in all, as from a fixed-size
    // buffer. The zeros must not spoil the exact comparison.
    EXPECT_EQ(SizeListForFace(std::string_view("Courier\0\0", 9), true), SizeList::Courier);
    EXPECT_EQ(SizesOf(SizeList::Courier), (std::vector<std::string>{"10", "12", "15"}));
    EXPECT_EQ(SizesOf(SizeList::General).size(), 15u);
    EXPECT_TRUE(SizesOf(SizeList::Keep).empty());
}

TEST(FontSizes, ExactTextFirstThenTheNearest) {
    const std::vector<std::string>& general = SizesOf(SizeList::General);
    const std::vector<std::string>& courier = SizesOf(SizeList::Courier);
    EXPECT_EQ(SizeIndexFor(general, 10), 2);
    EXPECT_EQ(SizeIndexFor(general, 1), 0);  // "1" must not pick "10"
    EXPECT_EQ(SizeIndexFor(general, 13), 4);  // 12 and 14 equally near: the smaller
    // 99 is beyond the largest size, so the last of the 15 entries, index 14, is nearest.
    EXPECT_EQ(SizeIndexFor(general, 99), 14);
    EXPECT_EQ(SizeIndexFor(courier, 8), 0);
    // Among 10, 12 and 15, the size 14 is 2 away from 12 and 1 away from 15, hence index 2.
    EXPECT_EQ(SizeIndexFor(courier, 14), 2);
    // An empty list has no nearest entry, and -1 says so.
    EXPECT_EQ(SizeIndexFor({}, 8), -1);
}

}  // namespace
