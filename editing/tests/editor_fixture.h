// A hidden Scintilla editor made from the program folder's SciLexer.dll, an application object
// whose frame owns the messages, and the messages shown, answered with OK.
#pragma once

#include "app/language.h"
#include "app/virn.h"
#include "framework/sci_interface.h"
#include "testing/test_seams.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Gives each test a hidden popup frame with a Scintilla child and points the global Application at
// the fixture's own object. SetUp loads the lexer library first, because loading it registers the
// "Scintilla" window class that the editor needs. UiText gets 300 entries, empty but for the four
// filled in. TearDown undoes the shared state, then destroys the frame.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(LoadTestSciLexer(), nullptr);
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
    }
    void TearDown() override {
        SetMessageResponder(nullptr);
        UiText.clear();
        Application = nullptr;
        // The editor is a child of the frame, so this call destroys it too.
        DestroyWindow(frame_);
    }

    int CaretLine() const { return SciLineFromPosition(editor_, SciGetCurrentPos(editor_)); }

    HWND frame_ = nullptr;
    HWND editor_ = nullptr;
    VIRN app_;
    BoxAnswers boxes_;
};
