// Which documents build, output and log names, and the generated sources' batch files.
#include "shell/build/compile_names.h"

#include <gtest/gtest.h>

// Names and paths are worked out from text alone here, without touching the disk. The first half
// covers ordinary sources, whose output and log names follow from the source path. The second half
// starts from an existing compile line for a CODEGEN_ source, reads the output name out of it and
// rewrites the line into a batch that builds a library.
TEST(CompileNames, DocumentsAndPaths) {
    EXPECT_TRUE(IsBasicSource("C:\\w\\prog.BaS"));
    EXPECT_FALSE(IsBasicSource("C:\\w\\prog.bi"));
    // The dot is needed: a bare "bas" is a name, not an extension. The prefix below is matched by
    // case, the extension is not.
    EXPECT_FALSE(IsBasicSource("bas"));

    EXPECT_TRUE(IsGeneratedSource("CODEGEN_form.bas"));
    EXPECT_FALSE(IsGeneratedSource("codegen_form.bas"));

    EXPECT_EQ(SourceFileName("C:\\w x\\my prog.bas"), "my prog.bas");
    EXPECT_EQ(SourceFolder("C:\\w x\\my prog.bas"), "C:\\w x\\");
    EXPECT_EQ(SourceFolder("Untitled1.bas"), "");
}

TEST(CompileNames, OutputAndLog) {
    // The log name has no folder, and its blanks become underscores, so "my prog 2.BAS" logs to
    // my_prog_2.log. The output keeps both folder and blanks.
    struct Case { const char* source; const char* exe; const char* dll; const char* log; } cases[] = {
        {"C:\\work\\prog.bas", "C:\\work\\prog.exe", "C:\\work\\prog.dll", "prog.log"},
        {"C:\\my work\\my prog 2.BAS", "C:\\my work\\my prog 2.exe", "C:\\my work\\my prog 2.dll", "my_prog_2.log"},
        {"Untitled1.bas", "Untitled1.exe", "Untitled1.dll", "Untitled1.log"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultOutputPath(c.source, "exe"), c.exe);
        EXPECT_EQ(DefaultOutputPath(c.source, "dll"), c.dll);
        EXPECT_EQ(CompilerLogName(c.source), c.log);
    }
}

TEST(CompileNames, GeneratedProgramOutput) {
    const char* folder = "C:\\gen\\";
    // The name is taken from the quotes after "-x", trimmed, and put behind the folder. An empty
    // name, a missing "-x" or a source without the CODEGEN_ prefix gives an empty result.
    EXPECT_EQ(GeneratedProgramOutput("\"C:\\fb\\fbc.exe\" -x \"form app.exe\" CODEGEN_form.bas > _compilelog.txt", folder),
              "C:\\gen\\form app.exe");
    EXPECT_EQ(GeneratedProgramOutput("\"fbc\" -x \"  out.exe  \" CODEGEN_a.bas", folder), "C:\\gen\\out.exe");
    EXPECT_EQ(GeneratedProgramOutput("\"fbc\" -x \"\" CODEGEN_a.bas", folder), "");
    EXPECT_EQ(GeneratedProgramOutput("\"fbc\" CODEGEN_a.bas", folder), "");
    EXPECT_EQ(GeneratedProgramOutput("\"fbc\" -x \"a.exe\" other.bas", folder), "");
}

TEST(CompileNames, GeneratedLibraryBatchAndOutput) {
    std::string first = "\"C:\\fb\\fbc.exe\" -x \"form.exe\" CODEGEN_form.bas -s gui > _compilelog.txt";
    std::string batch = GeneratedLibraryBatch(first, "C:\\gen & co\\");
    // The drive gets its own line because CD alone does not switch drives. In the compile line the
    // output becomes a .dll, the library options go in before the source, and the log gets another
    // name.
    EXPECT_EQ(batch,
              "C:\r\n"
              "CD \"C:\\gen & co\\\"\r\n"
              "\"C:\\fb\\fbc.exe\" -x \"form.dll\" -dll -export -Wl \"--kill-at --entry _DLLMAIN@12\" "
              "CODEGEN_form.bas -s gui > _compile_Dll_log.txt\r\n");
    // Cuts the compile line out of the batch, as GeneratedLibraryOutput is given that line alone.
    std::string third = batch.substr(batch.find("\"C:\\fb"));
    third = third.substr(0, third.find("\r\n"));
    EXPECT_EQ(GeneratedLibraryOutput(third, "C:\\gen & co\\"), "C:\\gen & co\\form.dll");
    // A folder without special characters stays unquoted. The 16 characters are the drive line (4)
    // and the CD line (12), line ends included.
    EXPECT_EQ(GeneratedLibraryBatch("\"fbc\" -x \"a.exe\" CODEGEN_a.bas", "C:\\gen\\").substr(0, 16), "C:\r\nCD C:\\gen\\\r\n");
    EXPECT_EQ(GeneratedLibraryBatch("x CODEGEN_a.bas", "C:\\gen\\"), "");
    EXPECT_EQ(GeneratedLibraryBatch("\"fbc\" -x \"a.exe\" a.bas", "C:\\gen\\"), "");
}
