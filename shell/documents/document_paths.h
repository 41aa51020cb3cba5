// Path texts of documents: names, extensions, untitled names, the Save target, the Open dialog's
// multiple selection and the include file search.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Parts of a path
std::wstring FileNameOf(std::wstring_view path);
std::wstring FolderWithSeparatorOf(std::wstring_view path);
std::wstring ExtensionOf(std::wstring_view path);
std::wstring WithoutExtension(std::wstring_view path);
bool HoldsPathSeparator(std::wstring_view name);
std::wstring UpperAscii(std::wstring_view text);
std::wstring LowerAscii(std::wstring_view text);
std::wstring TrimBlanks(std::wstring_view text);

// The question before a modified document closes: the two texts around its file name
std::wstring ClosePromptText(std::wstring_view before, std::wstring_view path,
                             std::wstring_view after);

// Where Save writes a document, from its title
struct SaveTarget {
    std::wstring folder;  // ends with a separator
    std::wstring name;
    bool saveAs = false;
};
SaveTarget PlanSaveTarget(std::wstring_view title, std::wstring_view currentFolder, bool saveAs);

// The Open dialog's answer: one path, or a folder followed by names, separated by NULs
struct DialogSelection {
    std::vector<std::wstring> paths;
    bool single = false;
};
DialogSelection SplitDialogSelection(std::wstring_view returned);

// Include files
enum class IncludeListSetting { None, ZELIncPath1, ZELIncPath2, QorIncPath1, QorIncPath2 };
IncludeListSetting IncludeListFor(int selectedHeaders);
std::vector<std::wstring> IncludeCandidates(std::wstring_view list, std::wstring_view name);
