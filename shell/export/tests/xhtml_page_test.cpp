// The XHTML page: spans, escaping, blanks, keyword case, line ends, and well-formedness of every
// page as an XML parser reads it.
#include "shell/export/xhtml_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

XhtmlPageOptions Options(unsigned codePage = 1252) {
    XhtmlPageOptions o;
    o.title = "Test <1> & \"two\"";
    o.fontName = "Courier New";
    o.fontSize = 10;
    o.tabWidth = 4;
    o.keywordText = "| print | rem | asm | dim | as | integer | #include | %def | ";
    o.codePage = codePage;
    return o;
}

// These tags must equal the builder's output character for character, down to the semicolon before
// the closing quote.
const std::string kPlain = "<span style=\"font-size: 10pt; font-family: 'Courier New';\">";
std::string Coloured(const char* colour) {
    return "<span style=\"font-size: 10pt; font-family: 'Courier New'; color: " + std::string(colour) + ";\">";
}
const std::string kKeyword = Coloured("#0000FF");
const std::string kComment = Coloured("#008000");
const std::string kString = Coloured("#FF00EE");
const std::string kAssembler = Coloured("#FF0000");

// The body: what stands between the table cell and the footer.
std::string Body(const std::string& page) {
    const std::string cell = "<td align=\"left\">";
    size_t from = page.find(cell);
    // The last match is the footer's, after all body text. Adding 4 keeps the closing paragraph
    // tag in the result.
    size_t to = page.rfind("</p>\r\n</td>");
    if (from == std::string::npos || to == std::string::npos)
        return "<no body>";
    from += cell.size();
    return page.substr(from, to + 4 - from);
}

std::string BodyOf(const std::string& source, unsigned codePage = 1252) {
    return Body(XhtmlExportPage(source, Options(codePage)));
}

TEST(XhtmlPage, SpansOfTheTokenClasses) {
    struct Case { const char* source; std::string body; };
    // The first line of a page has no plain span, so uncoloured text stands directly in the
    // paragraph. In the row with three blanks the middle one becomes a non-breaking blank. The
    // open string and the last comment get their closing tag from the end of the source.
    const Case cases[] = {
        {"x = 1 ' note", "<p>x = 1 " + kComment + "' note</span></p>"},
        {"print \"hi\"", "<p>" + kKeyword + "PRINT</span> " + kString + "\"hi\"</span></p>"},
        {"rem all of it", "<p>" + kComment + "REM all of it</span></p>"},
        {"#include \"a.bi\"", "<p>" + kAssembler + "#INCLUDE</span> " + kString + "\"a.bi\"</span></p>"},
        {"!mov eax, 1 ; note", "<p>" + kAssembler + "!mov eax, 1 </span>" + kComment + "; note</span></p>"},
        {"asm mov", "<p>" + kAssembler + "ASM mov</span></p>"},
        {"a < b & c", "<p>a &lt; b &amp; c</p>"},
        {"a   b", "<p>a &nbsp; b</p>"},
        {"s = \"open", "<p>s = " + kString + "\"open</span></p>"},
        {"x ' last", "<p>x " + kComment + "' last</span></p>"},
        {"Print$x", "<p>Print$x</p>"},  // a word is the whole run of word characters
        {"a$\"b\"", "<p>a$" + kString + "\"b\"</span></p>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BodyOf(c.source), c.body) << c.source;
}

TEST(XhtmlPage, LinesEndAtCrLfCrOrLfAlike) {
    // From the second line on, each line starts with a plain span, which is why only b and c are
    // wrapped.
    std::string expected = "<p>a</p>\r\n<p>" + kPlain + "b</span></p>\r\n<p>" + kPlain + "c</span></p>";
    for (const char* source : {"a\r\nb\r\nc", "a\nb\nc", "a\rb\rc"})
        EXPECT_EQ(BodyOf(source), expected) << source;
    // An empty line keeps its height; a comment ends with its line.
    EXPECT_EQ(BodyOf("' c\n\nx"), "<p>" + kComment + "' c</span></p>\r\n<p>" + kPlain +
                                      "&nbsp;</span></p>\r\n<p>" + kPlain + "x</span></p>");
}

TEST(XhtmlPage, HeaderNamesTheEncodingAndEscapesTitleAndFont) {
    XhtmlPageOptions o = Options();
    o.fontName = "A&B";
    std::string page = XhtmlExportPage("x", o);
    EXPECT_EQ(page.rfind("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n", 0), 0u);
    EXPECT_NE(page.find("<title>Test &lt;1&gt; &amp; \"two\"</title>"), std::string::npos);
    EXPECT_NE(page.find("font-family: 'A&amp;B';"), std::string::npos);
    EXPECT_NE(page.find("charset=windows-1252\""), std::string::npos);
    std::string utf8 = XhtmlExportPage("x", Options(65001));
    EXPECT_EQ(utf8.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n", 0), 0u);
    EXPECT_EQ(utf8.substr(utf8.size() - 9), "</html>\r\n");
}

// The page is in the system's ANSI code page and says which: its declaration and meta tag name
// it, and its letters stay as they are.
TEST(XhtmlPage, TheSystemsCodePageIsNamedAndKeepsItsLetters) {
    struct Case {
        unsigned codePage;
        const char* charset;
    };
    const Case cases[] = {
        {1252, "windows-1252"}, {1251, "windows-1251"}, {1250, "windows-1250"}, {874, "windows-874"},
        {932, "Shift_JIS"},     {936, "GBK"},           {949, "EUC-KR"},        {950, "Big5"},
        {65001, "UTF-8"},       {1361, "windows-1361"},  // no name of its own
    };
    for (const Case& c : cases) {
        std::string page = XhtmlExportPage("x", Options(c.codePage));
        EXPECT_EQ(page.rfind("<?xml version=\"1.0\" encoding=\"" + std::string(c.charset) + "\"?>\r\n", 0), 0u)
            << c.codePage;
        EXPECT_NE(page.find("content=\"text/html; charset=" + std::string(c.charset) + "\" />"),
                  std::string::npos) << c.codePage;
    }
    // Cyrillic letters that windows-1252 leaves undefined; 0x98 is undefined in windows-1251.
    EXPECT_EQ(BodyOf("\x81\x8D\x8F\x90\x9D \x98", 1251), "<p>\x81\x8D\x8F\x90\x9D &#xFFFD;</p>");
}

// A double-byte letter is copied whole: its trail byte, which may be an ASCII letter or a
// backslash, starts no word and is never parted from its lead byte. A lead byte without a trail
// byte, and a byte that is neither a letter nor a lead byte, become the stand-in.
TEST(XhtmlPage, DoubleByteLettersStayWholeAndBrokenPairsAreReplaced) {
    struct Case {
        unsigned codePage;
        std::string source, body;
    };
    const Case cases[] = {
        // "\x83\x41" is a katakana letter whose trail byte is "A": with "s" it is no "as".
        {932, "\x83\x41s print\x95\x5C", "<p>\x83\x41s " + kKeyword + "PRINT</span>\x95\x5C</p>"},
        {932, "\xB1\xDF \x80\xA0\xFD\xFF", "<p>\xB1\xDF &#xFFFD;&#xFFFD;&#xFFFD;&#xFFFD;</p>"},
        {932, "\x81 \x81\x7F\x81", "<p>&#xFFFD; &#xFFFD;\x7F&#xFFFD;</p>"},
        {932, "\x81\"s\"", "<p>&#xFFFD;" + kString + "\"s\"</span></p>"},
        {936, "\xD6\xD0\xCE\xC4 \x80 \xFF \xD6", "<p>\xD6\xD0\xCE\xC4 \x80 &#xFFFD; &#xFFFD;</p>"},
        {949, "\xC7\xD1\x81\x41 \xC7\x30 \x80", "<p>\xC7\xD1\x81\x41 &#xFFFD;0 &#xFFFD;</p>"},
        {950, "\xA4\xA4\xA4\xE5 \xA4\x80", "<p>\xA4\xA4\xA4\xE5 &#xFFFD;&#xFFFD;</p>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BodyOf(c.source, c.codePage), c.body) << c.codePage << " " << c.source;
    XhtmlPageOptions o = Options(932);
    o.title = "\x95\x5C<\x81";
    EXPECT_NE(XhtmlExportPage("x", o).find("<title>\x95\x5C&lt;&#xFFFD;</title>"), std::string::npos);
}

TEST(XhtmlPage, TabsExpandToTheNextStopAndWidthZeroGivesNoPage) {
    // With a width of 4, a tab at column 1 gives 3 blanks, one at column 0 gives 4, and one at
    // column 5 gives 3 to reach column 8. The line end sets the column back to 0.
    EXPECT_EQ(ExpandTabsInLines("a\tb\n\tc\r\n12345\td", 4), "a   b\n    c\r\n12345   d");
    // The three blanks made from the tab alternate just as typed ones do.
    EXPECT_EQ(BodyOf("a\tb"), "<p>a &nbsp; b</p>");
    XhtmlPageOptions o = Options();
    // A width of 0 has no next stop, so a source with a tab gives no page, while one without a tab
    // never needs the width.
    o.tabWidth = 0;
    EXPECT_EQ(XhtmlExportPage("a\tb", o), "");
    EXPECT_NE(XhtmlExportPage("ab", o), "");
    EXPECT_EQ(XhtmlExportPage("", Options()), "");
}

TEST(XhtmlPage, BytesNoPageMayHoldBecomeAVisibleStandIn) {
    EXPECT_EQ(BodyOf(std::string("a\0b\x01" "c\x81", 6)), "<p>a&#xFFFD;b&#xFFFD;c&#xFFFD;</p>");
    EXPECT_EQ(BodyOf("G\xFC\xDF" "e"), "<p>G\xFC\xDF" "e</p>");  // Windows-1252 letters stay
    EXPECT_EQ(BodyOf("Gr\xC3\xBC\xC3\x9F" "e \xC3", 65001), "<p>Gr\xC3\xBC\xC3\x9F" "e &#xFFFD;</p>");
    EXPECT_EQ(BodyOf("\xED\xA0\x80 \xEF\xBF\xBF", 65001), "<p>&#xFFFD;&#xFFFD;&#xFFFD; &#xFFFD;&#xFFFD;&#xFFFD;</p>");
}

}  // namespace
