// The word F1 looks up and the help steps it takes, for the settings of the moment.
#include "shell/help/help_rules.h"

#include <gtest/gtest.h>

using namespace std::literals;

namespace {

// Checks the help rules as plain functions, with no window or help system: text and settings go
// in, and the returned word or steps are compared whole. The tests share this list and the
// Settings helper, and each builds its own settings and then changes one or two fields at a time,
// so the order of the lines within a test matters. The list has to be lower case with a blank on
// both sides of a word, since InKeywordList lower-cases only the word it looks for.
const char kCompilerList[] = "| print | left$ | dim | ";

TEST(HelpWord, KeepsDollarDropsPercentAndHashUnlessListedAndTheCharactersAround) {
    struct Row {
        std::string_view range;
        bool before, after;
        const char* word;
    };
    // The sv suffix keeps the characters after the NUL in the range; a plain literal would end
    // there and the cut at the NUL would go untested. In that row " " remains, and dropping one
    // character leaves nothing to trim on the other side.
    const Row rows[] = {
        {" PRINT ", true, true, "PRINT"},
        {"PRINT ", false, true, "PRINT"},       // at the start of the text
        {" Left$(", true, true, "Left$"},
        {" Left$", true, true, "Left$"},
        {"%WM_USER)", false, true, "WM_USER"},  // the range begins at the %
        {"#dim ", false, true, "#dim"},         // the rest is a compiler keyword
        {"(x", true, false, "x"},               // the word ends the document
        {" \0junk"sv, true, true, ""},
        {"  ", true, true, ""},
    };
    // The range is printed on failure, since the rows share one EXPECT line.
    for (const Row& row : rows)
        EXPECT_EQ(HelpWord(row.range, row.before, row.after, kCompilerList), row.word) << row.range;
}

// All paths start empty and useMsdnHelp starts at 0, so a step appears only for what a test sets
// itself.
HelpSettings Settings() {
    HelpSettings s;
    s.compilerList = kCompilerList;
    s.apiList = "| messagebox | sendmessage | ";
    s.apiLoaded = true;
    return s;
}

TEST(PlanContextHelp, CompilerKeywordsGoToTheCompilersHelpFile) {
    HelpSettings s = Settings();
    s.qorWinHelpPath = "C:\\fb\\FB.CHM";
    s.qorCCHelpPath = "C:\\cc\\cc.hlp";
    EXPECT_EQ(PlanContextHelp(true, "PRINT", s), (std::vector<HelpStep>{{HelpStep::HtmlHelpLookup, s.qorWinHelpPath, "PRINT"}}));
    s.selectedCompiler = 2;
    EXPECT_EQ(PlanContextHelp(true, "Left$", s), (std::vector<HelpStep>{{HelpStep::WinHelpKey, s.qorCCHelpPath, "Left$"}}));
    s.qorCCHelpPath = "";  // the other compiler's file
    EXPECT_EQ(PlanContextHelp(true, "dim", s), (std::vector<HelpStep>{{HelpStep::HtmlHelpLookup, s.qorWinHelpPath, "dim"}}));
    s.qorWinHelpPath = "";
    EXPECT_EQ(PlanContextHelp(true, "dim", s), (std::vector<HelpStep>{{HelpStep::MissingHelpFile, "", ""}}));
    // A path that is set but has another ending gives no step at all, not the missing-file step,
    // which is kept for an empty path.
    s.qorWinHelpPath = "C:\\fb\\fb.txt";
    EXPECT_TRUE(PlanContextHelp(true, "dim", s).empty());
    EXPECT_TRUE(PlanContextHelp(true, "", s).empty());
}

TEST(PlanContextHelp, OtherWordsGoToTheSdkHelp) {
    HelpSettings s = Settings();
    s.sdkHelpPath = "D:\\sdk\\win32.chm";
    EXPECT_EQ(PlanContextHelp(true, "MessageBox", s), (std::vector<HelpStep>{{HelpStep::HtmlHelpLookup, s.sdkHelpPath, "MessageBox"}}));
    s.sdkHelpPath = "D:\\sdk\\Win32.Hlp";
    EXPECT_EQ(PlanContextHelp(true, "MessageBox", s), (std::vector<HelpStep>{{HelpStep::WinHelpKey, s.sdkHelpPath, "MessageBox"}}));
    // The address ends in neither WIN32 name, so a listed API word gets a step only once
    // useMsdnHelp is 1.
    s.sdkHelpPath = "ms-help://MS.PSDK.1033";
    EXPECT_TRUE(PlanContextHelp(true, "MessageBox", s).empty());
    s.useMsdnHelp = 1;
    EXPECT_EQ(PlanContextHelp(true, "MessageBox", s), (std::vector<HelpStep>{{HelpStep::SdkHelp, "", "MessageBox"}}));
    EXPECT_EQ(PlanContextHelp(true, "unknown", s), (std::vector<HelpStep>{{HelpStep::SdkHelp, "", "unknown"}}));
    // With an empty SDK path a listed API word ends the plan even though useMsdnHelp is still 1.
    // Once the API list counts as not loaded, the same word takes the branch for unknown words and
    // gets its SdkHelp step.
    s.sdkHelpPath = "";
    EXPECT_TRUE(PlanContextHelp(true, "MessageBox", s).empty());
    s.apiLoaded = false;  // then no word is an API keyword
    EXPECT_EQ(PlanContextHelp(true, "MessageBox", s), (std::vector<HelpStep>{{HelpStep::SdkHelp, "", "MessageBox"}}));
}

TEST(PlanContextHelp, NoWordOpensTheHelpFile) {
    HelpSettings s = Settings();
    s.qorWinHelpPath = "C:\\fb\\FB.chm";
    EXPECT_EQ(PlanContextHelp(false, "", s), (std::vector<HelpStep>{{HelpStep::ShellOpen, s.qorWinHelpPath, ""}}));
    s.qorWinHelpPath = "C:\\fb\\FB.HLP";
    EXPECT_EQ(PlanContextHelp(false, "", s), (std::vector<HelpStep>{{HelpStep::WinHelpContents, s.qorWinHelpPath, ""}}));
    s.qorWinHelpPath = "";
    EXPECT_EQ(PlanContextHelp(false, "", s), (std::vector<HelpStep>{{HelpStep::MissingHelpFile, "", ""}}));
    // Two steps come back in this order: the message about the missing file, then the SDK help
    // without a keyword.
    s.useMsdnHelp = 1;
    EXPECT_EQ(PlanContextHelp(false, "", s),
              (std::vector<HelpStep>{{HelpStep::MissingHelpFile, "", ""}, {HelpStep::SdkHelp, "", ""}}));
}

TEST(PlanSdkHelp, OpensTheFileOrGivesTheCollection) {
    EXPECT_EQ(PlanSdkHelp("D:\\WIN32.CHM", "x"), (HelpStep{HelpStep::ShellOpen, "D:\\WIN32.CHM", ""}));
    EXPECT_EQ(PlanSdkHelp("D:\\win32.hlp", ""), (HelpStep{HelpStep::WinHelpContents, "D:\\win32.hlp", ""}));
    // The keyword travels only with the DocumentExplorer step; the file steps above leave it empty
    // even when "x" is passed.
    EXPECT_EQ(PlanSdkHelp("ms-help://MS.VSCC/MS.MSDN", "x"), (HelpStep{HelpStep::DocumentExplorer, "ms-help://MS.VSCC", "x"}));
    EXPECT_EQ(PlanSdkHelp("", ""), (HelpStep{HelpStep::DocumentExplorer, "", ""}));
    // The four characters before the scheme are skipped, and the capitals of the address are kept.
    EXPECT_EQ(HelpCollection("see MS-HELP://MS.PSDK"), "MS-HELP://MS.PSDK");
    EXPECT_EQ(HelpCollection("C:\\help\\other.chm"), "");
}

}  // namespace
