// Every page the export makes parses as XML in the code page it declares, checked by libxml2's
// own parser (xmllint). Native only: the parser runs on the build machine.
#include "shell/export/xhtml_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

XhtmlPageOptions Options(unsigned codePage) {
    XhtmlPageOptions o;
    o.title = "Test <1> & \"two\"";
    o.fontName = "Courier 'New' & \"Co\"";
    o.keywordText = "| print | rem | asm | dim | as | integer | #include | %def | ";
    o.codePage = codePage;
    return o;
}

// Every page must parse as XML. xmllint reads the page from a file; a missing xmllint is a
// broken set-up, not a pass.
bool WellFormed(const std::string& page, std::string& report) {
    char name[] = "/tmp/virn_xhtml_XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0)
        return false;
    std::FILE* f = fdopen(fd, "wb");
    std::fwrite(page.data(), 1, page.size(), f);
    std::fclose(f);
    std::string command = std::string("xmllint --noout --nonet ") + name + " 2>&1";
    report.clear();
    std::FILE* p = popen(command.c_str(), "r");
    char buffer[512];
    while (p && std::fgets(buffer, sizeof buffer, p))
        report += buffer;
    int status = p ? pclose(p) : -1;
    std::remove(name);
    return status == 0;
}

// Each token class, line-end kinds, control bytes, NUL and every non-ASCII byte, in one source.
std::string EveryKindOfToken() {
    std::string s = "#include \"windows.bi\"\r\nDim As Integer a(1) = {1, 2} ' <note> & \"q\"\n";
    s += "rem old style <b>\rasm\r\n  mov eax, 1 ; done\r\n!push 0\r\n";
    s += "print \"a < b & c > d\" ; \"unclosed\r\n";
    s += "%def X&Y\tTab\t\there\n";
    s += std::string("nul\0ctl\x01\x02\x1F\x7F high \x80\x81\x8D\x9D\xA0\xFF", 22);
    s += " utf8 \xC3\xA9 \xE2\x82\xAC broken \xC3 \xF5\x80 '\xEF\xBF\xBE\r\n";
    for (int c = 0x80; c <= 0xFF; ++c)  // whatever a single-byte page leaves undefined
        s += static_cast<char>(c);
    return s;
}

// Letters of each double-byte page (two of its pairs, one with an ASCII trail byte where the page
// has such) among broken pairs: a lead byte before a blank, before DEL, before a quote, at the end.
std::string DoubleByteSource(unsigned codePage) {
    std::string letters = codePage == 932   ? "\x83\x41\x95\x5C \xB1\xDF"
                          : codePage == 936 ? "\xD6\xD0\xCE\xC4 \x80"
                          : codePage == 949 ? "\xC7\xD1\xB1\xB9"
                                            : "\xA4\xA4\xA4\xE5";
    return "print " + letters + " \x81 \x81\x7F ' " + letters + "\r\n\x81\"" + letters + "\" \xFF\x81";
}

TEST(XhtmlPage, EveryPageIsWellFormedXml) {
    std::string report;
    ASSERT_EQ(std::system("xmllint --version >/dev/null 2>&1"), 0) << "xmllint is missing";
    for (unsigned codePage : {1252u, 65001u, 1250u, 1251u, 1253u, 1255u, 1257u, 874u}) {
        for (const std::string& source : {EveryKindOfToken(), std::string("x = 1 ' note"),
                                          std::string("\"only a string"), std::string("'")}) {
            std::string page = XhtmlExportPage(source, Options(codePage));
            EXPECT_TRUE(WellFormed(page, report)) << codePage << ": " << report;
        }
    }
    for (unsigned codePage : {932u, 936u, 949u, 950u}) {
        XhtmlPageOptions o = Options(codePage);
        o.title = DoubleByteSource(codePage);
        std::string page = XhtmlExportPage(DoubleByteSource(codePage), o);
        EXPECT_TRUE(WellFormed(page, report)) << codePage << ": " << report;
    }
}

}  // namespace
