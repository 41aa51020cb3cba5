// The find-in-files configuration, the untitled rule, the compiler switch, help kinds, captions.
#include "shell/commands/tool_command_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Splits at CR LF and drops a last piece that has no line end. A blank line gives an empty string:
// "a\r\n\r\nb" yields "a" and "".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

}  // namespace

TEST(TarvikIni, HoldsTheDefaultsWithTheProgramFolder) {
    std::string text = TarvikIniFileText("C:\\My Editor\\");
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");  // the file ends with an empty line
    std::vector<std::string> lines = Lines(text);
    // The indexes run from 0 to 70, and the last entry is the empty line that the double line end
    // above produces.
    ASSERT_EQ(lines.size(), 35u + 35u + 1u);
    EXPECT_EQ(lines[0], "[Dialog]");
    EXPECT_EQ(lines[1], "Version = 4.09");
    EXPECT_EQ(lines[19], "Silent = 0");
    EXPECT_EQ(lines[20], "");
    EXPECT_EQ(lines[25], "Item =");
    EXPECT_EQ(lines[28], "Folder = ");
    // The folder is put straight before the program name, so the caller must pass it with its
    // closing backslash.
    EXPECT_EQ(lines[31], "F5 &Editeur VIRN_FB = C:\\My Editor\\VIRN_FB.EXE %pfe% %Line%");
    EXPECT_EQ(lines[32], "RunButton  = 1");
    EXPECT_EQ(lines[34], "[Preset]");
    EXPECT_EQ(lines[35], "PresetLast = 0");
    EXPECT_EQ(lines[36], "FileSpec1 = ");
    EXPECT_EQ(lines[64], "Subdir6 = 0");
    EXPECT_EQ(lines[66], "FileSpec7 = ");
    EXPECT_EQ(lines[69], "Subdir7 = 0");
    EXPECT_EQ(lines[70], "");
    // The marker must be fully replaced by the folder and may not reach the file.
    EXPECT_EQ(text.find("$HHHHH$"), std::string::npos);
}

// Only 2 switches to 1; 1 and values outside the pair, such as 0 or 7, go to 2.
TEST(ToolCommandRules, CompilerHelpAndCaptions) {
    EXPECT_EQ(SwitchedCompiler(1), 2);
    EXPECT_EQ(SwitchedCompiler(2), 1);
    EXPECT_EQ(SwitchedCompiler(0), 2);
    EXPECT_EQ(SwitchedCompiler(7), 2);

    EXPECT_EQ(HelpFileKindOf("C:\\fb\\FB.hlp"), HelpFileKind::Hlp);
    EXPECT_EQ(HelpFileKindOf("fb.Chm"), HelpFileKind::Chm);
    EXPECT_EQ(HelpFileKindOf("fb.pdf"), HelpFileKind::None);
    // The ending needs its dot, so a bare "chm" is no help file.
    EXPECT_EQ(HelpFileKindOf("chm"), HelpFileKind::None);

    // A menu takes a single ampersand as the mark of an access key, so each one is doubled to be
    // shown.
    EXPECT_EQ(MenuCaptionOfName("Tom & Jerry"), "Tom && Jerry");
    EXPECT_EQ(MenuCaptionOfName("&&"), "&&&&");
    EXPECT_EQ(MenuCaptionOfName("plain"), "plain");
}
