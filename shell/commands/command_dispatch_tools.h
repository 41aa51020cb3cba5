// The frame's command dispatch for the tools, documentation, help, web and external-program
// commands: one table of rows walked by DispatchToolsAndHelpCommand (declared in frame_parts.h).
#pragma once

#include "shell/commands/command_dispatch.h"

#include <windows.h>

#include <vector>

const std::vector<FrameCommandRow>& ToolCommandRows();
const FrameCommandRow* FindToolCommandRow(int id);
bool DispatchToolsAndHelpCommand(HWND frame, WPARAM wParam, LPARAM lParam);
