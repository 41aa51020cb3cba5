// A small frame for the bar, menu and command-state tests: a framework window with an MDI client,
// documents holding real Scintilla editors, and numbered user-interface texts ("T<n>").
#pragma once

#include "app/language.h"
#include "app/virn.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "testing/test_seams.h"
#include "framework/win32_helpers.h"
#include "testing/numbered_texts.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

inline void ClearClipboard(HWND owner) {
    if (OpenClipboard(owner)) {
        ::EmptyClipboard();
        CloseClipboard();
    }
}

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(LoadTestSciLexer(), nullptr);
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES | ICC_TAB_CLASSES};
        InitCommonControlsEx(&icc);
        UseNumberedTexts();
        Application = new VIRN();
        window_ = frame_.OpenWindow(nullptr, L"VIRN_FB test", 0, 0, 800, 600, WS_OVERLAPPEDWINDOW, 0, nullptr);
        ASSERT_NE(window_, nullptr);
        Application->SetMainWindow(window_);
        DeleteFileW(Application->GetSettingsFilePath().c_str());  // every setting at its default
    }
    void TearDown() override {
        DestroyWindow(window_);
        delete Application;
        Application = nullptr;
    }
    // The MDI client exists only in tests that open documents, as at start-up it comes last.
    HWND MdiClient() {
        if (!client_) {
            client_ = frame_.MakeMdiClient(101, 0, 0, 0, 0, kDefaultStyle, kDefaultStyle, nullptr, nullptr);
            Application->SetMdiClientWindow(client_);
        }
        return client_;
    }
    // A document window with its editor (control id 101) holding the text; it becomes active.
    HWND OpenDocument(const std::wstring& path, const std::string& text = "") {
        HWND doc = MdiCreateChild(kMdiChildClassName, MdiClient(), path, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW);
        HWND editor = CreateWindowExW(0, L"Scintilla", L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, doc,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_EDITOR)), nullptr, nullptr);
        SciSetText(editor, text);
        SciEmptyUndoBuffer(editor);
        SciSetSavePoint(editor);
        return editor;
    }

    CNarvo frame_;
    HWND window_ = nullptr;
    HWND client_ = nullptr;
};
