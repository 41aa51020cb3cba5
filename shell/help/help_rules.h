// Context help as portable rules: the word at the caret, and the help steps F1 and the SDK help
// command take for the settings of the moment. The glue carries the steps out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A keyword list holds " word " for each word, lower case.
bool InKeywordList(std::string_view list, std::string_view word);

// The word to look up, from the editor's range around the word: charBefore and charAfter say
// whether the range holds a character on that side. "$" after the word stays; "%" or "#" before
// it stays unless the rest is in compilerList. "" when nothing is left.
std::string HelpWord(std::string_view range, bool charBefore, bool charAfter, std::string_view compilerList);

struct HelpStep {
    enum Kind {
        MissingHelpFile,     // message 295/296
        HtmlHelpLookup,      // HTML Help: the file's topic, then the keyword
        WinHelpKey,          // WinHelp at the keyword
        ShellOpen,           // the shell opens the file
        WinHelpContents,     // WinHelp's contents
        SdkHelp,             // the SDK help at the keyword ("" = none)
        DocumentExplorer,    // Help 2 through Document Explorer: collection and keyword
    };
    Kind kind;
    std::string file;        // or the collection
    std::string keyword;
    bool operator==(const HelpStep& o) const { return kind == o.kind && file == o.file && keyword == o.keyword; }
};

struct HelpSettings {
    int selectedCompiler = 1;
    std::string qorWinHelpPath;
    std::string qorCCHelpPath;
    std::string sdkHelpPath;
    int useMsdnHelp = 0;
    std::string compilerList;  // the basic list, or the combined one without the API list
    std::string apiList;
    bool apiLoaded = false;
};

// F1: word is "" when the caret is on no word (hasWord false), else HelpWord's result.
std::vector<HelpStep> PlanContextHelp(bool hasWord, const std::string& word, const HelpSettings& settings);
// The SDK help at keyword (3913: ""): a file, or Document Explorer with the collection.
HelpStep PlanSdkHelp(const std::string& sdkHelpPath, const std::string& keyword);
// "ms-help://" and the address's first name, or "" when the path holds no such address.
std::string HelpCollection(std::string_view sdkHelpPath);
