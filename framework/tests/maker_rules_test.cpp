// Portable rules of the control makers: style defaults, number reading and status-part edges.
#include "framework/maker_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::uint32_t kButtonDefault = 0x10010F00;
constexpr std::uint32_t kAskDefault = 0xFFFFFFFFu;

TEST(MakerStyle, DefaultsExactAdditionsAndChildBit) {
    struct Case { std::uint32_t given; std::uint32_t expected; };
    const Case cases[] = {
        {0, 0x50010F00},           // default
        {kAskDefault, 0x50010F00},
        {0x8000, 0x50018F00},      // BS_FLAT joins the default
        {0x1, 0x50010F01},         // BS_DEFPUSHBUTTON keeps centred text and tab stop
        {0xC, 0x50010F0C},
        {0xD, 0x50010F0D},
        {0x8001, 0x40008001},      // any other value is used as it is
        {0x10000000, 0x50000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveMakerStyle(c.given, kButtonDefault, {0x8000, 0x1, 0xC, 0xD}), c.expected) << std::hex << c.given;
}

TEST(MakerStyle, ExtendedDefaultsTreatZeroAndMinusOneAlike) {
    EXPECT_EQ(ResolveMakerExStyle(0, 0x200), 0x200u);
    EXPECT_EQ(ResolveMakerExStyle(kAskDefault, 0x200), 0x200u);
    EXPECT_EQ(ResolveMakerExStyle(0x20, 0x200), 0x20u);
    EXPECT_EQ(ResolveMakerExStyle(kAskDefault, 0), 0u);
    EXPECT_EQ(ResolveMakerExStyle(0, 0), 0u);
}

TEST(MakerNumbers, LeadingNumberOfAText) {
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"102", 102}, {"  60", 60}, {"-1", -1}, {"+7", 7}, {"2.5", 2.5}, {"12abc", 12},
        {"", 0}, {"abc", 0}, {" - 3", 0}, {"\t9", 9},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ReadLeadingNumber(c.text), c.value) << c.text;
}

TEST(StatusParts, EdgesFromWidths) {
    struct Case { const char* widths; float scale; std::vector<int> edges; };
    const Case cases[] = {
        {"120,-1", 1.0f, {120, -1}},
        {"100,0,50", 1.0f, {100, -1, 49}},           // the field after a stretching one starts at -1
        {"60, 60,90, 300, -1", 1.0f, {60, 120, 210, 510, -1}},
        {"60, 60,90, 300, -1", 1.5f, {90, 180, 315, 765, -1}},
        {"25,25", 1.25f, {31, 62}},                  // 31.25 -> 31, 31 + 31.25 = 62.25 -> 62
        {"-1,10", 1.5f, {-1, 14}},                   // a first width below 1 is not scaled
        {"0,abc", 2.0f, {0, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatusPartEdges(c.widths, c.scale), c.edges) << c.widths << " at " << c.scale;
}

TEST(StatusParts, OneFieldMeansSimpleMode) {
    EXPECT_TRUE(StatusPartEdges("", 1.0f).empty());
    EXPECT_TRUE(StatusPartEdges("300", 1.5f).empty());
}

TEST(LiteralText, EveryAmpersandIsDoubled) {
    struct Case {
        std::wstring_view text;
        std::wstring shown;
    };
    const Case cases[] = {
        {L"", L""},
        {L"prog.bas", L"prog.bas"},
        {L"a&b.bas", L"a&&b.bas"},
        {L"&&", L"&&&&"},
        {L"&start & end&", L"&&start && end&&"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LiteralAmpersands(c.text), c.shown);
}

}  // namespace
