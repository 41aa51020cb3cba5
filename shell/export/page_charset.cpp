// The bytes a code page leaves undefined are those that XML parsers refuse in a page declared in
// it (the tables of the iconv converters that libxml2 uses); a double-byte page is checked for
// whole lead and trail pairs only, not for each pair having a character.
#include "shell/export/page_charset.h"

#include <array>

namespace {

// The view takes its length from the literal up to the first zero byte, so a zero byte could not
// be listed here.
struct SingleBytePage {
    unsigned codePage;
    std::string_view undefined;
};

const SingleBytePage kSingleBytePages[] = {
    {874, "\x81\x82\x83\x84\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F\x90\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F"
          "\xDB\xDC\xDD\xDE\xFC\xFD\xFE\xFF"},
    {1250, "\x81\x83\x88\x90\x98"},
    {1251, "\x98"},
    {1252, "\x81\x8D\x8F\x90\x9D"},
    {1253, "\x81\x88\x8A\x8C\x8D\x8E\x8F\x90\x98\x9A\x9C\x9D\x9E\x9F\xAA\xD2\xFF"},
    {1254, "\x81\x8D\x8E\x8F\x90\x9D\x9E"},
    {1255, "\x81\x8A\x8C\x8D\x8E\x8F\x90\x9A\x9C\x9D\x9E\x9F\xCA\xD9\xDA\xDB\xDC\xDD\xDE\xDF\xFB\xFC\xFF"},
    {1256, ""},
    {1257, "\x81\x83\x88\x8A\x8C\x90\x98\x9A\x9C\x9F\xA1\xA5"},
    {1258, "\x81\x8A\x8D\x8E\x8F\x90\x9A\x9D\x9E"},
};

struct ByteRange {
    unsigned char low, high;  // low > high: none
};
using Ranges = std::array<ByteRange, 3>;
// No byte is both at least 1 and at most 0, so a spare slot never matches and InRanges needs no
// count of the slots in use.
constexpr ByteRange kNone = {1, 0};

// Bytes below 0x80 appear in no range of singles; DoubleByteLength takes them as one character
// before it looks at the tables.
struct DoubleBytePage {
    unsigned codePage;
    const char* charset;
    Ranges singles;  // above 0x7F
    Ranges leads;
    Ranges trails;
};

const DoubleBytePage kDoubleBytePages[] = {
    {932, "Shift_JIS", {{{0xA1, 0xDF}, kNone, kNone}}, {{{0x81, 0x9F}, {0xE0, 0xFC}, kNone}},
     {{{0x40, 0x7E}, {0x80, 0xFC}, kNone}}},
    {936, "GBK", {{{0x80, 0x80}, kNone, kNone}}, {{{0x81, 0xFE}, kNone, kNone}},
     {{{0x40, 0x7E}, {0x80, 0xFE}, kNone}}},
    {949, "EUC-KR", {{kNone, kNone, kNone}}, {{{0x81, 0xFE}, kNone, kNone}},
     {{{0x41, 0x5A}, {0x61, 0x7A}, {0x81, 0xFE}}}},
    {950, "Big5", {{kNone, kNone, kNone}}, {{{0x81, 0xFE}, kNone, kNone}},
     {{{0x40, 0x7E}, {0xA1, 0xFE}, kNone}}},
};

bool InRanges(const Ranges& ranges, unsigned char c) {
    for (const ByteRange& r : ranges)
        if (c >= r.low && c <= r.high)
            return true;
    return false;
}

const DoubleBytePage* DoubleBytePageOf(unsigned codePage) {
    for (const DoubleBytePage& page : kDoubleBytePages)
        if (page.codePage == codePage)
            return &page;
    return nullptr;
}

// Length of the well-formed UTF-8 sequence at s[i], or 0.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    // Plain char may be signed, and a byte such as 0xC3 would then be negative and fail the
    // comparisons below.
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    // 0xC0 and 0xC1 could only begin overlong forms, and bytes above 0xF4 only values beyond
    // U+10FFFF, so they get 0 like a stray continuation byte.
    size_t n = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
    // The length is checked before the bytes that follow are read; a sequence cut off by the end
    // of the text is malformed.
    if (n == 0 || i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
    if (n == 3 && ((c == 0xE0 && b(i + 1) < 0xA0) || (c == 0xED && b(i + 1) > 0x9F)))
        return 0;  // overlong, or a surrogate
    // After 0xF0 a byte below 0x90 is overlong; after 0xF4 one above 0x8F passes U+10FFFF.
    if (n == 4 && ((c == 0xF0 && b(i + 1) < 0x90) || (c == 0xF4 && b(i + 1) > 0x8F)))
        return 0;
    if (n == 3 && c == 0xEF && b(i + 1) == 0xBF && (b(i + 2) == 0xBE || b(i + 2) == 0xBF))
        return 0;  // U+FFFE and U+FFFF are no XML characters
    return n;
}

// The index must be at the start of a character, since a trail byte can look like ASCII: in 932
// the bytes 0x83 0x5C are one character of length 2, but read from its second byte the result is
// 1.
size_t DoubleByteLength(std::string_view text, size_t i, const DoubleBytePage& page) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80 || InRanges(page.singles, c))
        return 1;
    if (!InRanges(page.leads, c) || i + 1 >= text.size())
        return 0;
    return InRanges(page.trails, static_cast<unsigned char>(text[i + 1])) ? 2 : 0;
}

}  // namespace

std::string CharsetOfCodePage(unsigned codePage) {
    if (codePage == kUtf8CodePage)
        return "UTF-8";
    if (const DoubleBytePage* page = DoubleBytePageOf(codePage))
        return page->charset;
    return "windows-" + std::to_string(codePage);
}

// A result of 0 means a malformed or undefined byte, or the end of the text, so a caller that
// steps by the result must handle 0 itself or it will stand still.
size_t CharacterLength(std::string_view text, size_t i, unsigned codePage) {
    if (i >= text.size())
        return 0;
    if (codePage == kUtf8CodePage)
        return Utf8SequenceLength(text, i);
    if (const DoubleBytePage* page = DoubleBytePageOf(codePage))
        return DoubleByteLength(text, i, *page);
    for (const SingleBytePage& page : kSingleBytePages)
        if (page.codePage == codePage)
            return page.undefined.find(text[i]) == std::string_view::npos ? 1 : 0;
    // A code page in neither table has no known gaps, so each byte passes as one character.
    return 1;
}
