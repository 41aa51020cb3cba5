// A frame for the option dialog tests: the bar-test frame with a real status bar, a View menu
// whose check marks the dialogs refresh, the frame's procedures handed to the dialogs, and a way
// to act inside a modal dialog's own message loop.
#pragma once

#include "framework/control_wrappers.h"
#include "framework/file_io.h"
#include "framework/help_calls.h"
#include "shell/startup/option_frame_calls.h"
#include "testing/frame_fixture.h"
#include "testing/view_menu.h"

#include <commctrl.h>
#include <htmlhelp.h>

#include <functional>
#include <string>
#include <vector>

// Acting inside a dialog: a thread timer finds the window by caption once it shows.
struct DialogVisit {
    std::wstring caption;
    std::function<void(HWND)> act;
    bool visited = false;
};
inline DialogVisit* currentVisit = nullptr;

inline void CALLBACK VisitDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = currentVisit ? FindWindowW(nullptr, currentVisit->caption.c_str()) : nullptr;
    if (!dialog || !IsWindowVisible(dialog))
        return;
    KillTimer(nullptr, timer);
    currentVisit->visited = true;
    currentVisit->act(dialog);
}

// Opens the dialog through `show` and runs `act` on it; `act` must close it.
inline bool RunDialog(void (*show)(HWND), HWND owner, const std::wstring& caption,
                      std::function<void(HWND)> act) {
    DialogVisit visit{caption, std::move(act)};
    currentVisit = &visit;
    UINT_PTR timer = SetTimer(nullptr, 0, 30, VisitDialog);
    show(owner);
    KillTimer(nullptr, timer);
    currentVisit = nullptr;
    return visit.visited;
}

inline void Click(HWND dialog, int id) { SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }
inline void Press(HWND dialog, int id) { SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
inline bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
inline std::wstring TextOf(HWND dialog, int id) { return GetWindowTextString(GetDlgItem(dialog, id)); }
inline void Notify(HWND dialog, int id, int code) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The help calls the dialogs make, instead of a viewer.
struct HelpCall {
    std::wstring file;
    UINT command;
    std::wstring keyword;
};
inline std::vector<HelpCall> helpCalls;
inline HWND RecordHelpCall(HWND, const wchar_t* file, UINT command, DWORD_PTR data) {
    std::wstring keyword;
    if (command == HH_KEYWORD_LOOKUP && data)
        keyword = reinterpret_cast<const HH_AKLINK*>(data)->pszKeywords;
    helpCalls.push_back({file, command, keyword});
    return nullptr;
}

class OptionsTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The frame of an earlier test posted its quit message, which would end a dialog's loop.
        MSG quit;
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        status_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window_,
                                  nullptr, nullptr, nullptr);
        int parts[] = {60, 120, 210, 510, -1};
        SendMessageW(status_, SB_SETPARTS, 5, reinterpret_cast<LPARAM>(parts));
        Application->SetStatusBar(status_);
        menu_ = MakeViewMenuBar();
        Application->SetMainMenu(menu_);
        InstallOptionFrameCalls();
        helpCalls.clear();
        HelpCalls calls;
        calls.htmlHelp = RecordHelpCall;
        SetHelpCalls(calls);
    }
    void TearDown() override {
        SetHelpCalls(HelpCalls());
        DestroyMenu(menu_);
        FrameTest::TearDown();
    }

    std::wstring Ini(const wchar_t* section, const wchar_t* key) {
        wchar_t value[512] = {};
        GetPrivateProfileStringW(section, key, L"<none>", value, 512, Application->GetSettingsFilePath().c_str());
        return value;
    }
    void SetIni(const wchar_t* section, const wchar_t* key, const std::wstring& value) {
        WritePrivateProfileStringW(section, key, value.c_str(), Application->GetSettingsFilePath().c_str());
    }
    std::string IniBytes() {
        return ReadWholeFile(Application->GetSettingsFilePath()).value_or(std::string());
    }
    std::wstring StatusText(int part) {
        wchar_t text[128] = {};
        SendMessageW(status_, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text));
        return text;
    }
    bool MenuChecked(UINT id) { return (GetMenuState(menu_, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

    HWND status_ = nullptr;
    HMENU menu_ = nullptr;
};
