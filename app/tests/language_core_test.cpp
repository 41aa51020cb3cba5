// The line-file rules and the derivation of language texts.
#include "app/language_file.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

// A lone LF stays inside its line, and a line end at the end of the data opens no further empty
// line. In "a\r\r\nb" the first CR ends "a" and the CR LF after it ends an empty line.
TEST(LineFile, EndsLinesAtCrOrCrLfAndStopsAtEndOfFileByte) {
    struct Case { std::string data; Lines lines; } cases[] = {
        {"", {}},
        {"a\r\nb\r\nc", {"a", "b", "c"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\r\n", {"a\nb"}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\r\nb\x1A" "c\r\nd", {"a", "b"}},
        {"\x1A" "a", {}},
        {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitLineFile(c.data), c.lines) << testing::PrintToString(c.data);
}

// Blanks go before quotes, so blanks inside the quotes survive. Quotes are stripped at each end
// separately, paired or not: Say "hi" loses only its last one.
TEST(LanguageLine, TakesTheTextAfterTheFirstSemicolonTrimmedAndUnquoted) {
    struct Case { const char* line; const char* text; } cases[] = {
        {"12;&Open", "&Open"},
        {"Plain text", "Plain text"},
        {"a;b;c", "b;c"},
        {"1;  \"  inner  \"  ", "  inner  "},
        {";\"\"\"", ""},
        {"1;Say \"hi\"", "Say \"hi"},
        {"1;\t\tText\twith tab\t", "Text\twith tab"},
        {"1;", ""},
        {"", ""},
        {"   ", ""},
        {"1; a \"quoted\" word", "a \"quoted\" word"},
        {"1;\"\"lead", "lead"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageLineText(c.line), c.text) << c.line;
}

// The four characters may be any, and a name shorter than four gives an empty text.
TEST(LanguageLine, NameIsTheFileNameLessFourCharacters) {
    EXPECT_EQ(LanguageNameOf("Deutsch.lng"), "Deutsch");
    EXPECT_EQ(LanguageNameOf("x.ini"), "x");
    EXPECT_EQ(LanguageNameOf(".lng"), "");
    EXPECT_EQ(LanguageNameOf("ab"), "");
    EXPECT_EQ(LanguageNameOf(""), "");
}
