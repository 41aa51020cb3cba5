// The XHTML page of a source: any source, title and font name give a well-formed page (libxml2's
// parser decides) in the declared encoding, with the header and footer of the page rules.
// Input: font size, tab width and encoding bytes, the title, the font name, the keyword text,
// then the source.
#include "fuzz/fuzz_support.h"
#include "shell/export/xhtml_page.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>

namespace {

constexpr std::string_view kFooter = "</p>\r\n</td>\r\n</tr>\r\n</table>\r\n</body>\r\n</html>\r\n";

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
    options.encoding = in.Flag() ? PageEncoding::Utf8 : PageEncoding::Windows1252;
    options.title = in.Part();
    options.fontName = in.Part();
    options.keywordText = in.Part();
    std::string_view source = in.Rest();

    std::string page = XhtmlExportPage(source, options);
    bool none = source.empty() || (options.tabWidth < 1 && source.find('\t') != std::string_view::npos);
    FUZZ_CHECK(page.empty() == none);
    if (none)
        return 0;
    const char* declaration = options.encoding == PageEncoding::Utf8
                                  ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                  : "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n";
    FUZZ_CHECK(StartsWith(page, declaration));
    FUZZ_CHECK(page.size() >= kFooter.size() && page.compare(page.size() - kFooter.size(), kFooter.size(), kFooter) == 0);
    FUZZ_CHECK(WellFormedHtml(page));
    return 0;
}
