// A real VIRN.exe in a program folder of its own, driven as a user drives it: keys go in as
// input (SendInput) to the focused window of the foreground, so they pass the editor's main loop
// with its accelerators and the MDI system keys, and message boxes are answered by posting the
// button's command to the box. Under Xvfb without a window manager the editor must be the one
// foreground window of the display: one editor per test program at a time.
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
    std::wstring className;
    HWND found;
};

inline BOOL CALLBACK FindVisibleOfClass(HWND window, LPARAM value) {
    auto* search = reinterpret_cast<WindowSearch*>(value);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || !IsWindowVisible(window) ||
        GetWindowClassName(window) != search->className)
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
                WaitForSingleObject(info_.hProcess, 5000);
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
        std::wstring exe = folder_ + L"VIRN.exe";
        std::wstring line = L"\"" + exe + L"\"";
        if (!files.empty())
            line += L" \"" + files.front() + L"\"";
        STARTUPINFOW si = {sizeof(si)};
        if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            folder_.c_str(), &si, &info_))
            return "the editor did not start";
        if (!WaitUntil([&] { return (frame_ = VisibleWindow(L"QorWindowClass:0")) != nullptr; }, 30000))
            return "no frame";
        client_ = GetDlgItem(frame_, kMdiClientId);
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
    HWND VisibleWindow(const std::wstring& className, DWORD ms = 0) const {
        HWND found = nullptr;
        WaitUntil([&] {
            WindowSearch search{info_.dwProcessId, className, nullptr};
            EnumWindows(FindVisibleOfClass, reinterpret_cast<LPARAM>(&search));
            return (found = search.found) != nullptr;
        }, ms);
        return found;
    }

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
    std::wstring folder_;
    PROCESS_INFORMATION info_ = {};
    HWND frame_ = nullptr;
    HWND client_ = nullptr;
};

}  // namespace editor_process
