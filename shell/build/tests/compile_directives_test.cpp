// Directives in the source: resource script, resource and output names, trace library, alias.
#include "shell/build/compile_directives.h"

#include <gtest/gtest.h>

// Directives are found in the source by plain text search, and these tests fix which occurrence
// counts and what is made of it. An embedded resource block is looked for first, and the COMPIL_RC
// directive counts when there is no usable block. TargetFromSource turns a COMPIL_NAME value into
// a build kind and an output path. An apostrophe earlier in the line disables a directive.
TEST(EmbeddedResource, TakesTheLinesBetweenTheMarkers) {
    // The rest of the line after the begin marker is dropped, and so is the whole line that holds
    // the end marker. Blank lines inside are kept, and one more line end closes the script.
    std::string source = "Dim x\r\n#if 0 _BEGIN_RC_ ignored\r\n1 ICON \"a.ico\"\r\n\r\nMANIFEST\r\n_END_RC_\r\n#endif\r\n";
    EXPECT_EQ(EmbeddedResourceScript(source), "1 ICON \"a.ico\"\r\n\r\nMANIFEST\r\n\r\n");
    EXPECT_EQ(EmbeddedResourceScript("_BEGIN_RC_\n1 ICON a.ico\nx _END_RC_ tail"), "1 ICON a.ico\r\n\r\n");  // LF text
    // With both forms present the embedded block wins, and other.rc is ignored.
    ResourceRequest r = ResourceFromSource(source + "COMPIL_RC other.rc\r\n");
    EXPECT_EQ(r.part, "XXX_TEMP.RC");
    EXPECT_EQ(r.script, "1 ICON \"a.ico\"\r\n\r\nMANIFEST\r\n\r\n");
}

TEST(EmbeddedResource, AbsentWhenMisorderedOrCommented) {
    // In turn: markers in the wrong order, no end marker, a commented begin marker, a commented
    // end marker, and no marker. One bad marker is enough to drop the block.
    const char* none[] = {
        "_END_RC_\r\nx\r\n_BEGIN_RC_\r\n",
        "_BEGIN_RC_\r\nx\r\n",
        "' _BEGIN_RC_\r\nx\r\n_END_RC_\r\n",
        "_BEGIN_RC_\r\nx\r\n'_END_RC_\r\n",
        "no markers",
    };
    for (const char* text : none)
        EXPECT_EQ(EmbeddedResourceScript(text), std::nullopt) << text;
    // a commented block leaves the resource directive to count
    ResourceRequest r = ResourceFromSource("' _BEGIN_RC_\r\nx\r\n_END_RC_\r\nCOMPIL_RC app.rc\r\n");
    // A file name from the directive ends in a blank, unlike the fixed XXX_TEMP.RC.
    EXPECT_EQ(r.part, "app.rc ");
    EXPECT_EQ(r.script, std::nullopt);
}

TEST(DirectiveValue, SkipsCommentedLinesAndCleansTheValue) {
    // The first uncommented occurrence decides. In "it's" the apostrophe sits inside a string but
    // still counts as a comment sign, so that line is passed over and b.exe is taken. A value with
    // "&" or "%" gives an empty result, with no further search, and the directive's name must
    // match in case.
    struct Case { const char* text; const char* value; } cases[] = {
        {"COMPIL_NAME \"out.exe\"\r\n", "out.exe"},
        {"#define COMPIL_NAME = \"out.exe\" ' the program\r\n", "out.exe"},
        {"x\r\n'COMPIL_NAME a.exe\r\n  COMPIL_NAME=b.exe\r\nCOMPIL_NAME c.exe", "b.exe"},
        {"Dim s = \"it's\" : COMPIL_NAME a.exe\r\nCOMPIL_NAME b.exe\r\n", "b.exe"},
        {"COMPIL_NAME\tout.exe\t\r\n", "out.exe"},
        {"COMPIL_NAME sub\\out.exe\n", "sub\\out.exe"},
        {"COMPIL_NAME a.exe & del x.exe\r\nCOMPIL_NAME b.exe", ""},  // the first one counts, and is refused
        {"COMPIL_NAME 100%.exe", ""},
        {"compil_name a.exe", ""},
        {"'COMPIL_NAME a.exe", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DirectiveValue(c.text, "COMPIL_NAME"), c.value) << c.text;
}

TEST(DirectiveValue, ResourceAndOutputNames) {
    // A name with a blank comes back quoted. The ".rc" ending is accepted in either case, while
    // ".res" yields no resource part.
    EXPECT_EQ(ResourceFromSource("COMPIL_RC my app.rc\r\n").part, "\"my app.rc\" ");
    EXPECT_EQ(ResourceFromSource("COMPIL_RC app.RC\r\n").part, "app.RC ");
    EXPECT_EQ(ResourceFromSource("COMPIL_RC app.res\r\n").part, "");
    EXPECT_EQ(ResourceFromSource("' COMPIL_RC a.rc\r\nCOMPIL_RC b.rc\r\n").part, "b.rc ");

    // The extension in the directive overrides the kind asked for: plugin.dll turns an "exe" build
    // into "dll". The extension is rewritten in lower case, so Tool.EXE becomes Tool.exe. A
    // relative path is joined to the source's folder with its ".." left in. An extension other
    // than exe or dll falls back to the default name.
    struct Case { const char* text; const char* kind; const char* kindOut; const char* path; } cases[] = {
        {"", "exe", "exe", "C:\\w\\prog.exe"},
        {"COMPIL_NAME Tool.EXE", "exe", "exe", "C:\\w\\Tool.exe"},
        {"COMPIL_NAME plugin.dll", "exe", "dll", "C:\\w\\plugin.dll"},
        {"COMPIL_NAME lib.Dll", "dll", "dll", "C:\\w\\lib.dll"},
        {"COMPIL_NAME ..\\bin\\app.exe", "dll", "exe", "C:\\w\\..\\bin\\app.exe"},
        {"COMPIL_NAME notes.txt", "dll", "dll", "C:\\w\\prog.dll"},
        {"' COMPIL_NAME x.exe", "exe", "exe", "C:\\w\\prog.exe"},
    };
    for (const Case& c : cases) {
        BuildTarget t = TargetFromSource(c.text, "C:\\w\\prog.bas", c.kind);
        EXPECT_EQ(t.kind, c.kindOut) << c.text;
        EXPECT_EQ(t.outputPath, c.path) << c.text;
    }
}

TEST(Directives, TraceLibraryAndEntryPointAlias) {
    // Case does not matter in "#define", and a value after the name is allowed.
    struct Case { const char* text; bool trace; } traces[] = {
        {"#define _MURLO\r\nDim x", true},          // on the first line
        {"Dim x\r\n  #DEFINE _MURLO 1\r\n", true},
        {"Dim x\r\n' #define _MURLO\r\n", false},
        {"Dim x _MURLO\r\n#define _MURLO\r\n", false},  // only the first occurrence is looked at
        {"#define X\r\n", false},
    };
    for (const Case& c : traces)
        EXPECT_EQ(WantsTraceLibrary(c.text), c.trace) << c.text;

    // An Alias in an earlier declaration does not count for DllMain, as the case with "Sub f"
    // shows.
    struct Alias { const char* text; bool alias; } aliases[] = {
        {"Function DllMain Alias \"DllMain\" (a As Long) As Long\r\n", true},
        {"Function DllMain(a As Long) As Long\r\n", false},
        {"Function DllMain Alias \"DllMain\" ()\r\n' see DllMain\r\n", false},  // the last one is a comment
        {"Sub f alias \"f\"\r\nFunction DllMain()\r\n", false},
        {"no entry point", false},
    };
    for (const Alias& c : aliases)
        EXPECT_EQ(EntryPointHasAlias(c.text), c.alias) << c.text;
}
