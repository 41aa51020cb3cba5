// Code tips and word completion. A code tip is the declaration from the code-tips database of
// the procedure whose name stands before a typed "("; word completion lists the words that
// begin like the one at the caret, from every open document, the keyword list and the database.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

struct ShownPopup {
    bool callTip = false;  // else a completion list
    int position = 0;      // the call tip's anchor, or the length entered for a list
    std::string text;
};

// Scintilla cannot hand back what a call tip or a list shows, so tests watch here.
using PopupObserver = std::function<void(const ShownPopup&)>;
void SetPopupObserver(PopupObserver observer);

std::wstring CodeTipsDatabasePath();
std::string LookUpCodeTip(const std::string& word);
void ShowCodeTipAtCaret();
void ShowWordCompletion(HWND owner);
