// Shell dialogs. The open and save dialogs take their filter as "description|patterns|..." and
// give back the chosen name(s); a responder stands in for the user in tests.
#include "framework/shell_dialogs.h"

#include "framework/dialog_responders.h"
#include "framework/dialog_rules.h"
#include "framework/win32_helpers.h"

#include <commdlg.h>
#include <shellapi.h>

#include <memory>
#include <vector>

namespace {

// The structure sizes the dialogs know: the Windows 2000 form, or the older one without the
// trailing reserved fields.
constexpr DWORD kFileDialogSizeNew = 88;
// Both sizes are those of 4-byte pointers: 76 bytes up to lpTemplateName, and pvReserved,
// dwReserved and FlagsEx add 4 each to reach 88.
constexpr DWORD kFileDialogSizeOld = 76;
constexpr DWORD kShellExecuteInfoSize = 60;
constexpr int kRunDialogOrdinal = 61;
constexpr int kNoSystemInformationPath = 53;
// Counted in bytes, so 1024 UTF-16 units. A longer stored value makes the query fail, which is
// treated like a missing path.
constexpr DWORD kRegistryValueBytes = 2048;

// Closes the key on whichever return path is taken. Copying is deleted because two owners would
// close the same handle twice.
struct RegistryKey {
    HKEY key = nullptr;
    RegistryKey() = default;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey() {
        if (key)
            RegCloseKey(key);
    }
};

std::wstring CurrentFolder() {
    wchar_t folder[MAX_PATH + 1] = {};
    // The array has one element more than the length passed, so the last one stays NUL and the
    // conversion to a string finds an end.
    GetCurrentDirectoryW(MAX_PATH, folder);
    return folder;
}

// Keeps the strings alive that ofn points into. Once FillFileDialog has run, the object must not
// be moved, and its strings must not change until the dialog has returned.
struct FileDialog {
    std::wstring filter, folder, title, extension, buffer;
    OPENFILENAMEW ofn = {};
};

void FillFileDialog(FileDialog& d, HWND owner, DWORD flags) {
    d.ofn.lStructSize = WindowsVersion() >= 5 ? kFileDialogSizeNew : kFileDialogSizeOld;
    d.ofn.hwndOwner = owner;
    d.ofn.lpstrFilter = d.filter.c_str();
    // Filter pairs count from 1, so the first description is preselected.
    d.ofn.nFilterIndex = 1;
    d.ofn.lpstrFile = d.buffer.data();
    // In characters, terminator included: the whole buffer may be overwritten by the dialog.
    d.ofn.nMaxFile = static_cast<DWORD>(d.buffer.size());
    d.ofn.lpstrInitialDir = d.folder.c_str();
    // A null title gives the dialog's standard caption, while an empty string would show a blank
    // one. A null default extension likewise means that none is appended to a typed name.
    d.ofn.lpstrTitle = d.title.empty() ? nullptr : d.title.c_str();
    d.ofn.Flags = flags;
    d.ofn.lpstrDefExt = d.extension.empty() ? nullptr : d.extension.c_str();
}

FileDialogRequest MakeRequest(bool save, HWND owner, const std::wstring& title,
                              const std::wstring& fileName, const std::wstring& folder,
                              const std::wstring& filter, const std::wstring& extension,
                              DWORD flags) {
    FileDialogRequest r;
    r.save = save;
    r.owner = owner;
    r.title = title;
    r.fileName = fileName;
    r.initialFolder = folder;
    r.filter = filter;
    r.defaultExtension = extension;
    r.flags = flags;
    return r;
}

// With a responder installed: its answer is the choice, "" a Cancel that leaves the name as it
// was given (cut at its first NUL).
BOOL AnswerFileDialog(const FileDialogRequest& request, std::wstring& fileName) {
    std::wstring answer = CurrentFileDialogResponder()(request);
    if (answer.empty()) {
        fileName = SaveDialogResult(CutAtNul(fileName));
        return FALSE;
    }
    fileName = answer;
    return TRUE;
}

void ReportError(HWND owner, const std::wstring& text) {
    AskMessageBox(owner, text, MB_ICONERROR, L"Error");
}

// The registry value with a terminator of our own: a stored value need not end with one.
std::wstring SystemInformationPath() {
    RegistryKey key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Shared Tools\\MSInfo", 0, KEY_READ,
                      &key.key) != ERROR_SUCCESS)
        return std::wstring();
    // 2048 / 2 + 1 = 1025 zeroed characters, of which the query may fill 1024.
    std::vector<wchar_t> value(kRegistryValueBytes / sizeof(wchar_t) + 1, L'\0');
    DWORD size = kRegistryValueBytes;
    if (RegQueryValueExW(key.key, L"Path", nullptr, nullptr, reinterpret_cast<BYTE*>(value.data()),
                         &size) != ERROR_SUCCESS)
        return std::wstring();
    // Built from the pointer, so the text stops at the first NUL instead of taking in the zero
    // padding.
    return std::wstring(value.data());
}

}  // namespace

BOOL ChooseOpenFile(HWND owner, const std::wstring& title, std::wstring& fileName,
                    const std::wstring& initialFolder, const std::wstring& filter,
                    const std::wstring& defaultExtension, DWORD& flags, int bufferSize) {
    // Resolved before the responder is asked, so it sees the same folder the real dialog would
    // start in.
    std::wstring folder = initialFolder.empty() ? CurrentFolder() : initialFolder;
    // On this path flags stays as the caller passed it; the real dialog below changes it.
    if (CurrentFileDialogResponder())
        return AnswerFileDialog(MakeRequest(false, owner, title, fileName, folder, filter,
                                            defaultExtension, flags), fileName);
    // The initializers follow the member order filter, folder, title, extension, buffer.
    // FillFileDialog comes afterwards because it takes pointers into these finished strings.
    FileDialog d{FileDialogFilter(filter), folder, title, defaultExtension,
                 OpenDialogBuffer(fileName, bufferSize)};
    FillFileDialog(d, owner, flags);
    BOOL result = GetOpenFileNameW(&d.ofn);
    // Read back after a Cancel too, so fileName passes through the buffer's rules whatever the
    // result. With multiple selection the text can hold a folder and several names separated by
    // NULs.
    fileName = OpenDialogResult(d.buffer);
    // The dialog reports through the same field, for example OFN_READONLY for its check box, so
    // the caller gets the user's state back.
    flags = d.ofn.Flags;
    return result;
}

BOOL ChooseSaveFile(HWND owner, const std::wstring& title, std::wstring& fileName,
                    const std::wstring& initialFolder, const std::wstring& filter,
                    const std::wstring& defaultExtension, DWORD& flags) {
    std::wstring folder = initialFolder.empty() ? CurrentFolder() : initialFolder;
    if (CurrentFileDialogResponder())
        return AnswerFileDialog(MakeRequest(true, owner, title, fileName, folder, filter,
                                            defaultExtension, flags), fileName);
    FileDialog d{FileDialogFilter(filter), folder, title, defaultExtension,
                 SaveDialogBuffer(fileName)};
    FillFileDialog(d, owner, flags);
    BOOL result = GetSaveFileNameW(&d.ofn);
    // Unlike the open dialog, this takes one name, ending at the first NUL.
    fileName = SaveDialogResult(d.buffer);
    flags = d.ofn.Flags;
    return result;
}

// The Run dialog is exported by ordinal only; without it nothing is shown.
void ShowRunDialog(HWND owner, HICON icon, const std::wstring& folder, const std::wstring& title,
                   const std::wstring& prompt, UINT flags) {
    using RunFileDialog = void(WINAPI*)(HWND, HICON, LPCWSTR, LPCWSTR, LPCWSTR, UINT);
    HMODULE shell = LoadLibraryW(L"SHELL32.DLL");
    if (!shell)
        return;
    // MAKEINTRESOURCEA passes the ordinal in the place of a name; GetProcAddress returns null if
    // the library has no such export.
    auto run = reinterpret_cast<RunFileDialog>(
        reinterpret_cast<void*>(GetProcAddress(shell, MAKEINTRESOURCEA(kRunDialogOrdinal))));
    if (run)
        run(owner, icon, folder.empty() ? nullptr : folder.c_str(),
            title.empty() ? nullptr : title.c_str(), prompt.empty() ? nullptr : prompt.c_str(), flags);
    // Balances LoadLibraryW, and comes after the call because the function's code lives in that
    // library.
    FreeLibrary(shell);
}

// 0 when the program started; 53 when the registry names none; else the start's error number.
int LaunchSystemInformation(HWND owner, bool report) {
    std::wstring path = SystemInformationPath();
    if (path.empty()) {
        if (report)
            ReportError(owner, L"Can't find MSInfo32.exe");
        return kNoSystemInformationPath;
    }
    // Quotes keep a path with spaces as one argument: C:\a b\x.exe would otherwise be split after
    // C:\a. The string is not const because CreateProcessW may write into the command line.
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    // Without this flag wShowWindow would be ignored.
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        NORMAL_PRIORITY_CLASS, nullptr, nullptr, &si, &pi)) {
        // Fetched before anything else runs, since showing the error box could replace the
        // thread's last error.
        int error = static_cast<int>(GetLastError());
        if (report)
            ReportError(owner, L"Error " + std::to_wstring(error));
        return error;
    }
    // Closing both handles does not end the program; it just drops this process's references.
    // Nothing waits for it to finish.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 0;
}

// The shell's result code (hInstApp); 32 or less is a failure, reported for the known codes.
INT_PTR ShowFileProperties(HWND owner, const std::wstring& file, bool report) {
    SHELLEXECUTEINFOW info = {};
    info.cbSize = kShellExecuteInfoSize;
    // The first flag lets the shell find "Properties" among the item's shortcut menu verbs; the
    // second silences the shell's own error box, leaving the report to this function.
    info.fMask = SEE_MASK_INVOKEIDLIST | SEE_MASK_FLAG_NO_UI;
    info.hwnd = owner;
    info.lpVerb = L"Properties";
    info.lpFile = file.c_str();
    info.lpParameters = L"";
    info.lpDirectory = L"";
    info.nShow = SW_HIDE;
    // The BOOL result is not needed, as hInstApp carries the outcome: above 32 for success,
    // otherwise an error code.
    ShellExecuteExW(&info);
    INT_PTR code = reinterpret_cast<INT_PTR>(info.hInstApp);
    // A failure code without a known text shows no box, yet is still returned to the caller.
    if (report && code <= 32)
        if (const wchar_t* text = ShellErrorText(code))
            ReportError(nullptr, text);
    return code;
}
