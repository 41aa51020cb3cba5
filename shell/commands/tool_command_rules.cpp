// Byte-text rules of the tools and help commands.
#include "shell/commands/tool_command_rules.h"

#include "framework/tool_record.h"

namespace {

constexpr const char* kTarvikHead[] = {
    "[Dialog]", "Version = 4.09", "Left = 40", "Right = 1020", "Top = 50", "Bottom = 690",
    "Zoomed = 0", "CheckBoxMark = 8192", "CheckBoxBak = 0", "Radio = 1", "Whole = 0",
    "SubFolder = 0", "WordWrap = 0", "SyntaxHighlight = 1", "GridLine = 0", "BlankLine = 0",
    "Quick = 0", "ExplorerContext = 0", "ToolTip = 0", "Silent = 0", "",
};
// The file-pattern section; its key is the section name without "File", and each preset's
// pattern key is the section name with the preset's number.
constexpr std::string_view kPatternSection = "FileSpec";
constexpr std::string_view kSourcePatterns = "*.bas / *.inc / *.bi";
constexpr const char* kTarvikTail[] = {
    "[Strings]", "Item =", "",
    "[FilePath]", "Folder = ", "",
    "[Editor]", "F5 &Editeur VIRN_FB = $HHHHH$VIRN_FB.EXE %pfe% %Line%", "RunButton  = 1", "",
    "[Preset]",
};
constexpr int kPresets = 7;
constexpr std::string_view kFolderMark = "$HHHHH$";

void AddLine(std::string& text, std::string_view line) { text.append(line).append("\r\n"); }

}  // namespace

// TarvikDefaultIni with the program folder in place of the mark, and the one more line end
// that the written file gets.
std::string TarvikIniFileText(std::string_view programFolderWithBackslash) {
    std::string text;
    for (const char* line : kTarvikHead)
        AddLine(text, line);
    AddLine(text, "[" + std::string(kPatternSection) + "]");
    AddLine(text, std::string(kPatternSection.substr(4)) + " = " + std::string(kSourcePatterns));
    AddLine(text, "");
    for (const char* line : kTarvikTail) {
        std::string_view view(line);
        size_t mark = view.find(kFolderMark);
        if (mark == std::string_view::npos) {
            AddLine(text, view);
            continue;
        }
        std::string replaced(view);
        replaced.replace(mark, kFolderMark.size(), programFolderWithBackslash);
        AddLine(text, replaced);
    }
    for (int k = 1; k <= kPresets; ++k) {
        std::string n = std::to_string(k);
        AddLine(text, "PresetLast = 0");
        AddLine(text, std::string(kPatternSection) + n + " = ");
        AddLine(text, "Folder" + n + " = ");
        AddLine(text, "Search" + n + " = 0");
        AddLine(text, "Subdir" + n + " = 0");
    }
    return text + "\r\n";
}

int SwitchedCompiler(int selectedCompiler) { return selectedCompiler == 2 ? 1 : 2; }

HelpFileKind HelpFileKindOf(std::string_view file) {
    if (EndsWithUpperCased(file, ".HLP"))
        return HelpFileKind::Hlp;
    if (EndsWithUpperCased(file, ".CHM"))
        return HelpFileKind::Chm;
    return HelpFileKind::None;
}

// A menu shows "&&" as "&": the name shows as itself.
std::string MenuCaptionOfName(std::string_view name) {
    std::string caption;
    for (char c : name) {
        caption += c;
        if (c == '&')
            caption += '&';
    }
    return caption;
}
