// Template files: both versions, the extension rule, other versions, the compiler selector.
#include "shell/documents/template_file.h"

#include <gtest/gtest.h>

namespace {

TEST(TemplateFile, VersionOneAndTwoLayouts) {
    // Version 1 has the version, the extension and the description on a line each, and the rest is
    // text. The extension gets its missing dot.
    TemplateFile one = ParseTemplateFile("1\r\nHTML\r\nMy page\r\n<p>a</p>\r\n<p>b</p>\r\n");
    EXPECT_EQ(one.version, 1);
    EXPECT_EQ(one.extension, ".HTML");
    EXPECT_EQ(one.description, "My page");
    EXPECT_EQ(one.text, "<p>a</p>\r\n<p>b</p>\r\n");

    // Version 2 puts the compiler selector before the extension; it is trimmed and put in
    // capitals. The lone CR at the end becomes CR LF.
    TemplateFile two = ParseTemplateFile("2\r\n  fb 2 \r\nbi\r\nHeader\r\nDeclare Sub A()\r");
    EXPECT_EQ(two.version, 2);
    EXPECT_EQ(two.selector, "FB 2");
    EXPECT_EQ(two.extension, ".bi");
    EXPECT_EQ(two.description, "Header");
    EXPECT_EQ(two.text, "Declare Sub A()\r\n");
}

TEST(TemplateFile, OtherVersionsGiveNothing) {
    // An unknown number, no data and a word in place of the version all give the defaults.
    for (const char* data : {"3\r\nbas\r\nThree\r\nx\r\n", "", "version\r\nbas\r\nNo\r\n"}) {
        TemplateFile t = ParseTemplateFile(data);
        EXPECT_EQ(t.description, "") << data;
        EXPECT_EQ(t.extension, ".BAS") << data;
        EXPECT_EQ(t.text, "") << data;
    }
}

TEST(TemplateFile, ExtensionAndSelectorRules) {
    EXPECT_EQ(NormaliseTemplateExtension("bi"), ".bi");
    EXPECT_EQ(NormaliseTemplateExtension(""), ".BAS");
    // The extension ends at the first blank.
    EXPECT_EQ(NormaliseTemplateExtension("bas x"), ".bas");
    EXPECT_EQ(NormaliseTemplateExtension(".inc"), ".inc");
    EXPECT_EQ(TemplateCompilerOf("FB1"), 1);
    // The literal is split because the hex escape would otherwise take the 2 as another digit.
    EXPECT_EQ(TemplateCompilerOf("FB N\xB0" "2"), 2);
    EXPECT_EQ(TemplateCompilerOf("2"), 2);
    EXPECT_EQ(TemplateCompilerOf("FB3"), 0);
    EXPECT_EQ(TemplateCompilerOf(""), 0);
}

}  // namespace
