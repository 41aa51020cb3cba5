// A real editor frame with its main menu and a scratch folder, for the saved-state, templates and
// recent-files tests; pop-ups are driven from a thread timer while their own loop runs.
#pragma once

#include "app/virn.h"
#include "framework/win32_helpers.h"
#include "shell/bars/main_menu.h"
#include "shell/documents/open_document.h"
#include "testing/editor_frame.h"
#include "testing/numbered_texts.h"
#include "testing/test_files.h"
#include "testing/test_folders.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// Runs each test in an EditorFrame with the main menu built, default settings and an empty folder
// of its own. The frame owns Application, so whatever needs the settings path must run while
// frame_ is alive. WithPopup is for calls that block in a modal loop: it stores an action, starts
// a timer and makes the call, and OnTimer passes the pop-up to the action from inside that loop.
class SavedStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseNumberedTexts();
        frame_ = std::make_unique<EditorFrame>(L"VIRN_FB state");
        ASSERT_NE(frame_->window, nullptr);
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        Application->SetAskBeforeExit(0);
        BuildMainMenu(frame_->narvo);
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + L"virn_state_test";
        RemoveTree(folder_);
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
    }
    void TearDown() override {
        // Must come before the reset, which deletes the Application that supplies the path.
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        frame_.reset();
        RemoveTree(folder_);
    }

    std::wstring Path(const std::wstring& name) const { return folder_ + L"\\" + name; }
    std::wstring MakeFile(const std::wstring& name, const std::string& text = "x\r\n") const {
        WriteBytes(Path(name), text);
        return Path(name);
    }
    std::wstring Ini(const wchar_t* section, const std::wstring& key) const {
        // The default marks a missing key, which an empty string could not tell apart from an
        // empty value.
        return IniReadString(Application->GetSettingsFilePath(), section, key, L"<none>");
    }
    HWND Frame() const { return frame_->window; }
    std::wstring ActiveCaption() const { return GetWindowTextString(frame_->ActiveDocument()); }

    // Runs show() with its modal loop; act() gets the pop-up once it is up.
    static void WithPopup(const std::function<void()>& show, const std::function<void(HWND)>& act) {
        // A timer callback has no parameter for user data, so the action travels through a static.
        Act() = act;
        // Without a window the id argument is ignored, so the returned id is the one to kill.
        UINT_PTR timer = SetTimer(nullptr, 0, 30, OnTimer);
        show();
        KillTimer(nullptr, timer);
        // Drops the action if no pop-up ever appeared.
        Act() = nullptr;
    }

    std::unique_ptr<EditorFrame> frame_;
    std::wstring folder_;

private:
    static std::function<void(HWND)>& Act() {
        static std::function<void(HWND)> act;
        return act;
    }
    static BOOL CALLBACK FindPopup(HWND w, LPARAM out) {
        // TRUE continues the enumeration; only a visible window owned by the main window ends it.
        if (GetWindow(w, GW_OWNER) != Application->GetMainWindow() || !IsWindowVisible(w))
            return TRUE;
        *reinterpret_cast<HWND*>(out) = w;
        return FALSE;
    }
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
        if (!Act() || !Application)
            return;
        HWND popup = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindPopup, reinterpret_cast<LPARAM>(&popup));
        // The pop-up is not up yet; the timer keeps running and tries again at its next tick.
        if (!popup)
            return;
        auto act = Act();
        // Cleared before the call, because the action may pump messages and a further tick would
        // run it again. The local copy keeps it alive meanwhile.
        Act() = nullptr;
        act(popup);
    }
};
