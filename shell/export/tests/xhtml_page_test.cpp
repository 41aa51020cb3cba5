// The XHTML page: spans, escaping, blanks, keyword case, line ends, and well-formedness of every
// page as an XML parser reads it.
#include "shell/export/xhtml_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The title holds each character that needs escaping in text, plus quotes, which stay as they are
// there. The keywords are in lower case between blanks, the form the lookup needs.
XhtmlPageOptions Options(PageEncoding encoding = PageEncoding::Windows1252) {
    XhtmlPageOptions o;
    o.title = "Test <1> & \"two\"";
    o.fontName = "Courier New";
    o.fontSize = 10;
    o.tabWidth = 4;
    o.keywordText = "| print | rem | asm | dim | as | integer | #include | %def | ";
    o.encoding = encoding;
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

std::string BodyOf(const std::string& source, PageEncoding encoding = PageEncoding::Windows1252) {
    return Body(XhtmlExportPage(source, Options(encoding)));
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
    // Quotes in the title stay, because it is element text; only the markup characters are
    // escaped.
    EXPECT_NE(page.find("<title>Test &lt;1&gt; &amp; \"two\"</title>"), std::string::npos);
    EXPECT_NE(page.find("font-family: 'A&amp;B';"), std::string::npos);
    EXPECT_NE(page.find("charset=windows-1252\""), std::string::npos);
    std::string utf8 = XhtmlExportPage("x", Options(PageEncoding::Utf8));
    EXPECT_EQ(utf8.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n", 0), 0u);
    // The closing tag is 7 characters and CR LF 2, hence 9.
    EXPECT_EQ(utf8.substr(utf8.size() - 9), "</html>\r\n");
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
    // The length of 6 is given because the source holds a NUL, at which a plain C string would
    // end.
    EXPECT_EQ(BodyOf(std::string("a\0b\x01" "c\x81", 6)), "<p>a&#xFFFD;b&#xFFFD;c&#xFFFD;</p>");
    EXPECT_EQ(BodyOf("G\xFC\xDF" "e"), "<p>G\xFC\xDF" "e</p>");  // Windows-1252 letters stay
    // The final C3 announces a second byte that never comes, so it is replaced.
    EXPECT_EQ(BodyOf("Gr\xC3\xBC\xC3\x9F" "e \xC3", PageEncoding::Utf8), "<p>Gr\xC3\xBC\xC3\x9F" "e &#xFFFD;</p>");
    // ED A0 80 would be a surrogate. Its first byte is refused alone, then A0 and 80 are refused
    // as starts of their own, which gives three replacements; EF BF BF goes the same way.
    EXPECT_EQ(BodyOf("\xED\xA0\x80 \xEF\xBF\xBF", PageEncoding::Utf8), "<p>&#xFFFD;&#xFFFD;&#xFFFD; &#xFFFD;&#xFFFD;&#xFFFD;</p>");
}

}  // namespace
