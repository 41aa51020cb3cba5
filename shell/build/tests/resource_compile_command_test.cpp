// The resource compiler's command line and the message shown after it.
#include "shell/build/resource_compile_command.h"

#include <gtest/gtest.h>

// The resource compiler's command line and final message are checked as plain text, without
// starting it. The script's extension is put into lower case, the command is built from the
// settings or refused with a status, and the output is reduced to what the user sees.
TEST(ResourceCompile, FileNameGetsALowerCaseExtension) {
    EXPECT_EQ(ResourceFileForCompiler("C:\\W\\APP.RC"), "C:\\W\\APP.rc");
    EXPECT_EQ(ResourceFileForCompiler("C:\\w\\app.Rc"), "C:\\w\\app.rc");
    EXPECT_EQ(ResourceFileForCompiler("C:\\w\\app.rc2"), "C:\\w\\app.rc2");
}

TEST(ResourceCompile, CommandByCompileMode) {
    // Modes 1 and 4 pass the include setting as one quoted argument. Mode 5 does without it, while
    // mode 1 stops with NoInclude when it is empty. A refused command has an empty line.
    struct Case { const char* rc; int mode; const char* include; ResourceCommandStatus status; const char* line; } cases[] = {
        {"C:\\Program Files\\rc.exe", 1, "C:\\inc;D:\\inc", ResourceCommandStatus::Ready,
         "\"C:\\Program Files\\rc.exe\" /R /I \"C:\\inc;D:\\inc\" \"C:\\w\\a b.rc\""},
        {"rc.exe", 4, "C:\\inc", ResourceCommandStatus::Ready, "\"rc.exe\" /R /I \"C:\\inc\" \"C:\\w\\a b.rc\""},
        {"rc.exe", 5, "", ResourceCommandStatus::Ready, "\"rc.exe\" /R \"C:\\w\\a b.rc\""},
        {"rc.exe", 1, "", ResourceCommandStatus::NoInclude, ""},
        {"", 1, "C:\\inc", ResourceCommandStatus::NoCompiler, ""},
    };
    for (const Case& c : cases) {
        ResourceCommand command = BuildResourceCommand(c.rc, c.mode, c.include, "C:\\w\\a b.rc");
        EXPECT_EQ(command.status, c.status) << c.rc << c.mode;
        EXPECT_EQ(command.line, c.line) << c.rc << c.mode;
    }
}

TEST(ResourceCompile, MessageAfterTheRun) {
    // The length 17 keeps the closing null byte in the string, and trimming has to remove it
    // together with the blanks and line ends.
    EXPECT_EQ(ResourceCompileMessage(std::string("\r\n  warning: x\r\n\0", 17)), "warning: x");
    EXPECT_EQ(ResourceCompileMessage(""), "Fichier de Ressources compil\xE9 !");
    // Output of nothing but white space counts as silence.
    EXPECT_EQ(ResourceCompileMessage(" \r\n"), kResourceCompiledMessage);
}
