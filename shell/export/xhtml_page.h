// The XHTML page of a source: keywords, comments, strings and assembler lines in coloured spans.
// Portable: byte text in, byte text out; the caller hands in the settings and the keyword text.
#pragma once

#include <string>
#include <string_view>

struct XhtmlPageOptions {
    std::string title;         // in the page's code page
    std::string fontName;      // in the page's code page
    int fontSize = 10;
    int tabWidth = 4;          // below 1 with a tab in the text: no page
    std::string keywordText;   // " word " entries, lower case
    unsigned codePage = 1252;  // of the source: the system's ANSI code page, or 65001 (UTF-8)
};

// The whole page, or "" when the source is empty (or holds a tab with no usable tab width).
std::string XhtmlExportPage(std::string_view source, const XhtmlPageOptions& options);

// Steps of the page, exposed for their tests.
std::string ExpandTabsInLines(std::string_view text, int tabWidth);
// "&", "<" and ">" always, the quotes too for attribute values; bytes no page may hold become
// a reference to U+FFFD, as do bytes that are no character of the code page.
void AppendXmlEscaped(std::string& out, std::string_view text, unsigned codePage, bool quotes = false);
