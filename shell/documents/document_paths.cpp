// Path rules of opening and saving: plain text operations, no file system access.
#include "shell/documents/document_paths.h"

#include "app/paths.h"

namespace {

constexpr std::wstring_view kSeparators = L"\\/:";

size_t NameStart(std::wstring_view path) {
    size_t cut = path.find_last_of(kSeparators);
    return cut == std::wstring_view::npos ? 0 : cut + 1;
}

wchar_t UpperAsciiChar(wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; }
wchar_t LowerAsciiChar(wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; }

}  // namespace

std::wstring FileNameOf(std::wstring_view path) { return std::wstring(path.substr(NameStart(path))); }

// Everything up to and including the last "\", "/" or ":"; empty for a bare name.
std::wstring FolderWithSeparatorOf(std::wstring_view path) {
    return std::wstring(path.substr(0, NameStart(path)));
}

// From the last dot of the file name, dot included; "" when the name has none (a dot in a
// folder name does not count).
std::wstring ExtensionOf(std::wstring_view path) {
    std::wstring_view name = path.substr(NameStart(path));
    size_t dot = name.rfind(L'.');
    return dot == std::wstring_view::npos ? std::wstring() : std::wstring(name.substr(dot));
}

std::wstring WithoutExtension(std::wstring_view path) {
    return std::wstring(path.substr(0, path.size() - ExtensionOf(path).size()));
}

bool HoldsPathSeparator(std::wstring_view name) {
    return name.find_first_of(kSeparators) != std::wstring_view::npos;
}

std::wstring UpperAscii(std::wstring_view text) {
    std::wstring out(text);
    for (wchar_t& c : out)
        c = UpperAsciiChar(c);
    return out;
}

std::wstring LowerAscii(std::wstring_view text) {
    std::wstring out(text);
    for (wchar_t& c : out)
        c = LowerAsciiChar(c);
    return out;
}

std::wstring TrimBlanks(std::wstring_view text) {
    size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring_view::npos)
        return {};
    size_t last = text.find_last_not_of(L' ');
    return std::wstring(text.substr(first, last - first + 1));
}

std::wstring ClosePromptText(std::wstring_view before, std::wstring_view path,
                             std::wstring_view after) {
    return std::wstring(before) + L"\r\n\r\n" + FileNameOf(path) + L"\r\n\r\n" +
           std::wstring(after);
}

// A title without any folder part has never been saved: it goes to the current folder through
// the Save As dialog, and an untitled name without a dot is offered with ".BAS".
SaveTarget PlanSaveTarget(std::wstring_view title, std::wstring_view currentFolder, bool saveAs) {
    SaveTarget target;
    target.saveAs = saveAs;
    if (!HoldsPathSeparator(title)) {
        target.folder = std::wstring(currentFolder);
        if (target.folder.empty() || (target.folder.back() != L'\\' && target.folder.back() != L'/'))
            target.folder += L'\\';
        target.name = std::wstring(title);
        if (IsUntitledDocument(title) && title.find(L'.') == std::wstring_view::npos)
            target.name += L".BAS";
        target.saveAs = true;
        return target;
    }
    target.folder = FolderWithSeparatorOf(title);
    target.name = FileNameOf(title);
    return target;
}

// Trailing NULs go first; one field is a path as it stands, several are a folder and its names.
DialogSelection SplitDialogSelection(std::wstring_view returned) {
    DialogSelection selection;
    while (!returned.empty() && returned.back() == L'\0')
        returned.remove_suffix(1);
    std::vector<std::wstring> fields;
    size_t start = 0;
    while (true) {
        size_t end = returned.find(L'\0', start);
        fields.emplace_back(returned.substr(start, end == std::wstring_view::npos ? end : end - start));
        if (end == std::wstring_view::npos)
            break;
        start = end + 1;
    }
    if (fields.size() == 1) {
        if (!fields[0].empty())
            selection.paths.push_back(fields[0]);
        selection.single = true;
        return selection;
    }
    std::wstring folder = fields[0];
    if (folder.empty() || folder.back() != L'\\')
        folder += L'\\';
    for (size_t i = 1; i < fields.size(); ++i)
        if (!fields[i].empty())
            selection.paths.push_back(folder + fields[i]);
    return selection;
}

// Compile modes 0 and 1 share the first list; a mode outside 0..4 has none.
IncludeListSetting IncludeListFor(int selectedHeaders) {
    switch (selectedHeaders) {
    case 0:
    case 1: return IncludeListSetting::ZELIncPath1;
    case 2: return IncludeListSetting::ZELIncPath2;
    case 3: return IncludeListSetting::QorIncPath1;
    case 4: return IncludeListSetting::QorIncPath2;
    default: return IncludeListSetting::None;
    }
}

// Every ";"-separated field of the list, in order, joined to the name; an empty list is one
// empty field, so the name is tried at the root of the current drive.
std::vector<std::wstring> IncludeCandidates(std::wstring_view list, std::wstring_view name) {
    std::vector<std::wstring> candidates;
    size_t start = 0;
    while (true) {
        size_t end = list.find(L';', start);
        std::wstring_view field = list.substr(start, end == std::wstring_view::npos ? end : end - start);
        candidates.push_back(std::wstring(field) + L"\\" + std::wstring(name));
        if (end == std::wstring_view::npos)
            break;
        start = end + 1;
    }
    return candidates;
}
