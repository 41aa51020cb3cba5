// The key rules of the record store without any file: the key description, the comparison form
// of keys (bytes above 0x7F included) and the check sum of records.
#include "trm/key.h"
#include "trm/record_sum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A description as the callers build it: three bytes 1, the name blank-padded to 25 bytes, key
// number 1, start 1 (16 bits, little-endian), the length, and 2.
std::vector<unsigned char> Described(const std::string& name, int length) {
    std::vector<unsigned char> bytes = {1, 1, 1};
    std::string padded = name;
    padded.resize(25, ' ');
    bytes.insert(bytes.end(), padded.begin(), padded.end());
    bytes.insert(bytes.end(), {1, 1, 0, static_cast<unsigned char>(length), 2});
    return bytes;
}

}  // namespace

TEST(KeyDescription, TakesTheLengthOfAWellFormedDescription) {
    for (auto [name, length] : {std::pair<const char*, int>{"Backup File Name", 60}, {"Tool Name", 64},
                                {"K", 1}, {"", 255}}) {
        std::vector<unsigned char> bytes = Described(name, length);
        ASSERT_EQ(bytes.size(), 33u);
        KeyField field;
        EXPECT_TRUE(ParseKeyDescription(bytes.data(), &field)) << name;
        EXPECT_EQ(field.length, length) << name;
    }
}

TEST(KeyDescription, RefusesAnyFixedByteChangedAndNoDescription) {
    const std::vector<unsigned char> good = Described("Tool Name", 64);
    for (size_t at : {0u, 1u, 2u, 28u, 29u, 30u, 32u}) {
        for (int delta : {1, 255}) {
            std::vector<unsigned char> bytes = good;
            bytes[at] = static_cast<unsigned char>(bytes[at] + delta);
            KeyField field;
            EXPECT_FALSE(ParseKeyDescription(bytes.data(), &field)) << "byte " << at;
        }
    }
    std::vector<unsigned char> noLength = Described("Tool Name", 0);
    KeyField field;
    EXPECT_FALSE(ParseKeyDescription(noLength.data(), &field));
    EXPECT_FALSE(ParseKeyDescription(nullptr, &field));
    // The name is free text: any bytes serve.
    std::vector<unsigned char> named = Described("\xC9t\xE9 \x01\xFF", 8);
    EXPECT_TRUE(ParseKeyDescription(named.data(), &field));
}

// ASCII letters fold to capitals, every other byte stays as it is, so that every process orders
// and matches keys alike whatever its code page.
TEST(KeyForm, FoldsAsciiLettersOnlyAndPadsOrCutsToTheField) {
    struct Case { std::string key; int length; std::string form; } cases[] = {
        {"MsgBox", 8, "MSGBOX  "},
        {"gamma ray gun", 8, "GAMMA RA"},
        {"", 3, "   "},
        {std::string("a\0b", 3), 4, std::string("A\0B ", 4)},
        {"\xE9t\xE9", 4, "\xE9T\xE9 "},          // Windows-1252 "ete" with accents: not folded
        {"\xC9T\xC9", 4, "\xC9T\xC9 "},          // the capitals stay another key
        {"\xFF\x80\x7F{", 4, "\xFF\x80\x7F{"},  // bytes next to the letters' ranges stay
        {"`az{", 4, "`AZ{"},
        {"@AZ[", 4, "@AZ["},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeKey(c.key, c.length), c.form) << c.key;
    EXPECT_NE(NormalizeKey("\xE9t\xE9", 4), NormalizeKey("\xC9t\xC9", 4));
    KeyField field;
    field.length = 5;
    EXPECT_EQ(RecordKey("\xE4pfel and more", field), "\xE4PFEL");
}

// The standard check value of CRC-32, stated independently of the code: "123456789" gives CBF43926.
TEST(RecordSum, IsTheCrc32OfTheBytes) {
    EXPECT_EQ(RecordSum("123456789"), 0xCBF43926u);
    EXPECT_EQ(RecordSum(""), 0u);
    EXPECT_NE(RecordSum(std::string("\x80\x00", 2)), RecordSum(std::string("\x00\x80", 2)));
}
