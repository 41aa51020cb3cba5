// The option dialogs the frame opens for commands 3801 to 3805. Each is modal: the call returns
// when the dialog has closed.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Editor options (3801)
void ShowEditorOptionsDialog(HWND owner);
LRESULT CALLBACK EditorOptionsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Compiler options (3802)
void ShowCompilerOptionsDialog(HWND owner);
LRESULT CALLBACK CompilerOptionsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Colours and fonts (3803)
void ShowColorsAndFontsDialog(HWND owner);
LRESULT CALLBACK ColorsAndFontsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void LoadStyleElement(HWND dialog, int element);  // the element's position in the list
void SaveStyleElement(HWND dialog, int element);
std::optional<COLORREF> PickColor(HWND owner, COLORREF colour);  // std::nullopt: cancelled
extern HWND ColorsAndFontsSavedFocus;

// Folding options (3804)
void ShowFoldingOptionsDialog(HWND owner);
LRESULT CALLBACK FoldingOptionsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Language (3805)
void ShowLanguageDialog(HWND owner);
LRESULT CALLBACK LanguageDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
std::wstring BrowseLanguageFile(HWND owner);
extern HWND LanguageDialogOwner;
