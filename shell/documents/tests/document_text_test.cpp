// The UTF-16 mark, the code units after it, the trailing-blank trim and the write-time stamp.
#include "shell/documents/document_text.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(Utf16Mark, OnlyFfFeAsTheFirstTwoBytes) {
    struct Case { std::string bytes; bool mark; } cases[] = {
        {"", false},                {"\xFF", false},           {"\xFF\xFE", true},
        {"\xFF\xFE" "A\0"s, true},  {"\xFE\xFF" "\0A"s, false}, {"ab\xFF\xFE", false},
        {"A\0B\0"s, false},         {"\xEF\xBB\xBF" "x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasUtf16Mark(c.bytes), c.mark) << c.bytes.size();
}

TEST(Utf16Mark, CodeUnitsAreLittleEndianAndKeepALoneLastByte) {
    EXPECT_EQ(Utf16CodeUnits(""), L"");
    EXPECT_EQ(Utf16CodeUnits("A\0B\0"s), L"AB");
    EXPECT_EQ(Utf16CodeUnits("\xAC\x20"), std::wstring(1, wchar_t(0x20AC)));
    EXPECT_EQ(Utf16CodeUnits("\0\0A\0"s), L"\0A"s);  // a NUL unit stays
    EXPECT_EQ(Utf16CodeUnits("A\0B"s), L"AB");        // odd length: the last byte is not lost
}

TEST(TrailingBlanks, GoBeforeEveryCrOnly) {
    struct Case { std::string in, out; } cases[] = {
        {"", ""},
        {"a \t \r\nb", "a\r\nb"},                  // blank, tab, blank before CR LF: all three
        {"a  \rb\t\r", "a\rb\r"},                  // CR-only line ends
        {"a \nb", "a \nb"},                        // a lone LF keeps them
        {"last line  ", "last line  "},            // no line end: kept
        {" \t\r \r\r", "\r\r\r"},                  // lines of blanks only
        {"x\t \0 \r"s, "x\t \0\r"s},               // a NUL stops the run
        {"\r\n  \r\n", "\r\n\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrimTrailingBlanks(c.in), c.out) << c.in;
}

TEST(FileTimeStamp, JoinsTheDecimalTextsWithoutLeadingZeros) {
    struct Case { int h, m, s; unsigned stamp; } cases[] = {
        {14, 5, 9, 1459}, {9, 5, 7, 957}, {1, 11, 1, 1111}, {11, 1, 1, 1111},
        {23, 59, 59, 235959}, {0, 0, 1, 1}, {10, 0, 0, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileTimeStamp(c.h, c.m, c.s), c.stamp) << c.h << ":" << c.m << ":" << c.s;
}
