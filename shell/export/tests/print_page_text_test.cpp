// The preview converts the page with the encoding its first line declares.
#include "shell/export/print_page_text.h"

#include <gtest/gtest.h>

// Each row's page goes through DeclaresUtf8 and is printed when its check fails; the fourth has
// encoding="UTF-8" on its second line only, so a search of the whole text would wrongly answer
// true.
TEST(DeclaresUtf8, ReadsTheXmlDeclarationOfTheFirstLineOnly) {
    struct Row {
        const char* page;
        bool utf8;
    };
    const Row rows[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<html/>", true},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html/>", true},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<html/>", false},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\nencoding=\"UTF-8\"", false},
        {"", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DeclaresUtf8(row.page), row.utf8) << row.page;
}
