// The texts of the frame's commands: the GUID form and the caption rules.
#include "app/paths.h"
#include "shell/commands/command_dispatch_text.h"

#include <gtest/gtest.h>

#include <cwchar>

// Formats fixed GUID parts and wraps the result as editor source text, then runs one table of
// captions through the folder, reload and resource-build rules, so each caption is checked against
// all three.
TEST(GuidText, RegistryFormInCapitalsWithLeadingZeros) {
    // The first two bytes make the fourth group and the other six the last: 0xab, 0x0c gives AB0C,
    // the zero of 0x0c kept.
    const std::uint8_t tail[8] = {0xab, 0x0c, 0xde, 0xf0, 0x01, 0x23, 0x45, 0x9f};
    std::string form = RegistryGuidText(0x0001abcd, 0x00ef, 0xa0b1, tail);
    EXPECT_EQ(form, "{0001ABCD-00EF-A0B1-AB0C-DEF00123459F}");
    // 32 digits, four hyphens and two braces.
    EXPECT_EQ(form.size(), 38u);
    const std::uint8_t ones[8] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(RegistryGuidText(0xffffffffu, 0xffff, 0xffff, ones),
              "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}");
    EXPECT_EQ(GuidInsertText(form), "GUID$(\"{0001ABCD-00EF-A0B1-AB0C-DEF00123459F}\")");
}

TEST(CaptionRules, FolderReloadAndBuildRoute) {
    struct Case {
        const wchar_t* caption;
        const wchar_t* folder;
        bool reloadable;
        bool resource;
    } cases[] = {
        {L"C:\\src\\main.bas", L"C:\\src", true, false},
        {L"C:\\main.bas", L"C:\\", true, false},  // the root, not the drive's current folder
        {L"Untitled1.bas", L"", false, false},
        {L"C:\\work\\UntitledNotes.bas", L"C:\\work", true, false},  // saved, whatever its name
        {L"C:\\untitled\\main.bas", L"C:\\untitled", true, false},
        {L"C:\\src\\app.rc", L"C:\\src", true, true},
        {L"C:\\my.rcfiles\\main.bas", L"C:\\my.rcfiles", true, true},  // ".rc" anywhere
        {L"C:\\src\\APP.Rc", L"C:\\src", true, true},
        {L"", L"", false, false},
    };
    for (const Case& c : cases) {
        // Narrows the caption one character at a time for the trace, which suits the plain ASCII
        // captions above.
        SCOPED_TRACE(testing::Message() << std::string(c.caption, c.caption + wcslen(c.caption)));
        EXPECT_EQ(FolderOfFile(c.caption), c.folder);
        EXPECT_EQ(IsReloadable(c.caption), c.reloadable);
        EXPECT_EQ(IsResourceBuild(c.caption), c.resource);
    }
}
