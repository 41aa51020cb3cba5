// A second start only brings the first window forward and ends with -1. The first window is
// found by a property only the tools manager's window has: its caption may be empty, and the
// editor's frame shares its class name.
#include "toolsmgr/tools_main.h"

#include "app/program_folder.h"
#include "framework/narvo.h"
#include "framework/win32_helpers.h"
#include "toolsmgr/tools_database.h"
#include "toolsmgr/tools_ids.h"
#include "toolsmgr/tools_run.h"
#include "toolsmgr/tools_texts.h"
#include "toolsmgr/tools_window.h"

namespace {

const wchar_t kMutexName[] = L"VIRN_TOOLS_MUTEX";
const wchar_t kWindowMark[] = L"VIRN_TOOLS_WINDOW";
constexpr DWORD kWindowStyle = WS_VISIBLE | WS_SYSMENU | WS_MINIMIZEBOX;

BOOL CALLBACK FindMarkedWindow(HWND window, LPARAM result) {
    if (!GetPropW(window, kWindowMark))
        return TRUE;
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

void OpenMainWindow(CNarvo& narvo) {
    HWND window = narvo.OpenWindow(nullptr, ToolTextWide(500), 0, 0, 0, 0, kWindowStyle, WS_EX_WINDOWEDGE,
                                   ToolsManagerWindowProc);
    if (!window)
        return;
    SetPropW(window, kWindowMark, reinterpret_cast<HANDLE>(1));
    narvo.ResizeClientArea(602, 242);
    narvo.CenterOn(window, nullptr);
    HINSTANCE module = narvo.GetModule();
    narvo.SetLargeIcon(static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(100), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
    narvo.SetSmallIcon(static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(101), IMAGE_ICON,
                                                     GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0)));
}

void FocusFirstField(HWND window, int tools) {
    HWND list = ToolControl(window, IDC_TOOLS_LIST);
    if (tools == 0) {
        SetFocus(ToolControl(window, IDC_TOOL_NAME));
        return;
    }
    SetFocus(list);
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    ShowSelectedTool(window);
}

}  // namespace

HWND FindRunningToolsManager() {
    HWND found = nullptr;
    EnumWindows(FindMarkedWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The window with its controls and the open database; false (after the message) when the
// database could not be opened.
bool OpenToolsManager(CNarvo& narvo, const std::wstring& programFolder) {
    ToolsManagerFolder = programFolder;
    OpenMainWindow(narvo);
    HWND window = narvo.GetHandle();
    if (!window)
        return false;
    MakeToolsManagerControls(narvo);
    std::wstring path = programFolder + L"\\VIRN_TOOLS.TRM";
    if (!RegularFileExists(path))
        CreateToolsDatabase(path);
    ToolsDatabaseHandle = trm_Open(path.c_str(), 1);
    if (ToolsDatabaseHandle < 1) {
        ToolsDatabaseHandle = 0;
        ShowToolError(window, ToolTextWide(462) + path);
        DestroyWindow(window);
        return false;
    }
    FocusFirstField(window, FillToolList(window));
    return true;
}

void CloseToolsDatabase() {
    if (ToolsDatabaseHandle != 0)
        trm_Close(ToolsDatabaseHandle);
    ToolsDatabaseHandle = 0;
}

int RunToolsManager(int showCommand, const std::wstring& programFolder) {
    CNarvo narvo;
    if (OpenToolsManager(narvo, programFolder))
        narvo.RunMessageLoop(showCommand);
    CloseToolsDatabase();
    return 0;
}

// The mutex of a first instance stays open until the process ends.
int ToolsManagerMain(HINSTANCE, int showCommand) {
    std::wstring folder = ProgramFolder();
    LoadToolsManagerTexts(folder);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, kMutexName);
    if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        if (HWND first = FindRunningToolsManager())
            SetForegroundWindow(first);
        return -1;
    }
    return RunToolsManager(showCommand, folder);
}
