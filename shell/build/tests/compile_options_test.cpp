// Mode options by compile mode, and the clash rules between the user's and the mode's options.
#include "shell/build/compile_options.h"

#include <gtest/gtest.h>

TEST(ModeOptions, EveryModeAsksForVerboseOutput) {
    struct Case { int mode; const char* zel2; const char* typeLib; const char* expected; } cases[] = {
        {1, "", "", " -s gui -v "},
        {2, "", "", " -s console -v "},
        {3, "  -g -v  ", "", " -g -v "},
        {3, "-g", "", " -g -v "},            // no -v: trailing blanks go, " -v " follows
        {3, "", "", " -v "},                 // two blanks become one, which counts as empty
        {4, "", "-exx   -O 2", " -exx  -O 2 -v "},  // one pass: three blanks become two
        {4, "-g", "-V", " -V "},
        {3, "-vec 2", "", " -vec 2 -v "},    // "-vec" is not "-v"
        {0, "-g", "-g", " -v "},
        {7, "", "", " -v "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModeOptions(c.mode, c.zel2, c.typeLib), c.expected) << c.mode << " " << c.zel2 << c.typeLib;
}

TEST(RemoveOption, TakesTheFirstSpellingAndOnlyWholeOptions) {
    struct Case { const char* options; const char* option; const char* expected; } cases[] = {
        {" -s gui -v ", "-S GUI", " -v "},
        {" -x a.exe -g", "-X", " a.exe -g"},
        {" -X a -x b -X c", "-X", " a -x b c"},        // only the first match's spelling
        {" -vec 2 -v", "-V", " -vec 2 "},
        {" -i C:\\my-vendor\\inc -v ", "-V", " -i C:\\my-vendor\\inc "},
        {" -g", "-V", " -g"},
        {"-dll", "-DLL", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoveOption(c.options, c.option), c.expected) << c.options << " / " << c.option;
}

// Each rule in the order the pipeline applies them; mode options as mode 1 or 2 makes them.
TEST(ResolveCompileOptions, RemovesClashesInOrder) {
    struct Case { const char* user; const char* mode; const char* userOut; const char* modeOut; bool decorated; } cases[] = {
        {"-g", " -s gui -v ", " -g", " -s gui -v ", false},
        {"", " -s gui -v ", "", " -s gui -v ", false},
        {"  -g  ", " -v ", " -g", " -v ", false},
        // decorated pseudo-options leave both texts and set the flag, in any case
        {"@decor@ -g", " -s gui -v ", " -g", " -s gui -v ", true},
        {"-@DECOR@", " -v ", "", " -v ", true},
        {"-g", " -@decor@ -v ", " -g", " -v ", true},
        // a subsystem of the user's replaces the mode's, whichever it is
        {"-s console", " -s gui -v ", " -s console", " -v ", false},
        {"-s console", " -s console -v ", " -s console", " -v ", false},
        {"-S GUI", " -s console -v ", " -S GUI", " -v ", false},
        // -x goes from both; a name after it stays
        {"-s console -x other.exe -g", " -s gui -v ", " -s console other.exe -g", " -v ", false},
        {"-g", " -x -v ", " -g", " -v ", false},
        // -v of the user's goes, as the mode asks for it already
        {"-v -g", " -s gui -v ", " -g", " -s gui -v ", false},
        {"-vec 2", " -v ", " -vec 2", " -v ", false},
        // -dll and -export come from the build kind only
        {"-dll -export -g", " -dll -export -v ", " -g", " -v ", false},
    };
    for (const Case& c : cases) {
        CompileOptions o = ResolveCompileOptions(c.user, c.mode);
        EXPECT_EQ(o.user, c.userOut) << c.user << " | " << c.mode;
        EXPECT_EQ(o.mode, c.modeOut) << c.user << " | " << c.mode;
        EXPECT_EQ(o.decorated, c.decorated) << c.user << " | " << c.mode;
    }
}
