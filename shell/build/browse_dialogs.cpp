// The file pickers are the Open dialog (tests answer it through the file-dialog responder); the
// folder picker is the shell's folder browser, whose callback refuses folders that cannot serve
// as a path setting.
#include "shell/build/browse_dialogs.h"

#include "app/language.h"
#include "app/program_folder.h"
#include "framework/shell_dialogs.h"
#include "framework/text_convert.h"
#include "shell/build/browse_rules.h"

#include <commdlg.h>
#include <shlobj.h>

namespace {

constexpr DWORD kPickFileFlags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
constexpr UINT kFolderFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN | BIF_RETURNFSANCESTORS |
                              BIF_EDITBOX | BIF_NEWDIALOGSTYLE;

std::wstring PickFile(HWND owner, const wchar_t* pattern, int filterText, const wchar_t* extension) {
    std::wstring name = pattern;
    DWORD flags = kPickFileFlags;
    if (!ChooseOpenFile(owner, L"", name, CurrentFolder(), UiTextWide(filterText) + UiTextWide(225), extension,
                        flags, 0))
        return std::wstring();
    return name;
}

std::wstring PathOfItem(LPCITEMIDLIST item) {
    wchar_t path[MAX_PATH] = {};
    return item && SHGetPathFromIDListW(item, path) ? std::wstring(path) : std::wstring();
}

// The folder browser's new style needs COM on this thread; one already there is left as it is.
class ComForThread {
public:
    ComForThread() noexcept : ok_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComForThread() {
        if (ok_)
            CoUninitialize();
    }
    ComForThread(const ComForThread&) = delete;
    ComForThread& operator=(const ComForThread&) = delete;

private:
    bool ok_;
};

}  // namespace

std::wstring BrowseForExeFile(HWND owner) { return PickFile(owner, L"*.EXE", 224, L"EXE"); }

std::wstring BrowseForHelpFile(HWND owner) { return PickFile(owner, L"*.HLP;*.CHM", 226, L"CHM"); }

// The chosen folder as byte text, without a backslash added; empty when cancelled.
std::string BrowseForFolder(HWND owner, const std::wstring& title, const std::wstring& startFolder) {
    ComForThread com;
    BROWSEINFOW info = {};
    info.hwndOwner = owner;
    info.lpszTitle = title.c_str();
    info.ulFlags = kFolderFlags;
    info.lpfn = BrowseFolderCallback;
    info.lParam = reinterpret_cast<LPARAM>(startFolder.c_str());
    LPITEMIDLIST item = SHBrowseForFolderW(&info);
    if (!item)
        return std::string();
    std::wstring path = PathOfItem(item);
    CoTaskMemFree(item);
    return WideToAnsi(path);
}

// Preselects the start folder; on every change of selection, disables OK with a beep for a
// folder that cannot be confirmed, and otherwise leaves OK as the dialog set it.
int CALLBACK BrowseFolderCallback(HWND window, UINT message, LPARAM lParam, LPARAM data) {
    if (message == BFFM_INITIALIZED) {
        SendMessageW(window, BFFM_SETSELECTIONW, TRUE, data);
    } else if (message == BFFM_SELCHANGED) {
        std::wstring path = PathOfItem(reinterpret_cast<LPCITEMIDLIST>(lParam));
        DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
        if (!FolderCanBeConfirmed(path, attributes)) {
            SendMessageW(window, BFFM_ENABLEOK, 0, 0);
            MessageBeep(0);
        }
    }
    return 0;
}
