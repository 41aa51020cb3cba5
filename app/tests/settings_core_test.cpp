// The number rule, the settings table and the per-row read and write rules.
#include "app/settings_number.h"
#include "app/settings_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

// Exercises the number parser, the settings table and the per-row rules as free functions, with no
// settings file and no VIRN object involved. Most tests walk a small array of inputs and expected
// results and print the failing input. The read tests fetch a row with SettingRow, hand it to
// ReadNumberSetting together with the stored text, and check both the value and the flag that asks
// for the default to be written. The last two tests cover the opposite direction, from a value to
// the text that is stored.
TEST(NumberRule, ConvertsTheLeadingNumberAndRoundsTiesToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, while 2.51 is past the tie
    // and gives 3. An exponent without digits is ignored ("1e+" is 1), a digit outside the base
    // ends the number ("&o8" is 0), and values beyond the int range stop at INT_MAX or INT_MIN.
    struct Case { const char* text; int value; } cases[] = {
        {"", 0}, {"abc", 0}, {"-", 0}, {".", 0}, {"e5", 0},
        {"12", 12}, {"   12", 12}, {"\t7", 7}, {"+4", 4}, {"-12", -12}, {"12abc", 12},
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"0.5", 0}, {"1.5", 2}, {"2.51", 3}, {".75", 1},
        {"1e1", 10}, {"1E+2", 100}, {"25e-1", 2}, {"1e", 1}, {"1e+", 1},
        {"&H10", 16}, {"&hFF", 255}, {"&HfFz", 255}, {"&B101", 5}, {"&O17", 15}, {"&o8", 0},
        {"&H", 0}, {"&X1", 0}, {"  &H10", 16},
        {"2147483647", INT_MAX}, {"2147483648", INT_MAX}, {"-2147483648", INT_MIN},
        {"-99999999999", INT_MIN}, {"1e400", INT_MAX}, {"&HFFFFFFFF", INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToInteger(c.text), c.value) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(TextToNumber("1.25"), 1.25);
}

TEST(SettingsTable, HoldsEveryRowOnceInItsSection) {
    ASSERT_EQ(kSettingCount, 165u);
    std::set<std::string> keys;
    size_t colourRows = 0;
    for (const SettingDefinition& row : SettingsTable) {
        // The set holds section and key together, so a key may recur in another section but not
        // within its own; insert reports false for a repeat.
        EXPECT_TRUE(keys.insert(std::string(row.section) + "/" + row.key).second) << row.key;
        if (std::string(row.section) == "Color options")
            ++colourRows;
        // Normalising, menu check marks and editor effects are allowed on Flag rows only.
        if (row.normalises || row.menuCommand || row.effect != SettingEffect::None) {
            EXPECT_EQ(row.kind, SettingKind::Flag) << row.key;
        }
        // WhenZero compares against a number, so a text row must not carry it.
        if (!IsNumberKind(row.kind)) {
            EXPECT_NE(row.writesDefault, SettingWriteBack::WhenZero) << row.key;
        }
    }
    EXPECT_EQ(colourRows, 101u);
    // The boundaries of the list and the two keys whose properties have longer names.
    EXPECT_STREQ(SettingsTable[0].key, "UseTabs");
    EXPECT_STREQ(SettingsTable[63].key, "FoldSymbol");
    EXPECT_STREQ(SettingsTable[64].key, "DefaultForeColor");
    EXPECT_STREQ(SettingsTable[164].key, "UseAlwaysDefaultFontSize");
    EXPECT_STREQ(SettingRow(SettingId::WindowPlacementSetting).key, "WindowPlacement");
    EXPECT_STREQ(SettingRow(SettingId::CommandLineSetting).key, "CommandLine");
    EXPECT_STREQ(SettingRow(SettingId::AddDateTimeToBackupFiles).section, "Editor options");
    EXPECT_STREQ(SettingRow(SettingId::SelectedCompiler).section, "Compiler options");
    EXPECT_STREQ(SettingRow(SettingId::FoldLevel).section, "Fold options");
}

TEST(SettingsTable, ReadingAppliesTheRowsWriteBackRule) {
    // An empty text counts as a missing key. SelectedHeaders turns zero into its default, yet
    // "0.4" gives 0 without a write, so the zero rule looks at the number before rounding.
    struct Case { SettingId id; const char* stored; int value; bool writes; } cases[] = {
        {SettingId::TabSize, "", 3, true},
        {SettingId::TabSize, "abc", 0, false},  // a value that is present is never replaced
        {SettingId::TabSize, "0", 0, false},
        {SettingId::Magnification, "", 0, false},
        {SettingId::Magnification, "-3", -3, false},
        {SettingId::SelectedHeaders, "", 1, true},
        {SettingId::SelectedHeaders, "0", 1, true},
        {SettingId::SelectedHeaders, "none", 1, true},
        {SettingId::SelectedHeaders, "7", 7, false},
        {SettingId::SelectedHeaders, "0.4", 0, false},
        {SettingId::KeywordForeColor, "", 16711680, true},
        {SettingId::CommentFontBold, "", 0, false},
        {SettingId::StringFontSize, "", 8, true},
        {SettingId::DefaultFontSize, "", 10, true},
    };
    for (const Case& c : cases) {
        NumberReading r = ReadNumberSetting(SettingRow(c.id), c.stored);
        EXPECT_EQ(r.value, c.value) << SettingRow(c.id).key << " '" << c.stored << "'";
        EXPECT_EQ(r.writeDefault, c.writes) << SettingRow(c.id).key << " '" << c.stored << "'";
    }
}

TEST(SettingsTable, OnlyNormalisingRowsStoreOne) {
    // Any nonzero value, negative ones included, becomes 1 on a normalising row; other rows pass
    // the value through, as SyntaxHighlighting does with 5.
    EXPECT_EQ(NormaliseSettingNumber(SettingRow(SettingId::UseTabs), 5), 1);
    EXPECT_EQ(NormaliseSettingNumber(SettingRow(SettingId::UseTabs), -1), 1);
    EXPECT_EQ(NormaliseSettingNumber(SettingRow(SettingId::UseTabs), 0), 0);
    EXPECT_EQ(NormaliseSettingNumber(SettingRow(SettingId::SyntaxHighlighting), 5), 5);
    EXPECT_EQ(SettingNumberText(-42), "-42");
    EXPECT_EQ(SettingNumberText(7), "7");
}

TEST(ProfileValueText, WrapsOnlyValuesTheProfileWouldAlter) {
    // A blank at either end or a quote at the start causes wrapping in one more pair of quotes;
    // inner quotes are neither escaped nor a reason to wrap.
    struct Case { const char* value; const char* written; } cases[] = {
        {"", ""}, {"abc", "abc"}, {"a b", "a b"}, {"a\"b", "a\"b"},
        {" a", "\" a\""}, {"a ", "\"a \""}, {"\tx", "\"\tx\""},
        {"\"a b\" \"c d\"", "\"\"a b\" \"c d\"\""}, {"\"x", "\"\"x\""}, {"'q'", "\"'q'\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfileValueText(c.value), c.written) << c.value;
}
