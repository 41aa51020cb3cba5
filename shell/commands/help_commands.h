// The commands that open help files, web pages, documentation items and the user's tools.
#pragma once

#include "shell/commands/command_dispatch.h"

void ShowEditorHelp(const CommandCall& call);
void ShowCompilerHelp(const CommandCall& call);
void OpenWebPage(const CommandCall& call);
void OpenDocumentationItem(const CommandCall& call);
void RunUserTool(const CommandCall& call);
