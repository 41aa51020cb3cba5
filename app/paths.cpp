// Folder of a file path, without a trailing backslash except at a drive root.
#include "app/paths.h"

namespace {

// Window titles arrive as UTF-16 and as ANSI bytes; one body serves both, so the rule cannot drift.
template <class Char>
bool UntitledTitle(std::basic_string_view<Char> title) {
    constexpr std::string_view kWord = "UNTITLED";
    if (title.size() < kWord.size())
        return false;
    for (Char c : title)
        if (c == Char(':') || c == Char('\\') || c == Char('/'))
            return false;
    for (size_t i = 0; i < kWord.size(); ++i) {
        Char c = title[i];
        if (c >= Char('a') && c <= Char('z'))
            c = static_cast<Char>(c - Char('a') + Char('A'));
        if (c != Char(kWord[i]))
            return false;
    }
    return true;
}

}  // namespace

std::wstring FolderOfFile(std::wstring_view filePath) {
    size_t cut = filePath.find_last_of(L"\\/");
    if (cut == std::wstring_view::npos)
        return {};
    std::wstring folder(filePath.substr(0, cut));
    if (folder.size() == 2 && folder[1] == L':')
        folder += L'\\';  // "C:" alone would mean the drive's current folder
    return folder;
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
    std::wstring path(folder);
    if (!path.empty() && path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    path += name;
    return path;
}

// A title without ":", "\" and "/" that begins with "Untitled" in any letter case is a document
// that has never been saved. A saved file whose name begins so (C:\work\UntitledNotes.bas) is not.
bool IsUntitledDocument(std::wstring_view title) { return UntitledTitle(title); }
bool IsUntitledDocument(std::string_view title) { return UntitledTitle(title); }

// "?" and "*" are no characters of a file name, but the system's file search matches some other
// file with them.
bool HoldsWildcard(std::string_view name) { return name.find_first_of("?*") != std::string_view::npos; }
