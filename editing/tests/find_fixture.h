// A real editor frame for the search tests: FrameWindowProc with its command dispatch, documents
// made by File New with real Scintilla editors, numbered user-interface texts ("T<n>") and the
// message boxes answered from a queue.
#pragma once

#include "app/command_ids.h"
#include "app/virn.h"
#include "framework/sci_interface.h"
#include "framework/win32_helpers.h"
#include "testing/editor_frame.h"
#include "testing/numbered_texts.h"
#include "testing/test_seams.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

class SearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseNumberedTexts();
        frame_ = std::make_unique<EditorFrame>(L"VIRN_FB search");
        ASSERT_NE(frame_->window, nullptr);
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        Application->SetMaximizeEditWindows(0);
        Application->SetAskBeforeExit(0);
        AfterReplaceMarker = 0;
    }
    void TearDown() override {
        if (HWND dialog = Find().GetDialogWindow())
            DestroyWindow(dialog);
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        frame_.reset();
    }

    HWND Frame() const { return frame_->window; }
    static CFindReplace& Find() { return Application->GetFindReplace(); }
    static HWND Editor() { return Application->GetActiveEditor(); }
    void Command(int id) { SendMessageW(Frame(), WM_COMMAND, id, 0); }

    // A new document holding the bytes, unmodified and with nothing to undo, selecting a range.
    HWND NewDocument(const std::string& text, int anchor = 0, int caret = 0) {
        Command(IDM_FILE_NEW);
        DrainMessages();
        HWND editor = Editor();
        SciSetText(editor, text);
        SciEmptyUndoBuffer(editor);
        SciSetSavePoint(editor);
        SciSetSel(editor, anchor, caret);
        return editor;
    }
    static std::pair<int, int> Selection() {
        return {SciGetSelectionStart(Editor()), SciGetSelectionEnd(Editor())};
    }
    static std::pair<int, int> Range(int start, int end) { return {start, end}; }

    std::unique_ptr<EditorFrame> frame_;
    BoxAnswers boxes_{IDNO};
};
