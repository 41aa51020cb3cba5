// Control ids of the frame's children and the editor's private window messages.
#pragma once

#include <windows.h>

// Numbers the controls, private messages and icons that the frame code and its tests share.
constexpr int IDC_MDI_CLIENT = 101;
constexpr int IDC_STATUS_BAR = 102;
constexpr int IDC_MAIN_TOOLBAR = 103;
constexpr int IDC_SECOND_TOOLBAR = 104;
constexpr int IDC_PROCEDURE_COMBO = 105;
constexpr int IDC_DOCUMENT_TABS = 106;

constexpr UINT UM_PROMPT_RESULT_BUFFER = WM_USER + 1;
constexpr UINT UM_RESTORE_FOCUS = WM_USER + 999;
constexpr UINT UM_OPEN_COMMAND_LINE_FILES = WM_USER + 1000;
constexpr UINT UM_PROCEDURE_LIST_CLOSED = WM_USER + 1001;
constexpr UINT UM_INSERTION_REFUSED = WM_USER + 1002;

// Icons are looked up as resources, not as child windows, so 101 can serve here and as a control
// id.
constexpr int kProgramIconResource = 100;
constexpr int kDocumentIconResource = 101;
