// The frame's bars, menus, tabs, keys and command states, and the other features the frame and
// the document windows call into. Each is a stand-in until its own module replaces it.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

class CNarvo;
struct ProcedureBounds;

// Start-up builders and refreshers
void RebuildRecentFilesMenu();

// Saved state of the frame (to become the application object's own)
void SaveFileSet();
void SaveWindowPlacement(HWND frame);

// Command dispatch: true when the command was carried out
bool DispatchFrameCommand(HWND frame, WPARAM wParam, LPARAM lParam);

// Pop-up windows of the drop-down buttons
void ShowTemplatesPopup(HWND owner, int x, int y);
void ShowRecentFilesPopup(HWND owner, int x, int y);

// Find and replace, procedure list
void HandleFindReplaceMessage(HWND frame);
void ResetProcedureCombo(HWND combo);
#include "editing/procedure_navigation.h"

// Menus, keys, bars, document tabs and command states
#include "shell/accelerators.h"
#include "shell/command_states.h"
#include "shell/context_menu.h"
#include "shell/document_tabs.h"
#include "shell/main_menu.h"
#include "shell/status_bar.h"
#include "shell/toolbars.h"

// Opening and saving documents
#include "shell/open_document.h"
#include "shell/save_document.h"

// The editor control: set-up, notifications, context menu, words
void ConfigureEditor(HWND editor, const std::string& extension);
LRESULT OnEditorNotify(HWND document, WPARAM wParam, LPARAM lParam);
std::string WordAtPosition(HWND editor, int position);
