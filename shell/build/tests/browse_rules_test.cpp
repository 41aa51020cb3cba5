// The folder picker's rule for folders that may be confirmed.
#include "shell/build/browse_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(FolderCanBeConfirmed, NeedsAFolderOnADriveThatIsNotASystemFolder) {
    const unsigned long folder = kFolderAttribute;
    const unsigned long system = kFolderAttribute | kSystemAttribute;
    struct Case { const wchar_t* path; unsigned long attributes; bool confirmed; };
    const Case cases[] = {
        {L"C:\\FreeBASIC\\inc", folder, true},
        {L"C:\\", folder, true},
        {L"C:\\", system, true},                       // a drive root with the system attribute
        {L"D:", folder, true},
        {L"C:\\Windows\\Fonts", system, false},
        {L"\\\\server\\share", folder, false},         // no drive letter
        {L"C:\\FreeBASIC\\fbc.exe", 0x20, false},       // a file
        {L"C:\\gone", kNoAttributes, false},
        {L"", folder, false},
        {L"C", folder, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FolderCanBeConfirmed(c.path, c.attributes), c.confirmed) << c.path;
}

}  // namespace
