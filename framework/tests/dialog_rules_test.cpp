// Filter and buffer rules of the open and save dialogs, the prompt's length limit and the
// shell's error texts.
#include "framework/dialog_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Checks the pure text rules behind the file dialogs, the prompt and the shell errors, without
// opening a window. Filters and buffers are compared as strings with embedded NULs, which the s
// suffix keeps in the literals. The buffer tests cover what goes into a dialog, and the result
// tests cover what is read back out.
TEST(FileDialogFilter, EveryBarANulAndADoubleNulAtTheEnd) {
    EXPECT_EQ(FileDialogFilter(L"Basic|*.bas;*.bi|All|*.*|"), L"Basic\0*.bas;*.bi\0All\0*.*\0\0\0"s);
    EXPECT_EQ(FileDialogFilter(L"Basic|*.bas"), L"Basic\0*.bas\0\0"s);
    EXPECT_EQ(FileDialogFilter(L""), L"\0\0"s);
}

TEST(OpenDialogBuffer, SizesAndPadding) {
    // 0 asks for the default of 32768, and sizes below 260 are raised to 260.
    struct Case { int size; size_t length; } cases[] = {{0, 32768}, {100, 260}, {259, 260}, {1000, 1000}};
    for (const Case& c : cases) {
        std::wstring buffer = OpenDialogBuffer(L"a.bas", c.size);
        EXPECT_EQ(buffer.size(), c.length) << c.size;
        EXPECT_EQ(buffer.substr(0, 6), L"a.bas\0"s);
        EXPECT_EQ(buffer.back(), L' ');
    }
    EXPECT_EQ(OpenDialogBuffer(L"a\0rest"s, 260).substr(0, 3), L"a\0 "s);  // cut after the NUL
    // 400 characters exceed the requested 260, so the buffer grows to 401 with the NUL.
    std::wstring longName(400, L'x');
    EXPECT_EQ(OpenDialogBuffer(longName, 260), longName + L'\0');  // never shorter than the name
}

TEST(SaveDialogBuffer, Always260Or261Characters) {
    std::wstring plain = SaveDialogBuffer(L"a.bas");
    EXPECT_EQ(plain.size(), 261u);
    EXPECT_EQ(plain.substr(0, 6), L"a.bas\0"s);
    std::wstring withNul = SaveDialogBuffer(L"a\0b"s);
    // A name that brings its own NUL gives 260 characters; one without gives 261.
    EXPECT_EQ(withNul.size(), 260u);
    EXPECT_EQ(withNul.substr(0, 3), L"a\0 "s);
    std::wstring longName = SaveDialogBuffer(std::wstring(300, L'y'));
    EXPECT_EQ(longName.size(), 261u);
    EXPECT_EQ(longName.substr(0, 261), std::wstring(260, L'y') + L'\0');
}

TEST(DialogResults, ReadTheBufferBack) {
    // The double NUL ends the list, so the padding after it is dropped while the single NULs
    // between names stay.
    EXPECT_EQ(OpenDialogResult(L"C:\\dir\0a.bas\0b.bas\0\0   "s), L"C:\\dir\0a.bas\0b.bas"s);
    EXPECT_EQ(OpenDialogResult(L"C:\\a.bas\0    "s), L"C:\\a.bas");
    EXPECT_EQ(OpenDialogResult(L"no terminator"), L"");
    EXPECT_EQ(SaveDialogResult(L"C:\\a.bas\0b\0\0"s), L"C:\\a.bas");
    EXPECT_EQ(SaveDialogResult(L"none"), L"");
}

TEST(PromptTextLimit, ZeroIs260AndOutOfRangeIs2048) {
    // Both ends of the range, 1 and 2048, are accepted unchanged.
    struct Case { int in, out; } cases[] = {{0, 260}, {-5, 2048}, {5000, 2048}, {1, 1}, {2048, 2048}, {80, 80}};
    for (const Case& c : cases)
        EXPECT_EQ(PromptTextLimit(c.in), c.out) << c.in;
}

TEST(ShellErrorText, KnownCodesOnly) {
    EXPECT_STREQ(ShellErrorText(2), L"File not found.");
    EXPECT_STREQ(ShellErrorText(32), L"Dynamic-link library not found.");
    EXPECT_EQ(ShellErrorText(4), nullptr);
    EXPECT_EQ(ShellErrorText(42), nullptr);
}

}  // namespace
