// The record text of trmtool: the escapes both ways, and the lines of an import file.
#include "trm/tool/record_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Each pair is checked both ways. A # is escaped only at the start, where the line would read as a
// comment, and of several trailing blanks only the last, which is enough to keep the line from
// ending in a blank.
TEST(RecordText, EncodesAndDecodesEveryByte) {
    struct Case { std::string record; std::string line; };
    const Case cases[] = {
        {"plain text 123", "plain text 123"},
        {"back\\slash", "back\\\\slash"},
        {"tab\tcr\rlf\n", "tab\\tcr\\rlf\\n"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x01\x1F\x7F\x80\xFF", "\\x01\\x1F\\x7F\\x80\\xFF"},
        {"#not a comment", "\\x23not a comment"},
        {"in # middle", "in # middle"},
        {"padded   ", "padded  \\x20"},
        {" ", "\\x20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeRecordLine(c.record), c.line) << c.line;
        std::string back;
        EXPECT_TRUE(DecodeRecordLine(c.line, &back)) << c.line;
        EXPECT_EQ(back, c.record) << c.line;
    }
    // The encoder writes capital hex digits, but the decoder takes small and mixed ones too.
    std::string lower;
    EXPECT_TRUE(DecodeRecordLine("\\xab\\xCd", &lower));
    EXPECT_EQ(lower, "\xAB\xCD");
}

// The cases are a backslash with nothing after it, an unknown letter, too few hex digits, and a
// wrong digit in either place.
TEST(RecordText, RefusesMalformedEscapes) {
    for (const char* line : {"end\\", "\\q", "\\x", "\\x4", "\\xG0", "\\x0g"}) {
        std::string record;
        EXPECT_FALSE(DecodeRecordLine(line, &record)) << line;
    }
}

TEST(RecordText, SplitsLinesAndSkipsCommentsAndBlankLines) {
    std::vector<RecordLine> lines = SplitRecordLines("# comment\r\none\r\n\r\ntwo\nthree\rfour");
    std::vector<std::pair<int, std::string>> got;
    for (const RecordLine& l : lines)
        got.emplace_back(l.lineNumber, l.text);
    EXPECT_EQ(got,
              (std::vector<std::pair<int, std::string>>{{2, "one"}, {4, "two"}, {5, "three"}, {6, "four"}}));
}

TEST(RecordText, EveryByteValueComesBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    std::string line = EncodeRecordLine(all + all);
    // With printable ASCII alone in the line, no byte of a record can be taken for a line end.
    for (char c : line)
        EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << static_cast<int>(static_cast<unsigned char>(c));
    std::string back;
    ASSERT_TRUE(DecodeRecordLine(line, &back));
    EXPECT_EQ(back, all + all);
}
