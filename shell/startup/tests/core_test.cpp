// Which names in the temporary folder are the editor's own leftovers.
#include "shell/startup/leftovers.h"

#include <gtest/gtest.h>

TEST(Leftovers, MatchesOnlyTheEditorsOwnNames) {
    struct Case { const wchar_t* name; bool leftover; } cases[] = {
        {L"FBCompil.bat", true},     {L"fbcompil.BAT", true},    {L"FBCompil.bat.bak", false},
        {L"coucou.txt", true},       {L"coucou.txt.bak", true},  {L"coucou.txt.bak2", false},
        {L"fmt1A2F.tmp", true},      {L"fmtA.TMP", true},        {L"fmt.tmp", false},
        {L"fmt12345.tmp", false},    {L"fmtXYZ.tmp", false},     {L"fmt1A.tmp.txt", false},
        {L"VIRN_SCRATCH.new", true}, {L"virn_scratch.NEW", true}, {L"VIRN_SCRATCH.LST", false},
        // The compile's copies are known by the scratch list: the user may save such a name.
        {L"Untitled1.bas", false},   {L"Untitled42.bas", false},
        {L"other.txt", false},       {L"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsEditorLeftover(c.name), c.leftover) << std::wstring(c.name).size() << " " << c.leftover;
}
