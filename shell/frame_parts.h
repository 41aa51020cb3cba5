// Everything the frame and the document windows call into: the modules already built, included
// here, and stand-ins (frame_parts.cpp) for the rest until their own modules replace them.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

// Start-up builders and refreshers
void RebuildRecentFilesMenu();

// Saved state of the frame (to become the application object's own)
void SaveFileSet();
void SaveWindowPlacement(HWND frame);

// Tools, documentation and help commands: true when the command was carried out
#include "shell/commands/command_dispatch_tools.h"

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

// The editor control: set-up, notifications, words
#include "editing/editor_setup.h"
#include "editing/editor_notify.h"
std::string WordAtPosition(HWND editor, int position);
