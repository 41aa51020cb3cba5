// The XHTML page of a source: any source, title and font name give a page with the header and
// footer of the page rules, whose declaration names its code page; in UTF-8 and the single-byte
// pages it is well-formed (libxml2's parser decides). A double-byte page is promised whole pairs
// only, not a character for each pair, so its parse is not checked.
// Input: font size, tab width and code page bytes, the title, the font name, the keyword text,
// then the source.
#include "fuzz/fuzz_support.h"
#include "shell/export/page_charset.h"
#include "shell/export/xhtml_page.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <iterator>

namespace {

constexpr std::string_view kFooter = "</p>\r\n</td>\r\n</tr>\r\n</table>\r\n</body>\r\n</html>\r\n";
// The code pages a page can be in; the first two were the only ones before.
constexpr unsigned kCodePages[] = {1252, kUtf8CodePage, 1250, 1251, 1253, 1255, 1257, 874,
                                   932,  936,           949,  950};

bool DoubleByte(unsigned codePage) {
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

void Quiet(void*, const char*, ...) {}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Parsed without the network and without the DTD: well-formedness is what a browser needs.
// XML_PARSE_HUGE: a font name full of quotes puts thousands of "&quot;" in a small page, which
// libxml2's guard against entity bombs would otherwise refuse, well-formed as the page is.
bool WellFormedHtml(const std::string& page) {
    xmlDocPtr doc = xmlReadMemory(page.data(), static_cast<int>(page.size()), "page.xhtml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                                      XML_PARSE_HUGE);
    if (!doc)
        return false;
    xmlNodePtr root = xmlDocGetRootElement(doc);
    bool html = root && std::strcmp(reinterpret_cast<const char*>(root->name), "html") == 0;
    xmlFreeDoc(doc);
    return html;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (xmlSetGenericErrorFunc(nullptr, Quiet), true);
    (void)quiet;
    FuzzInput in(data, size);
    XhtmlPageOptions options;
    options.fontSize = in.Number(-2, 200);
    options.tabWidth = in.Number(-1, 254);
    options.codePage = kCodePages[in.Byte() % std::size(kCodePages)];
    options.title = in.Part();
    options.fontName = in.Part();
    options.keywordText = in.Part();
    std::string_view source = in.Rest();

    std::string page = XhtmlExportPage(source, options);
    bool none = source.empty() || (options.tabWidth < 1 && source.find('\t') != std::string_view::npos);
    FUZZ_CHECK(page.empty() == none);
    if (none)
        return 0;
    std::string declaration =
        "<?xml version=\"1.0\" encoding=\"" + CharsetOfCodePage(options.codePage) + "\"?>\r\n";
    FUZZ_CHECK(StartsWith(page, declaration));
    FUZZ_CHECK(page.size() >= kFooter.size() && page.compare(page.size() - kFooter.size(), kFooter.size(), kFooter) == 0);
    FUZZ_CHECK(DoubleByte(options.codePage) || WellFormedHtml(page));
    return 0;
}
