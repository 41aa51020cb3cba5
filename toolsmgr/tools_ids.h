// Control ids of the tools manager's window.
#pragma once

// Ids run from 1001 to 1012 without gaps or duplicates; GetDlgItem finds a control by them, and
// WM_COMMAND carries them in its low word.
constexpr int IDC_TOOLS_STATUS = 1001;
constexpr int IDC_TOOLS_LIST = 1002;
constexpr int IDC_TOOL_NAME = 1003;
constexpr int IDC_TOOL_PATH = 1004;
constexpr int IDC_TOOL_BROWSE = 1005;
constexpr int IDC_TOOL_ARGUMENTS = 1006;
constexpr int IDC_TOOL_SHOW_IN_MENU = 1007;
constexpr int IDC_TOOLS_CLOSE = 1008;
constexpr int IDC_TOOL_SAVE = 1009;
constexpr int IDC_TOOL_RUN = 1010;
constexpr int IDC_TOOL_DELETE = 1011;
constexpr int IDC_TOOL_NEW = 1012;
