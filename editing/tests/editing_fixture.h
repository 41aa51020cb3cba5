// A real editor frame for the editing-feature tests: FrameWindowProc with its dispatch, the MDI
// client of document windows whose editors ConfigureEditor set up for their files, a real sorted
// procedure combo, a scratch folder, numbered texts and answered message boxes. Databases are
// made with trmtool from record texts, as a user fills them.
#pragma once

#include "app/language.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "editing/code_tips.h"
#include "framework/sci_interface.h"
#include "shell/documents/open_document.h"
#include "shell/frame/ids.h"
#include "testing/editor_frame.h"
#include "testing/numbered_texts.h"
#include "testing/test_files.h"
#include "testing/test_folders.h"
#include "shell/startup/temp_cleanup.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Makes a fixed-width field: "abc" at width 5 becomes "abc" and two blanks. Text longer than the
// width is cut to it.
inline std::string Pad(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// Each test gets its own frame and an empty scratch folder. The text, caret and selection helpers
// work on whichever editor is active, so a test calls Open before using them.
class EditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseNumberedTexts();
        frame_ = std::make_unique<EditorFrame>(L"VIRN_FB editing");
        ASSERT_NE(frame_->window, nullptr);
        // Settings left by an earlier run must not reach the test; the values set next are the
        // ones the expected texts count on, such as tab stops of 4.
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        Application->SetMaximizeEditWindows(0);
        Application->SetTabSize(4);
        Application->SetUseTabs(0);
        // For a child window the menu argument carries the control ID, hence the casts.
        combo_ = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL |
                                 CBS_DROPDOWNLIST | CBS_SORT, 0, 0, 300, 400, frame_->window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_PROCEDURE_COMBO)),
                                 nullptr, nullptr);
        ASSERT_NE(combo_, nullptr);
        Application->SetProcedureCombo(combo_);
        folder_ = UserTempFolder() + L"virn_editing_test";
        // CreateDirectoryW fails on an existing folder, so one left by a stopped run is removed
        // first.
        RemoveTree(folder_);
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
        SetPopupObserver([this](const ShownPopup& p) { popups_.push_back(p); });
    }
    void TearDown() override {
        // The observer captured this object and must be gone before the object is. The frame is
        // then destroyed before the folder, ahead of the files its documents came from.
        SetPopupObserver(nullptr);
        frame_.reset();
        RemoveTree(folder_);
        UiText.clear();
    }

    std::wstring Path(const std::wstring& name) const { return folder_ + L"\\" + name; }

    // A document window for a file holding the text; it becomes the active one.
    HWND Open(const std::wstring& name, const std::string& text) {
        // The file is written first because the document is loaded from disk. Callers check for
        // the null returned when no document opens.
        WriteBytes(Path(name), text);
        HWND document = OpenDocumentFile(Path(name));
        DrainMessages();
        return document ? GetDlgItem(document, IDC_EDITOR) : nullptr;
    }
    HWND Editor() const { return Application->GetActiveEditor(); }
    std::string Text() const { return SciGetTextBytes(Editor()); }
    int CaretLine() const { return SciLineFromPosition(Editor(), SciGetCurrentPos(Editor())); }
    // SendMessageW returns after the frame has handled the command, so a test can check the text
    // at once.
    LRESULT Command(int id) { return SendMessageW(frame_->window, WM_COMMAND, static_cast<WPARAM>(id), 0); }
    void Select(int anchor, int caret) { SciSetSel(Editor(), anchor, caret); }
    void SelectLines(int first, int endLine) {
        Select(SciPositionFromLine(Editor(), first), SciPositionFromLine(Editor(), endLine));
    }

    // trmtool create and import in the program folder's database folder.
    void MakeDatabase(const std::wstring& folder, const std::wstring& file, int keyLength,
                      const std::vector<std::string>& records) {
        std::wstring dir = ProgramFolderPath(folder);
        CreateDirectoryW(dir.c_str(), nullptr);
        std::wstring db = dir + L"\\" + file;
        // The database lies outside the scratch folder, so TearDown does not remove it and an
        // older one may still be there.
        DeleteFileW(db.c_str());
        std::string lines;
        for (const std::string& r : records)
            lines += r + "\r\n";
        WriteBytes(Path(L"records.txt"), lines);
        ASSERT_EQ(RunTrmTool(L"create \"" + db + L"\" \"Key\" " + std::to_wstring(keyLength)), 0u);
        ASSERT_EQ(RunTrmTool(L"import \"" + db + L"\" \"" + Path(L"records.txt") + L"\""), 0u);
    }
    static std::wstring ProgramFolderPath(const std::wstring& name) { return ProgramFolder() + L"\\" + name; }
    // Returns the tool's exit code, or 99 if it could not be started and 98 if the code could not
    // be read. A tool still running after 60 seconds gives STILL_ACTIVE, 259, which also fails a
    // check against 0.
    static DWORD RunTrmTool(const std::wstring& args) {
        std::wstring line = L"\"" + std::wstring(VIRN_TEST_PROGRAM_DIR) + L"\\trmtool.exe\" " + args;
        STARTUPINFOW si = {sizeof(si)};
        PROCESS_INFORMATION pi = {};
        // CreateProcessW may write into its command line, so it is given the string's own writable
        // buffer.
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                            nullptr, &si, &pi))
            return 99;
        WaitForSingleObject(pi.hProcess, 60000);
        DWORD code = 98;
        GetExitCodeProcess(pi.hProcess, &code);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        return code;
    }

    std::unique_ptr<EditorFrame> frame_;
    HWND combo_ = nullptr;
    std::wstring folder_;
    BoxAnswers boxes_;
    std::vector<ShownPopup> popups_;
};
