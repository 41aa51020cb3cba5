// CFindReplace: the one find/replace object of the run. It drives the modeless Find and Replace
// common dialogs and the keyboard searches over the active document's editing component; all
// positions are the component's 0-based byte positions.
#pragma once

#include "editing/find_text.h"
#include "editing/search_rules.h"

#include <windows.h>
#include <commdlg.h>

#include <string>

// 16 after a Replace, so that the Find Next it runs stays silent when it finds nothing; 0 again
// once a Find Next has found nothing after it.
extern int AfterReplaceMarker;

class CFindReplace {
public:
    CFindReplace() = default;
    CFindReplace(const CFindReplace&) = delete;  // the dialog record points into the object
    CFindReplace& operator=(const CFindReplace&) = delete;

    HWND GetDialogWindow() const noexcept { return dialogWindow_; }
    UINT ShowDialog(HWND owner, WPARAM command);
    void FindNextFromSelection(HWND window);
    void FindPreviousFromSelection(HWND window);
    void FindAgain(HWND window);
    void HandleDialogMessage(HWND window);

private:
    // Searching (find_replace.cpp)
    void SeedFromSelection(HWND editor);
    bool SeedKeyboardSearch(int direction);
    SearchTarget PositionFromCaret(HWND editor, bool down);
    bool SearchAndSelect(HWND editor, const SearchTarget& target, const std::string& text);
    void SelectMatch(HWND editor, int position, int length);

    // The dialog's requests (find_replace_dialog.cpp)
    void OnDialogClosed();
    void OnFindNext(HWND editor);
    void OnReplace(HWND window, HWND editor);
    void OnReplaceAll(HWND editor);
    int ReplaceEvery(HWND editor);

    HWND dialogWindow_ = nullptr;  // 0 while no dialog is open
    FINDREPLACEW record_ = {};
    UINT messageId_ = 0;
    int anchor_ = 0;
    int end_ = 0;
    int caret_ = 0;
    int searchFlags_ = 0;
    int direction_ = 0;  // 1 down, 0 up
    wchar_t findText_[kFindBufferUnits] = {};
    wchar_t replaceText_[kFindBufferUnits] = {};
    wchar_t lastText_[kFindTextUnits + 1] = {};
};
