// The help file's kind is read from its ending in any case; the compiler's help falls back to
// the other compiler's file when its own is not set.
#include "shell/help/help_rules.h"

#include "framework/ascii_text.h"

#include "framework/tool_record.h"

#include <algorithm>
#include <cctype>

namespace {

// Turns the caret word and the help settings into a list of help steps; it calls no help system
// itself. HelpWord cuts the editor's range down to a word, and PlanContextHelp tries that word in
// the compiler's list before the API list. A SdkHelp step names no file, because PlanSdkHelp picks
// the target from the SDK path. An empty step list means there is nothing to do. The functions
// share no state, so equal arguments give equal steps.
std::string CompilerHelpFile(const HelpSettings& s) {
    const std::string& own = s.selectedCompiler == 1 ? s.qorWinHelpPath : s.qorCCHelpPath;
    const std::string& other = s.selectedCompiler == 1 ? s.qorCCHelpPath : s.qorWinHelpPath;
    return own.empty() ? other : own;
}

// A keyword in the help file ending with chm or hlp; nothing for any other file.
void AddLookup(std::vector<HelpStep>& steps, const std::string& file, const std::string& chm,
               const std::string& hlp, const std::string& word) {
    if (EndsWithUpperCased(file, chm))
        steps.push_back({HelpStep::HtmlHelpLookup, file, word});
    else if (EndsWithUpperCased(file, hlp))
        steps.push_back({HelpStep::WinHelpKey, file, word});
}

std::vector<HelpStep> NoWordSteps(const HelpSettings& s) {
    std::vector<HelpStep> steps;
    std::string help = CompilerHelpFile(s);
    // The missing-file step does not end the plan: an empty path has neither ending, so with
    // useMsdnHelp 1 a SdkHelp step follows it.
    if (help.empty())
        steps.push_back({HelpStep::MissingHelpFile, "", ""});
    if (EndsWithUpperCased(help, "CHM"))
        steps.push_back({HelpStep::ShellOpen, help, ""});
    else if (EndsWithUpperCased(help, "HLP"))
        steps.push_back({HelpStep::WinHelpContents, help, ""});
    else if (s.useMsdnHelp == 1)
        steps.push_back({HelpStep::SdkHelp, "", ""});
    return steps;
}

}  // namespace

// The blanks on both sides make this a whole-word match: in "| print | dim | " the word "PRINT" is
// found and "prin" is not.
bool InKeywordList(std::string_view list, std::string_view word) {
    return list.find(" " + LowerAscii(word) + " ") != std::string_view::npos;
}

std::string HelpWord(std::string_view range, bool charBefore, bool charAfter, std::string_view compilerList) {
    std::string t(range.substr(0, range.find('\0')));
    // The trailing character goes first, so that the list check below sees the bare word: "#dim "
    // becomes "#dim", and as "dim" is listed the "#" stays.
    if (charAfter && !t.empty() && t.back() != '$')
        t.pop_back();
    if (charBefore && !t.empty() && t.front() != '%' && t.front() != '#')
        t.erase(0, 1);
    if (!t.empty() && (t.front() == '%' || t.front() == '#') && !InKeywordList(compilerList, t.substr(1)))
        t.erase(0, 1);
    return TrimSpaces(t);
}

std::vector<HelpStep> PlanContextHelp(bool hasWord, const std::string& word, const HelpSettings& s) {
    if (!hasWord)
        return NoWordSteps(s);
    std::vector<HelpStep> steps;
    if (word.empty())
        return steps;
    if (InKeywordList(s.compilerList, word)) {
        std::string help = CompilerHelpFile(s);
        if (help.empty())
            steps.push_back({HelpStep::MissingHelpFile, "", ""});
        AddLookup(steps, help, ".CHM", ".HLP", word);
        return steps;
    }
    if (s.apiLoaded && InKeywordList(s.apiList, word)) {
        if (s.sdkHelpPath.empty())
            return steps;
        AddLookup(steps, s.sdkHelpPath, "WIN32.CHM", "WIN32.HLP", word);
        // No step yet means the SDK path is set but ends in neither WIN32 name, as an ms-help
        // address does.
        if (steps.empty() && s.useMsdnHelp == 1)
            steps.push_back({HelpStep::SdkHelp, "", word});
        return steps;
    }
    if (s.useMsdnHelp == 1)
        steps.push_back({HelpStep::SdkHelp, "", word});
    return steps;
}

HelpStep PlanSdkHelp(const std::string& sdkHelpPath, const std::string& keyword) {
    if (!sdkHelpPath.empty() && EndsWithUpperCased(sdkHelpPath, "WIN32.CHM"))
        return {HelpStep::ShellOpen, sdkHelpPath, ""};
    if (EndsWithUpperCased(sdkHelpPath, "WIN32.HLP"))
        return {HelpStep::WinHelpContents, sdkHelpPath, ""};
    return {HelpStep::DocumentExplorer, HelpCollection(sdkHelpPath), keyword};
}

std::string HelpCollection(std::string_view sdkHelpPath) {
    constexpr std::string_view kScheme = "ms-help://";
    size_t at = LowerAscii(sdkHelpPath).find(kScheme);
    if (at == std::string::npos)
        return "";
    std::string_view address = sdkHelpPath.substr(at);
    size_t slash = address.find('/', kScheme.size());
    return std::string(address.substr(0, slash));
}
