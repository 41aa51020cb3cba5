// What the option dialogs share: opening a modal dialog, the modal convention, the Help button,
// check boxes, radio groups and numbers in controls, and the re-application to the active document.
#pragma once

#include "options/option_rules.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

class CNarvo;
class VIRN;

using IntGetter = int (VIRN::*)();
using IntSetter = void (VIRN::*)(int);

// Opening and the modal convention
std::unique_ptr<CNarvo> NewDialogObject();
HWND OpenOptionDialog(CNarvo& dialog, HWND owner, const std::wstring& caption, int width, int height,
                      WNDPROC proc);
bool HandleModalMessage(HWND window, UINT message, WPARAM wParam, LRESULT& result);
void ShowOptionHelp(HWND dialog, const wchar_t* keyword);

// Controls
void LoadCheckBox(HWND dialog, int id, int stored);
int CheckBoxValue(HWND dialog, int id);
void CheckRadioFor(HWND dialog, const RadioGroup& group, int stored);
std::optional<int> CheckedRadioValue(HWND dialog, const RadioGroup& group);
int NumberOfWindowText(HWND window);
int NumberOfComboItem(HWND combo, int index);
void SetStatusPart(int part, const std::wstring& text);  // an empty text leaves the part

// The active document
void ReconfigureActiveDocument();
void RecolourActiveEditor();
