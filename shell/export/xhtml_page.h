// The XHTML page of a source: keywords, comments, strings and assembler lines in coloured spans.
// Portable: byte text in, byte text out; the caller hands in the settings and the keyword text.
#pragma once

#include <string>
#include <string_view>

enum class PageEncoding { Windows1252, Utf8 };

struct XhtmlPageOptions {
    std::string title;         // in the page's encoding
    std::string fontName;      // in the page's encoding
    int fontSize = 10;
    int tabWidth = 4;          // below 1 with a tab in the text: no page
    std::string keywordText;   // " word " entries, lower case
    PageEncoding encoding = PageEncoding::Windows1252;
};

// The whole page, or "" when the source is empty (or holds a tab with no usable tab width).
std::string XhtmlExportPage(std::string_view source, const XhtmlPageOptions& options);

// Steps of the page, exposed for their tests.
std::string ExpandTabsInLines(std::string_view text, int tabWidth);
// "&", "<" and ">" always, the quotes too for attribute values; bytes no page may hold become
// a reference to U+FFFD.
void AppendXmlEscaped(std::string& out, std::string_view text, PageEncoding encoding, bool quotes = false);
