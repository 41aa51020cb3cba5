// A frame for the build tests: the application object, an MDI client of real document windows
// with real Scintilla editors, the document tabs and a status bar, numbered user-interface texts
// ("T<n>"), the stand-in compilers as the configured ones, a scratch source folder, and
// responders that answer message boxes and file dialogs and record what was asked.
#pragma once

#include "app/language.h"
#include "app/virn.h"
#include "framework/dialog_responders.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "testing/test_seams.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/documents/document_window.h"
#include "shell/documents/open_document.h"
#include "shell/bars/status_bar.h"
#include "testing/standin_paths.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

class BuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A frame destroyed by an earlier test leaves its quit message behind.
        MSG quit;
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        ASSERT_NE(LoadTestSciLexer(), nullptr);
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES | ICC_TAB_CLASSES};
        InitCommonControlsEx(&icc);
        UiText.assign(451, std::string());
        for (int n = 1; n <= 450; ++n)
            UiText[static_cast<size_t>(n)] = "T" + std::to_string(n);

        wchar_t current[MAX_PATH] = {};
        GetCurrentDirectoryW(MAX_PATH, current);
        previousFolder_ = current;

        Application = new VIRN();
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        Application->SetMaximizeEditWindows(0);
        Application->SetSelectedCompiler(1);
        Application->SetSelectedHeaders(1);
        Application->SetQorWINPath(WideToAnsi(StandinPath(L"fbc_standin.exe")));

        folder_ = MakeTestFolder(L"virn run src");
        frameWindow_ = frame_.OpenWindow(nullptr, L"VIRN_FB build", 0, 0, 800, 600, WS_OVERLAPPEDWINDOW, 0,
                                         nullptr);
        ASSERT_NE(frameWindow_, nullptr);
        Application->SetMainWindow(frameWindow_);
        HWND tabs = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 780, 24, frameWindow_,
                                    nullptr, nullptr, nullptr);
        Application->SetDocumentTabs(tabs);
        ASSERT_NE(CreateStatusBar(frame_), nullptr);
        client_ = frame_.MakeMdiClient(101, 0, 30, 780, 500, kDefaultStyle, kDefaultStyle, nullptr,
                                       EditorChildProc, TRUE);
        ASSERT_NE(client_, nullptr);
        Application->SetMdiClientWindow(client_);

        SetFileDialogResponder([this](const FileDialogRequest& request) {
            dialogs_.push_back(request);
            return std::wstring();
        });
    }

    void TearDown() override {
        SetMessageResponder(nullptr);
        SetFileDialogResponder(nullptr);
        SetCurrentDirectoryW(previousFolder_.c_str());
        DestroyWindow(frameWindow_);
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        delete Application;
        Application = nullptr;
        RemoveTree(folder_);
    }

    std::wstring Path(const std::wstring& name) const { return folder_ + name; }
    std::string AnsiPath(const std::wstring& name) const { return WideToAnsi(Path(name)); }

    // The file written and opened as a document, which becomes the active one.
    HWND OpenSource(const std::wstring& name, const std::string& text) {
        WriteBytes(Path(name), text);
        return OpenDocumentFile(Path(name));
    }
    static HWND EditorOf(HWND document) { return GetDlgItem(document, IDC_EDITOR); }
    HWND ActiveDocument() const { return MdiGetActive(client_); }
    int DocumentWindows() const {
        int n = 0;
        for (HWND c = GetWindow(client_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            ++n;
        return n;
    }
    std::wstring StatusText(int part) const {
        wchar_t text[256] = {};
        SendMessageW(Application->GetStatusBar(), SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text));
        return text;
    }

    // How long a test waits to be sure that no program was started: a started one has long
    // written its record by then, even on a busy machine.
    static constexpr DWORD kNothingStartedMs = 5000;

    // What a started program recorded, once it has; "" when it did not within the time.
    static std::string RecordOf(const std::wstring& program, DWORD waitMs = 10000) {
        return WaitForRunRecord(program, waitMs);
    }

    CNarvo frame_;
    HWND frameWindow_ = nullptr;
    HWND client_ = nullptr;
    std::wstring folder_;  // with its separator
    std::wstring previousFolder_;
    BoxAnswers boxes_;
    std::vector<FileDialogRequest> dialogs_;
};
