// The preview converts the page with the encoding its first line declares.
#include "shell/export/print_page_text.h"

#include <gtest/gtest.h>

TEST(DeclaredPageEncoding, ReadsTheXmlDeclarationOfTheFirstLineOnly) {
    struct Row {
        const char* page;
        PageEncoding encoding;
    };
    // In the fourth row the second line names UTF-8, yet windows-1252 wins because the search text
    // is cut at the first CR or LF. The empty page has no declaration to find and takes the same
    // default.
    const Row rows[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<html/>", PageEncoding::Utf8},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html/>", PageEncoding::Utf8},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<html/>", PageEncoding::Windows1252},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\nencoding=\"UTF-8\"", PageEncoding::Windows1252},
        {"", PageEncoding::Windows1252},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DeclaredPageEncoding(row.page), row.encoding) << row.page;
}
