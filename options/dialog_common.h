// What the option dialogs share: opening a modal dialog, the modal convention, the Help button,
// check boxes, radio groups and numbers in controls, and the re-application to the active document.
#pragma once

#include "options/option_rules.h"

#include "framework/modal_window.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CNarvo;
class VIRN;

using IntGetter = int (VIRN::*)();
using IntSetter = void (VIRN::*)(int);

// Opening, the modal convention, OK and Help
struct OptionDialogShape {
    int captionText;
    int width, height;  // of the client area
    WNDPROC proc;
};
using DialogBuilder = std::function<void(const CNarvo& dialog, HWND window)>;
void RunOptionDialog(HWND owner, const OptionDialogShape& shape, const DialogBuilder& build);
LRESULT OptionDialogMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, void (*pressOk)(HWND),
                            int helpId = 0, const wchar_t* helpKeyword = nullptr);
void ShowOptionHelp(HWND dialog, const wchar_t* keyword);

// Controls
void LoadCheckBox(HWND dialog, int id, int stored);
int CheckBoxValue(HWND dialog, int id);
void CheckRadioFor(HWND dialog, const RadioGroup& group, int stored);
std::optional<int> CheckedRadioValue(HWND dialog, const RadioGroup& group);
int NumberOfWindowText(HWND window);
int NumberOfComboItem(HWND combo, int index);
void ShowStatusTextIfAny(int field, const std::wstring& text);  // an empty text leaves the field as it was

// The active document
void ReconfigureActiveDocument();
void RecolourActiveEditor();
