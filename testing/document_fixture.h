// A frame with an MDI client whose documents are real document windows holding real Scintilla
// editors, a scratch folder of real files, numbered user-interface texts ("T<n>"), and
// responders that answer message boxes and file dialogs and record what was asked.
#pragma once

#include "testing/test_files.h"

#include "app/language.h"
#include "app/virn.h"
#include "framework/dialog_responders.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "testing/test_seams.h"
#include "framework/win32_helpers.h"
#include "shell/documents/document_window.h"
#include "shell/startup/temp_cleanup.h"
#include "testing/numbered_texts.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

// Gives each document test a fresh application object, frame and folder, and takes them down again
// afterwards. Tests put the paths that file dialogs should return into chosen_, and the responder
// hands them out while logging each request in dialogs_. The window helpers read the live windows
// and keep no copy of their state. FileThere is also true for a folder.
inline bool FileThere(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(LoadTestSciLexer(), nullptr);
        UseNumberedTexts();

        Application = new VIRN();
        // The path comes from Application, so the object must exist first. Deleting the file
        // before the setter below keeps settings from an earlier run out of the test.
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        Application->SetMaximizeEditWindows(0);

        folder_ = UserTempFolder() + L"virn_documents_test";
        // A run that was cut short may have left the folder behind, and CreateDirectoryW fails on
        // an existing one.
        RemoveTree(folder_);
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));

        frameWindow_ = frame_.OpenWindow(nullptr, L"VIRN_FB documents", 0, 0, 800, 600,
                                         WS_OVERLAPPEDWINDOW, 0, nullptr);
        ASSERT_NE(frameWindow_, nullptr);
        Application->SetMainWindow(frameWindow_);
        client_ = frame_.MakeMdiClient(101, 0, 0, 780, 560, kDefaultStyle, kDefaultStyle, nullptr,
                                       EditorChildProc, TRUE);
        ASSERT_NE(client_, nullptr);
        Application->SetMdiClientWindow(client_);

        SetFileDialogResponder([this](const FileDialogRequest& request) {
            dialogs_.push_back(request);
            // Answers are used up front first; once the queue is empty the dialog gets an empty
            // path.
            std::wstring answer = chosen_.empty() ? std::wstring() : chosen_.front();
            if (!chosen_.empty())
                chosen_.pop_front();
            return answer;
        });
    }

    void TearDown() override {
        SetMessageResponder(nullptr);
        // The responder captures this, so it must be removed before the fixture is destroyed.
        SetFileDialogResponder(nullptr);
        // Destroying the frame also destroys its documents, whose window procedure still runs
        // then, so this comes before Application is deleted.
        DestroyWindow(frameWindow_);
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        delete Application;
        Application = nullptr;
        RemoveTree(folder_);
    }

    std::wstring Path(const std::wstring& name) const { return folder_ + L"\\" + name; }
    static HWND EditorOf(HWND document) { return GetDlgItem(document, IDC_EDITOR); }
    static std::string TextOf(HWND document) { return SciGetTextBytes(EditorOf(document)); }
    // Walks the direct children of the MDI client, so controls inside a document are not counted.
    int DocumentCount() const {
        int n = 0;
        for (HWND c = GetWindow(client_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            ++n;
        return n;
    }

    CNarvo frame_;
    HWND frameWindow_ = nullptr;
    HWND client_ = nullptr;
    std::wstring folder_;
    BoxAnswers boxes_;
    std::vector<FileDialogRequest> dialogs_;
    std::deque<std::wstring> chosen_;
};
