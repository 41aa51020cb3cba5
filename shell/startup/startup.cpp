// The editor's start sequence and main loop. The order of the steps matters: later steps rely on
// the texts, the application object and the frame's parts made by earlier ones.
#include "shell/startup/startup.h"

#include "app/language.h"
#include "app/paths.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "editing/keyword_lists.h"
#include "framework/message_loop.h"
#include "framework/narvo.h"
#include "framework/ole_container.h"
#include "framework/sci_library.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/startup/command_line.h"
#include "shell/documents/document_window.h"
#include "shell/commands/accelerators.h"
#include "shell/commands/command_states.h"
#include "shell/bars/document_tabs.h"
#include "shell/bars/main_menu.h"
#include "shell/bars/status_bar.h"
#include "shell/bars/toolbars.h"
#include "shell/bars/recent_files_menu.h"
#include "shell/documents/file_set.h"
#include "shell/frame/frame_window.h"
#include "shell/frame/ids.h"
#include "shell/startup/option_frame_calls.h"
#include "shell/startup/temp_cleanup.h"

#include <shellapi.h>

#include <memory>

namespace {

const wchar_t kFrameClass[] = L"QorWindowClass:0";
constexpr int kWindowMenuPosition = 5;

// Holds the Scintilla library for the run; freed before the application object goes.
struct SciLibrary {
    // Null after a failed load and after RunEditor has freed the library itself; in both cases the
    // destructor must do nothing.
    HMODULE module = nullptr;
    ~SciLibrary() {
        if (module) {
            UnbindSciLibrary();
            FreeLibrary(module);
        }
    }
};

// Covers the early returns of RunEditor. On the normal path Application is already null here, and
// deleting null does nothing.
struct ApplicationScope {
    ~ApplicationScope() {
        delete Application;
        Application = nullptr;
    }
};

void BuildFrameParts(CNarvo& frame) {
    CreateMainToolbar(frame);
    CreateSecondToolbar(frame);
    CreateStatusBar(frame);
    UpdateStatusBarCompilerParts();
    BuildMainMenu(frame);
    RebuildRecentFilesMenu();
    Application->SetDocumentTabs(CreateDocumentTabs(frame));
}

void EnterLastFolder() {
    if (!Application->GetStartInLastFolder())
        return;
    std::string last = Application->GetLastFolder();
    if (!last.empty())
        SetCurrentDirectoryW(AnsiToWide(last).c_str());  // a folder that is gone is ignored
}

}  // namespace

// EnumWindows callback that stops at the first match by returning FALSE. The class must match
// exactly, but only the first 7 characters of the caption count: "VIRN_FB - prog.bas" matches,
// "VIRN" does not.
BOOL CALLBACK FindRunningInstance(HWND window, LPARAM result) {
    if (GetWindowClassName(window) != kFrameClass)
        return TRUE;
    if (GetWindowTextString(window).compare(0, 7, kFrameCaption) != 0)
        return TRUE;
    // A caller that wants only the yes or no answer passes 0.
    if (result)
        *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

HWND FindRunningEditor() {
    HWND found = nullptr;
    EnumWindows(FindRunningInstance, reinterpret_cast<LPARAM>(&found));
    return found;
}

bool PreviewMainLoopMessage(CNarvo& frame, MSG& msg) {
    HWND window = frame.GetHandle();
    if (ForwardControlAccelerator(GetFocus(), &msg))
        return true;
    HWND client = Application->GetMdiClientWindow();
    if (client && TranslateMDISysAccel(client, &msg))
        return true;
    if (TranslateAcceleratorKey(window, frame.GetAccelTable(), msg))
        return true;
    HWND findDialog = Application->GetFindReplace().GetDialogWindow();
    return (findDialog && IsDialogMessageW(findDialog, &msg)) || IsDialogMessageW(window, &msg);
}

// The thread's outermost loop: it ends on the quit that the frame posts as it goes.
int RunMainLoop(CNarvo& frame) {
    return static_cast<int>(RunWindowMessageLoop(
        frame.GetHandle(), [&frame](MSG& msg) { return PreviewMainLoopMessage(frame, msg); }));
}

int RunEditor(HINSTANCE instance, int showCommand) {
    LoadLanguageTexts("");
    DeleteEditorLeftovers(UserTempFolder());

    Application = new (std::nothrow) VIRN();
    if (!Application)
        return 0;
    ApplicationScope applicationScope;
    InstallOptionFrameCalls();

    if (!Application->GetAllowMultipleInstances()) {
        if (HWND running = FindRunningEditor()) {
            SetForegroundWindow(running);
            HandOverCommandLine(running);
            return kExitAnotherInstance;
        }
    }

    SciLibrary sci;  // declared after the application scope, so it is freed first
    sci.module = LoadLibraryW(JoinPath(ProgramFolder(), L"SciLexer.dll").c_str());
    if (!sci.module)
        return 0;
    BindSciLibrary(sci.module);

    std::unique_ptr<CNarvo> frame(new (std::nothrow) CNarvo());
    if (!frame)
        return 0;
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    HWND window = frame->OpenWindow(nullptr, kFrameCaption, 0, 0, work.right - work.left,
                                    work.bottom - work.top, kDefaultStyle, kDefaultStyle,
                                    FrameWindowProc, TRUE);
    if (!window)
        return 0;

    Application->SetMainWindow(window);
    frame->SetClassStyle(CS_DBLCLKS);
    frame->CenterOn(window, nullptr);
    HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(kProgramIconResource));
    frame->SetLargeIcon(icon);
    frame->SetSmallIcon(icon);

    BuildFrameParts(*frame);
    HMENU windowMenu = GetSubMenu(Application->GetMainMenu(), kWindowMenuPosition);
    HWND client = frame->MakeMdiClient(IDC_MDI_CLIENT, 0, 0, 0, 0, kDefaultStyle, kDefaultStyle,
                                       windowMenu, EditorChildProc, FALSE);
    Application->SetMdiClientWindow(client);
    // The client is made with scroll bars, which Wine takes away when it first measures the
    // documents, a message the loop runs; a document maximised before that (the file set reopened
    // here) cancels the measuring, and the bars would stay beside it.
    ShowScrollBar(client, SB_BOTH, FALSE);

    LoadBasicKeywordLists(window);
    BuildAccelerators(*frame);
    UpdateToolbarButtons();
    UpdateCommandStates();
    UpdateOptionChecks(Application->GetMainMenu());
    DragAcceptFiles(window, TRUE);

    if (Application->GetWindowPlacementSetting())
        Application->RestoreWindowPlacement(window);
    if (Application->GetMaximizeMainWindow())
        ShowWindow(window, SW_MAXIMIZE);
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    bool commandLineEmpty = CommandLineWords().empty();
    if (Application->GetReloadFilesAtStartup() && commandLineEmpty)
        RestoreFileSet();
    EnterLastFolder();
    if (!commandLineEmpty)
        PostMessageW(window, UM_OPEN_COMMAND_LINE_FILES, 0, 0);
    if (HWND editor = Application->GetActiveEditor())
        SetFocus(editor);

    int exitCode = RunMainLoop(*frame);
    // Release order: the Scintilla library, then the application object, then the frame object.
    FreeLibrary(sci.module);
    UnbindSciLibrary();
    sci.module = nullptr;
    delete Application;
    Application = nullptr;
    frame.reset();
    return exitCode;
}
