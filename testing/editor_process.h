// A real VIRN.exe in a program folder of its own, driven as a user drives it: keys go in as
// input (SendInput) to the focused window of the foreground, so they pass the editor's main loop
// with its accelerators and the MDI system keys, and message boxes are answered by posting the
// button's command to the box. Under Xvfb without a window manager an editor that takes keys must
// be the one foreground window of the display: one such editor per test program at a time. Editors
// driven by posted messages alone may run side by side, each with a TEMP folder of its own.
#pragma once

#include "framework/win32_helpers.h"
#include "testing/standin_paths.h"

#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace editor_process {

constexpr int kMdiClientId = 101;
constexpr int kEditorId = 101;
constexpr UINT kSciGetModify = 2159;
constexpr WPARAM kCopyDataTag = 12;

template <typename Condition>
bool WaitUntil(Condition condition, DWORD ms) {
    for (DWORD waited = 0; !condition() && waited < ms; waited += 20)
        Sleep(20);
    return condition();
}

struct KeyEvent {
    WORD key;
    bool up;
};

// Key events as input, in the order given.
inline void SendKeys(const std::vector<KeyEvent>& events) {
    std::vector<INPUT> inputs;
    for (const KeyEvent& event : events) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = event.key;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(event.key, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = event.up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The modifiers go down in order, the key is pressed and released, the modifiers come up in
// reverse order.
inline void PressKeys(std::initializer_list<WORD> modifiers, WORD key) {
    std::vector<KeyEvent> events;
    for (WORD m : modifiers)
        events.push_back({m, false});
    if (key) {
        events.push_back({key, false});
        events.push_back({key, true});
    }
    for (auto m = std::rbegin(modifiers); m != std::rend(modifiers); ++m)
        events.push_back({*m, true});
    SendKeys(events);
}

inline void PressKey(WORD key) { PressKeys({}, key); }

struct WindowSearch {
    DWORD process;
    std::wstring className;  // "": any class
    HWND owner;              // null: any owner
    HWND found;
};

inline BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM value) {
    auto* search = reinterpret_cast<WindowSearch*>(value);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || !IsWindowVisible(window) ||
        (!search->className.empty() && GetWindowClassName(window) != search->className) ||
        (search->owner && GetWindow(window, GW_OWNER) != search->owner))
        return TRUE;
    search->found = window;
    return FALSE;
}

inline BOOL CALLBACK CollectDocument(HWND window, LPARAM value) {
    HWND parent = GetParent(window);
    if (parent && _wcsicmp(GetWindowClassName(parent).c_str(), L"MDIClient") == 0)
        reinterpret_cast<std::vector<HWND>*>(value)->push_back(window);
    return TRUE;
}

// The texts of a box's controls, one after the other. WM_GETTEXT is carried across processes; a
// hung box gives up within half a second.
inline std::wstring BoxText(HWND box) {
    std::wstring texts;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        wchar_t text[1024] = {};
        DWORD_PTR length = 0;
        SendMessageTimeoutW(c, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 500, &length);
        texts += text;
    }
    return texts;
}

// This process's environment with TEMP and TMP naming `temp`: side by side, one editor's start-up
// clean-up must not delete the scratch files (a compile batch) of another.
inline std::wstring EnvironmentWithTemp(const std::wstring& temp) {
    std::wstring block;
    wchar_t* strings = GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; *entry; entry += wcslen(entry) + 1)
        if (_wcsnicmp(entry, L"TEMP=", 5) != 0 && _wcsnicmp(entry, L"TMP=", 4) != 0)
            block.append(entry).push_back(L'\0');
    FreeEnvironmentStringsW(strings);
    for (const wchar_t* name : {L"TEMP=", L"TMP="})
        block.append(name).append(temp).push_back(L'\0');
    return block;  // c_str() adds the closing NUL
}

class EditorProcess {
public:
    explicit EditorProcess(const std::wstring& name) {
        folder_ = MakeTestFolder(name);
        const std::wstring built = VIRN_TEST_PROGRAM_DIR L"\\";
        CreateDirectoryW((folder_ + L"Keywords").c_str(), nullptr);
        for (const wchar_t* file : {L"VIRN.exe", L"TRM.dll", L"SciLexer.dll", L"English.lng",
                                    L"Keywords\\VIRN_FB_KEYWORDS.TXT", L"Keywords\\VIRN_API_KEYWORDS.TXT"})
            CopyFileW((built + file).c_str(), (folder_ + file).c_str(), FALSE);
        Setting(L"Editor options", L"AskBeforeExit", L"0");
        Setting(L"Editor options", L"ReloadFilesAtStartup", L"0");
    }
    ~EditorProcess() {
        if (info_.hProcess) {
            if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(info_.hProcess, 99);
                WaitForSingleObject(info_.hProcess, 10000);
            }
            CloseHandle(info_.hProcess);
            CloseHandle(info_.hThread);
        }
        RemoveTree(folder_);
    }
    EditorProcess(const EditorProcess&) = delete;
    EditorProcess& operator=(const EditorProcess&) = delete;

    std::wstring Path(const std::wstring& name) const { return folder_ + name; }
    void Setting(const wchar_t* section, const wchar_t* key, const wchar_t* value) {
        IniWriteString(folder_ + L"VIRN_FB.ini", section, key, value);
    }

    // Starts the editor on the files and waits for its frame with every file open and its
    // editor focused, the frame in the foreground. "" when it got there, else what went wrong.
    std::string Start(const std::vector<std::wstring>& files) {
        if (!Launch(files.empty() ? L"" : files.front()))
            return "the editor did not start";
        if (!WaitForFrame())
            return "no frame";
        if (!files.empty() && !WaitUntil([&] { return !Documents().empty(); }, 30000))
            return "the first file did not open";
        // The others as a second start of the editor hands its file over.
        for (size_t i = 1; i < files.size(); ++i)
            HandOver(files[i]);
        if (!WaitUntil([&] { return Documents().size() == files.size(); }, 30000))
            return "the files did not open";
        if (!files.empty() && !FocusEditor())
            return "the editor did not get the focus";
        return "";
    }

    // Starts the editor with the file ("": none) on its command line and returns at once. With
    // `temp` its TEMP and TMP name that folder, made here.
    bool Launch(const std::wstring& file, const std::wstring& temp = L"") {
        std::wstring exe = folder_ + L"VIRN.exe";
        std::wstring line = L"\"" + exe + L"\"";
        if (!file.empty())
            line += L" \"" + file + L"\"";
        std::wstring environment;
        if (!temp.empty()) {
            CreateDirectoryW(temp.c_str(), nullptr);
            environment = EnvironmentWithTemp(temp);
        }
        STARTUPINFOW si = {sizeof(si)};
        return CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE,
                              environment.empty() ? 0 : CREATE_UNICODE_ENVIRONMENT,
                              environment.empty() ? nullptr : environment.data(), folder_.c_str(), &si,
                              &info_) != 0;
    }

    // Waits for the frame of the launched editor; false when it did not show.
    bool WaitForFrame() {
        if (!WaitUntil([&] { return (frame_ = VisibleWindow(L"QorWindowClass:0")) != nullptr; }, 30000))
            return false;
        client_ = GetDlgItem(frame_, kMdiClientId);
        return true;
    }

    // Opens the file as a second start of the editor hands it over: its path in the ANSI code
    // page with a closing NUL, the line to go to (0) and the editor's tag.
    void HandOver(const std::wstring& file) const {
        std::string record(static_cast<size_t>(WideCharToMultiByte(CP_ACP, 0, file.c_str(), -1, nullptr,
                                                                   0, nullptr, nullptr)), '\0');
        WideCharToMultiByte(CP_ACP, 0, file.c_str(), -1, &record[0], static_cast<int>(record.size()),
                            nullptr, nullptr);
        COPYDATASTRUCT data = {};
        data.cbData = static_cast<DWORD>(record.size());
        data.lpData = &record[0];
        SendMessageW(frame_, WM_COPYDATA, kCopyDataTag, reinterpret_cast<LPARAM>(&data));
    }

    HANDLE Process() const { return info_.hProcess; }
    HWND Frame() const { return frame_; }
    HWND Client() const { return client_; }
    HWND ActiveDocument() const { return MdiGetActive(client_); }
    static HWND EditorOf(HWND document) { return GetDlgItem(document, kEditorId); }
    HWND ActiveEditor() const { return EditorOf(ActiveDocument()); }

    std::vector<HWND> Documents() const {
        std::vector<HWND> documents;
        if (client_)
            EnumChildWindows(client_, CollectDocument, reinterpret_cast<LPARAM>(&documents));
        return documents;
    }

    // The document window of the file, by its caption; null when it is not open.
    HWND Document(const std::wstring& path) const {
        for (HWND document : Documents())
            if (CompareStringOrdinal(GetWindowTextString(document).c_str(), -1, path.c_str(), -1, TRUE) == CSTR_EQUAL)
                return document;
        return nullptr;
    }

    // The window that has the keyboard focus in the editor's thread.
    HWND Focus() const {
        GUITHREADINFO info = {sizeof(info)};
        return GetGUIThreadInfo(info_.dwThreadId, &info) ? info.hwndFocus : nullptr;
    }

    // The frame in the foreground with the active document's editor focused, as after a click.
    bool FocusEditor() {
        HWND editor = ActiveEditor();
        if (!editor)
            return false;
        SetForegroundWindow(frame_);
        return WaitUntil([&] { return GetForegroundWindow() == frame_ && Focus() == editor; }, 10000);
    }

    void Activate(HWND document) {
        SendMessageW(client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(document), 0);
    }

    // The file's document in front with its editor focused; its editor, or null when the file is
    // not open or the editor did not get the focus.
    HWND BringForward(const std::wstring& path) {
        HWND document = Document(path);
        if (!document)
            return nullptr;
        Activate(document);
        return FocusEditor() ? EditorOf(document) : nullptr;
    }

    static std::string Text(HWND editor) {
        int length = static_cast<int>(SendMessageW(editor, WM_GETTEXTLENGTH, 0, 0));
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        // The copied length, not the first NUL: a NUL typed into the text shows too.
        LRESULT copied = SendMessageW(editor, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
        text.resize(static_cast<size_t>(std::max<LRESULT>(copied, 0)));
        return Utf8(text);
    }

    // The visible window of a class in the editor's process (a message box is "#32770", an open
    // menu "#32768"); null when there is none within `ms`.
    HWND VisibleWindow(const std::wstring& className, DWORD ms = 0) const { return Find(className, nullptr, ms); }

    // A visible window the frame owns, of any class; null when there is none within `ms`.
    HWND OwnedWindow(DWORD ms = 0) const { return Find(L"", frame_, ms); }

    // Answers an open message box with one of its buttons; false when the box did not go.
    static bool Answer(HWND box, int button) {
        PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
        return WaitUntil([&] { return !IsWindow(box); }, 10000);
    }

    // The exit code, or STILL_ACTIVE when the editor did not end within `ms`.
    DWORD ExitCode(DWORD ms) const {
        WaitForSingleObject(info_.hProcess, ms);
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }

private:
    HWND Find(const std::wstring& className, HWND owner, DWORD ms) const {
        HWND found = nullptr;
        WaitUntil([&] {
            WindowSearch search{info_.dwProcessId, className, owner, nullptr};
            EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
            return (found = search.found) != nullptr;
        }, ms);
        return found;
    }

    std::wstring folder_;
    PROCESS_INFORMATION info_ = {};
    HWND frame_ = nullptr;
    HWND client_ = nullptr;
};

}  // namespace editor_process
