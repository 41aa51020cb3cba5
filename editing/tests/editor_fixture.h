// A hidden Scintilla editor made from the program folder's SciLexer.dll, an application object
// whose frame owns the messages, and the messages shown, answered with OK.
#pragma once

#include "app/language.h"
#include "app/virn.h"
#include "framework/dialog_responders.h"
#include "framework/sci_interface.h"
#include "framework/sci_library.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct ShownMessage {
    HWND owner;
    std::wstring text;
    UINT style;
    std::wstring caption;
};

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        static HMODULE library = LoadLibraryW(VIRN_TEST_PROGRAM_DIR L"\\SciLexer.dll");
        ASSERT_NE(library, nullptr);
        ASSERT_TRUE(BindSciLibrary(library));
        frame_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_NE(frame_, nullptr);
        editor_ = CreateWindowExW(0, L"Scintilla", L"", WS_CHILD | WS_VISIBLE, 0, 0, 640, 480,
                                  frame_, nullptr, nullptr, nullptr);
        ASSERT_NE(editor_, nullptr);
        app_.SetMainWindow(frame_);
        Application = &app_;
        UiText.assign(300, std::string());
        UiText[265] = "is missing.";
        UiText[293] = "No procedure start.";
        UiText[294] = "No procedure end.";
        UiText[299] = "VIRN caption";
        SetMessageResponder([this](HWND owner, const std::wstring& text, UINT style,
                                   const std::wstring& caption) {
            shown_.push_back({owner, text, style, caption});
            return IDOK;
        });
    }
    void TearDown() override {
        SetMessageResponder(nullptr);
        UiText.clear();
        Application = nullptr;
        DestroyWindow(frame_);
    }

    int CaretLine() const { return SciLineFromPosition(editor_, SciGetCurrentPos(editor_)); }

    HWND frame_ = nullptr;
    HWND editor_ = nullptr;
    VIRN app_;
    std::vector<ShownMessage> shown_;
};
