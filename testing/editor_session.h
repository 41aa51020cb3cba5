// The real editor in the test process: RunEditor with its frame, bars, menus, accelerators and
// main loop, started from the test program's folder with SciLexer.dll, the keyword files and the
// language file copied beside it. A scenario runs from a timer inside the main loop and drives the
// editor with keyboard and mouse input as a user does; the editor is closed behind it.
#pragma once

#include "app/paths.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "framework/dialog_responders.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "framework/win32_helpers.h"
#include "shell/frame/ids.h"
#include "shell/startup/startup.h"
#include "testing/mouse_input.h"
#include "testing/test_files.h"

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace editor_session {

inline std::function<void(HWND)>& Scenario() {
    static std::function<void(HWND)> scenario;
    return scenario;
}

inline void CopyFromProgramFolder(const std::wstring& name) {
    const std::wstring built = VIRN_TEST_PROGRAM_DIR L"\\";
    CopyFileW((built + name).c_str(), (ProgramFolder() + L"\\" + name).c_str(), FALSE);
}

// Every open document is taken as saved, so that closing asks nothing.
inline void MarkDocumentsSaved() {
    HWND client = Application ? Application->GetMdiClientWindow() : nullptr;
    for (HWND child = client ? GetWindow(client, GW_CHILD) : nullptr; child;
         child = GetWindow(child, GW_HWNDNEXT))
        if (HWND editor = GetDlgItem(child, IDC_EDITOR))
            SciSetSavePoint(editor);
}

inline void CALLBACK RunScenario(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    HWND frame = Application ? Application->GetMainWindow() : nullptr;
    if (frame && Scenario())
        Scenario()(frame);
    if (frame && IsWindow(frame)) {
        Application->SetAskBeforeExit(0);
        MarkDocumentsSaved();
        PostMessageW(frame, WM_CLOSE, 0, 0);
    }
}

}  // namespace editor_session

class EditorSession {
public:
    // A new user's settings, except that no running editor takes the files over and closing
    // asks nothing.
    EditorSession() {
        using editor_session::CopyFromProgramFolder;
        CreateDirectoryW((ProgramFolder() + L"\\Keywords").c_str(), nullptr);
        for (const wchar_t* file : {L"SciLexer.dll", L"English.lng", L"Keywords\\VIRN_FB_KEYWORDS.TXT",
                                    L"Keywords\\VIRN_API_KEYWORDS.TXT"})
            CopyFromProgramFolder(file);
        DeleteFileW(SettingsFile().c_str());
        Set(L"AllowMultipleInstances", L"1");
        Set(L"AskBeforeExit", L"0");
        Set(L"BackupEditorFiles", L"0");
        Set(L"StartInLastFolder", L"0");
    }
    ~EditorSession() { DeleteFileW(SettingsFile().c_str()); }
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    static std::wstring SettingsFile() { return ProgramFolder() + L"\\VIRN_FB.ini"; }
    void Set(const wchar_t* key, const wchar_t* value, const wchar_t* section = L"Editor options") {
        IniWriteString(SettingsFile(), section, key, value);
    }

    // Runs the editor until it ends; the scenario runs once start-up is done and the main loop
    // turns. Returns the editor's exit code.
    int Run(std::function<void(HWND frame)> scenario) {
        editor_session::Scenario() = std::move(scenario);
        SetTimer(nullptr, 0, 10, editor_session::RunScenario);
        int code = RunEditor(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
        editor_session::Scenario() = nullptr;
        return code;
    }
};

// Dispatches as the main loop does until nothing has come for a while: input reaches the queue
// a little after it was sent.
inline void Pump(DWORD quietMs = 60) {
    HWND frame = Application ? Application->GetMainWindow() : nullptr;
    CNarvo* narvo = frame ? WindowObjectOfRoot(frame) : nullptr;
    for (DWORD quiet = 0; quiet < quietMs;) {
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            Sleep(10);
            quiet += 10;
            continue;
        }
        quiet = 0;
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (narvo && PreviewMainLoopMessage(*narvo, msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

inline void SendKey(WORD vk, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(input));
}

// The keys go down in order and come up in reverse, as a chord is played: {VK_CONTROL, 'G'}.
// Queued only: keys meant for a window that runs its own loop are queued before it opens.
inline void QueueKeys(std::initializer_list<WORD> chord) {
    for (WORD vk : chord)
        SendKey(vk, false);
    for (auto it = chord.end(); it != chord.begin();)
        SendKey(*--it, true);
}

inline void PressKeys(std::initializer_list<WORD> chord) {
    QueueKeys(chord);
    Pump();
}

inline void QueueDigits(const std::string& digits) {
    for (char c : digits)
        QueueKeys({static_cast<WORD>(c)});
}

// A left click at a point on the screen.
inline void ClickAt(POINT screen) {
    mouse_input::Click(screen);
    Pump();
}

// A folder of the test program's for the files a session opens.
inline std::wstring SessionFolder() {
    std::wstring folder = ProgramFolder() + L"\\session files";
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

inline std::wstring WriteSessionFile(const std::wstring& name, const std::string& bytes) {
    std::wstring path = SessionFolder() + L"\\" + name;
    WriteBytes(path, bytes);
    return path;
}

// Ctrl+O with the file dialog answering `chosen`: a path, or a folder and names for several.
inline void OpenWithCtrlO(const std::wstring& chosen) {
    SetFileDialogResponder([chosen](const FileDialogRequest&) { return chosen; });
    PressKeys({VK_CONTROL, 'O'});
}

inline HWND ActiveDocument() { return MdiGetActive(Application->GetMdiClientWindow()); }
