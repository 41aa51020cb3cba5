// The rules of the tools and help commands that need no window: the find-in-files tool's default
// configuration, the untitled-document test of explore, the compiler switch, help-file kinds and
// menu captions of tool names.
#pragma once

#include <string>
#include <string_view>

// PASTE_CLIPBOARD_EXIT_CODE: Velmar's request to paste the clipboard.
constexpr unsigned long kPasteClipboardExitCode = 254;

std::string TarvikIniFileText(std::string_view programFolderWithBackslash);
int SwitchedCompiler(int selectedCompiler);

enum class HelpFileKind { None, Hlp, Chm };  // Hlp: WinHelp, Chm: HTML Help
HelpFileKind HelpFileKindOf(std::string_view file);

std::string MenuCaptionOfName(std::string_view name);
