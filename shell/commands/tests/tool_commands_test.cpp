// The tools, help and external-program commands of a real frame, through the help seam and
// stand-in programs that record how they were started. The program folder is the tests' own:
// the sibling programs placed there are removed again after each test.
#include "app/paths.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "framework/sci_interface.h"
#include "framework/win32_helpers.h"
#include "app/command_ids.h"
#include "shell/commands/command_dispatch_tools.h"
#include "shell/commands/tool_command_rules.h"
#include "shell/bars/main_menu.h"
#include "shell/documents/open_document.h"
#include "testing/editor_frame.h"
#include "testing/numbered_texts.h"
#include "testing/tool_test_helpers.h"
#include "toolsmgr/tools_ids.h"
#include "toolsmgr/tools_main.h"

#include <htmlhelp.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const wchar_t* const kSiblingFolders[] = {L"VIRN_TOOLS", L"VIRN_CODEKEEPER", L"VIRN_KBDMACROS",
                                          L"VIRN_CODETIPS", L"VIRN_BACKUPMGR", L"Velmar"};

// The first window of this thread, other than the frame, that turns up visible while a modal
// command runs: seen and closed.
struct ModalVisit {
    HWND frame = nullptr;
    bool seen = false;
    std::wstring className;
};
// A timer without a window hands its callback no data of the caller's, so the visit travels
// through this pointer. It is set only while SendModal runs, and both callbacks read it without a
// null check.
ModalVisit* visit = nullptr;

// Returning FALSE ends the enumeration, so one pass records and closes a single window even when
// several are visible.
BOOL CALLBACK CloseVisible(HWND window, LPARAM) {
    if (window == visit->frame || !IsWindowVisible(window))
        return TRUE;
    visit->seen = true;
    visit->className = GetWindowClassName(window);
    // Posted, not sent: the window closes from its own modal loop after this callback has
    // returned.
    PostMessageW(window, WM_CLOSE, 0, 0);
    return FALSE;
}

// Called from the message loop of the modal window itself, because the test is still inside
// SendMessageW at that time. A tick that finds no visible window leaves the timer running for
// another try.
void CALLBACK LookForModal(HWND, UINT, UINT_PTR timer, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), CloseVisible, 0);
    if (visit->seen)
        KillTimer(nullptr, timer);
}

// Holds what a test needs around its commands: the frame, its status bar, the scratch folder and
// the record of message boxes. Google Test makes a new object for each test, so none of these
// members carries over.
class ToolCommands : public ::testing::Test {
protected:
    void SetUp() override {
        UseNumberedTexts();
        startFolder_ = CurrentFolder();
        frame_ = std::make_unique<EditorFrame>(L"VIRN_FB tools");
        ASSERT_NE(frame_->window, nullptr);
        status_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame_->window,
                                  nullptr, nullptr, nullptr);
        // Right edges in client coordinates, the last reaching to the border: part 0 ends at 60
        // and part 1 runs from 60 to 120. These two are the parts that the mode and compiler
        // commands write.
        int parts[] = {60, 120, 210, 510, -1};
        SendMessageW(status_, SB_SETPARTS, 5, reinterpret_cast<LPARAM>(parts));
        Application->SetStatusBar(status_);
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        scratch_ = MakeTestFolder(L"virn tool commands");
        SetCurrentDirectoryW(scratch_.c_str());
    }
    void TearDown() override {
        // Comes first because Windows does not remove a folder while it is a process's current
        // one.
        SetCurrentDirectoryW(startFolder_.c_str());
        // Destroys the frame, and with it the child status bar, before the files around it are
        // deleted.
        frame_.reset();
        for (const wchar_t* folder : kSiblingFolders)
            RemoveTree(InProgram(folder));
        DeleteFileW(InProgram(L"VIRN_FB.CHM").c_str());
        DeleteFileW((InProgram(L"VIRN_FB.ini")).c_str());
        RemoveTree(scratch_);
    }
    static std::wstring InProgram(const std::wstring& relative) { return JoinPath(ProgramFolder(), relative); }
    // A recorder stand-in at the path, its folders made on the way.
    static std::wstring Place(const std::wstring& path, const wchar_t* standin = L"recorder_standin.exe") {
        // Starts at index 3 to skip the root: for C:\\a\\b\\x.exe it makes C:\\a and then
        // C:\\a\\b. The call fails for a folder that exists already, and that result is ignored on
        // purpose.
        for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
            CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
        EXPECT_TRUE(CopyProgram(StandinPath(standin), path)) << Utf8(path);
        return path;
    }
    // SendMessageW returns only when the handler is done, and draining the queue then carries out
    // what the handler posted. A caller can therefore check the frame's state straight away.
    void Send(int id) {
        SendMessageW(frame_->window, WM_COMMAND, static_cast<WPARAM>(id), 0);
        DrainMessages();
    }
    // Tells whether the command showed a window, and optionally of which class. The timer has to
    // be set before the command is sent, since Send does not come back until a modal window has
    // been closed.
    bool SendModal(int id, std::wstring* className = nullptr) {
        ModalVisit v;
        v.frame = frame_->window;
        visit = &v;
        UINT_PTR timer = SetTimer(nullptr, 0, 100, LookForModal);
        Send(id);
        // Needed when no window turned up: the timer would otherwise tick on and use the pointer
        // after it is null. When the callback has already stopped the timer, this call merely
        // fails.
        KillTimer(nullptr, timer);
        visit = nullptr;
        if (className)
            *className = v.className;
        return v.seen;
    }
    std::wstring StatusPart(int part) {
        // SB_GETTEXTW is given no buffer size, so the text of a part has to fit in these 256
        // characters with its terminator.
        wchar_t text[256] = {};
        SendMessageW(status_, SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text));
        return text;
    }

    // Held by pointer so that TearDown can choose the moment of its end.
    std::unique_ptr<EditorFrame> frame_;
    HWND status_ = nullptr;
    // The scratch path ends in a backslash, so names are appended to it directly.
    std::wstring startFolder_, scratch_;
    BoxAnswers boxes_;
};

TEST_F(ToolCommands, EveryProgramCommandStartsItsProgramByQuotedPathOrNothing) {
    struct Case {
        int id;
        std::wstring program;                // where the stand-in goes
        // Left empty, it stands for the quoted program path and is filled in by the loop.
        std::wstring commandLine;            // what it must be started with
        std::function<void(const std::wstring&)> name;  // tells the editor the program, if needed
        bool testMissing = true;             // a missing one must start nothing (not for accessories)
    };
    // The space in the folder name makes the quotes matter: unquoted, the command line would break
    // after "my".
    std::wstring tools = scratch_ + L"my tools\\";
    auto quoted = [](const std::wstring& p) { return L"\"" + p + L"\""; };
    auto none = [](const std::wstring&) {};
    std::vector<Case> cases = {
        {IDM_FILE_COMMAND_PROMPT, tools + L"shell.exe", quoted(tools + L"shell.exe"),
         [](const std::wstring& p) { SetEnvironmentVariableW(L"COMSPEC", p.c_str()); }, false},
        {IDM_EDIT_CHARACTER_MAP, scratch_ + L"CharMap.exe", L"\"CharMap.exe\"", none, false},
        {IDM_TOOLS_NOTEPAD, scratch_ + L"Notepad.exe", L"\"Notepad.exe\"", none, false},
        {IDM_TOOLS_PAINT, scratch_ + L"mspaint.exe", L"\"mspaint.exe\"", none, false},
        {IDM_TOOLS_CALCULATOR, scratch_ + L"CALC.EXE", L"\"CALC.EXE\"", none, false},
        {IDM_TOOLS_MANAGER, InProgram(L"VIRN_TOOLS\\VIRN_TOOLS.EXE"), L"", none},
        {IDM_TOOLS_CODEKEEPER, InProgram(L"VIRN_CODEKEEPER\\VIRN_CODEKEEPER.EXE"), L"", none},
        {IDM_TOOLS_MACROS_EDITOR, InProgram(L"VIRN_KBDMACROS\\VIRN_KBDMACROS.EXE"), L"", none},
        {IDM_TOOLS_CODETIPS_EDITOR, InProgram(L"VIRN_CODETIPS\\VIRN_CODETIPS.EXE"), L"", none},
        {IDM_TOOLS_BACKUP_MANAGER, InProgram(L"VIRN_BACKUPMGR\\VIRN_BACKUPMGR.exe"), L"", none},
        {IDM_TOOLS_VISUAL_DESIGNER, tools + L"designer.exe", L"",
         [](const std::wstring& p) { Application->SetVisualDesignerPath(WideToAnsi(p)); }},
        {IDM_TOOLS_ICON_EDITOR, tools + L"icons.exe", L"",
         [](const std::wstring& p) { Application->SetIconEditorPath(WideToAnsi(p)); }},
        {IDM_TOOLS_IMAGE_EDITOR, tools + L"images.exe", L"",
         [](const std::wstring& p) { Application->SetImageEditorPath(WideToAnsi(p)); }},
    };
    for (Case& c : cases) {
        if (c.commandLine.empty())
            c.commandLine = quoted(c.program);
        // A missing accessory is not tried, as the search would go on to the system's own program
        // and really start it.
        if (c.testMissing) {
            Send(c.id);  // no program (or an empty setting): nothing starts, nothing is shown
            // Confirms that the run above truly had no program; a leftover copy would make it
            // prove nothing.
            EXPECT_FALSE(FileExists(c.program)) << c.id;
        }
        c.name(Place(c.program));
        Send(c.id);
        std::string record = WaitForRunRecord(c.program);
        EXPECT_EQ(RecordedValue(record, "command"), Utf8(c.commandLine)) << c.id;
        EXPECT_EQ(RecordedValue(record, "show"), "1") << c.id;
    }
    EXPECT_TRUE(boxes_.asked.empty());
}

LRESULT CALLBACK CalculatorProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcW(w, m, wp, lp); }

TEST_F(ToolCommands, ARunningCalculatorIsBroughtForwardInsteadOfStartingOne) {
    // Placed although it must not run: if the command did start it, its record would give that
    // away.
    std::wstring calc = Place(scratch_ + L"CALC.EXE");
    WNDCLASSW wc = {};
    wc.lpfnWndProc = CalculatorProc;
    wc.lpszClassName = L"SciCalc";
    RegisterClassW(&wc);
    HWND calculator = CreateWindowExW(0, L"SciCalc", L"Calculator", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                      200, 200, nullptr, nullptr, nullptr, nullptr);
    // Minimized first, so that the check below can tell a restored window from one that was merely
    // left alone.
    ShowWindow(calculator, SW_MINIMIZE);
    Send(IDM_TOOLS_CALCULATOR);
    EXPECT_FALSE(IsIconic(calculator));
    EXPECT_EQ(GetForegroundWindow(), calculator);
    Sleep(500);
    EXPECT_FALSE(FileExists(calc + L".run.txt"));
    // The window goes before its class, which cannot be unregistered while a window of it exists.
    DestroyWindow(calculator);
    UnregisterClassW(L"SciCalc", nullptr);
}

TEST_F(ToolCommands, ModalCommandsShowTheShellsRunDialogAndTheLastCompilerOutput) {
    std::wstring className;
    EXPECT_TRUE(SendModal(IDM_RUN_SHELL_RUN_DIALOG, &className));
    EXPECT_EQ(className, L"#32770");
    EXPECT_FALSE(SendModal(IDM_TOOLS_COMPILER_OUTPUT));  // no log yet
    Application->SetCompilerLog("compiling: prog.bas");
    EXPECT_TRUE(SendModal(IDM_TOOLS_COMPILER_OUTPUT));
    // A modal window disables its owner, and the frame must take input again once the window has
    // closed.
    EXPECT_TRUE(IsWindowEnabled(frame_->window));
}

TEST_F(ToolCommands, ExploreFollowsTheUntitledRuleAndTheDocumentsFolder) {
    HelpCallRecorder help;
    // The folder is handed over without its closing backslash, unlike scratch_.
    std::wstring folder = scratch_.substr(0, scratch_.size() - 1);
    Send(IDM_FILE_NEW);  // "Untitled1.bas", with no copy in the current folder
    Send(IDM_SEARCH_EXPLORE_FOLDER);
    EXPECT_TRUE(help.calls().empty());
    // The empty file alone changes the outcome: an untitled document counts as having a folder
    // once a file of its name lies in the current one.
    WriteBytes(scratch_ + L"Untitled1.bas", "");
    Send(IDM_SEARCH_EXPLORE_FOLDER);
    ASSERT_EQ(help.calls().size(), 1u);
    EXPECT_EQ(help.calls()[0].verb, L"explore");
    EXPECT_EQ(help.calls()[0].file, folder);

    CreateDirectoryW((scratch_ + L"sub dir").c_str(), nullptr);
    WriteBytes(scratch_ + L"sub dir\\prog.bas", "print 1");
    ASSERT_NE(OpenDocumentFile(scratch_ + L"sub dir\\prog.bas"), nullptr);
    Send(IDM_SEARCH_EXPLORE_FOLDER);
    // The command also moves the current folder to the document's, away from the scratch folder
    // set up at the start.
    EXPECT_EQ(CurrentFolder(), scratch_ + L"sub dir");
    ASSERT_EQ(help.calls().size(), 2u);
    EXPECT_EQ(help.calls()[1].file, scratch_ + L"sub dir");

    Send(IDM_SEARCH_WINDOWS_SEARCH);
    ASSERT_EQ(help.calls().size(), 3u);
    EXPECT_EQ(help.calls()[2].verb, L"find");
    EXPECT_EQ(help.calls()[2].file, scratch_ + L"sub dir");
}

// "C:" alone would name the drive's current folder, which is the scratch folder here.
TEST_F(ToolCommands, ExploreOfADocumentInADriveRootOpensTheRoot) {
    HelpCallRecorder help;
    // The first three characters are the root with its backslash, as in C:\\.
    std::wstring drive = scratch_.substr(0, 3);
    std::wstring file = drive + L"virn explore root.bas";
    WriteBytes(file, "print 1");
    ASSERT_NE(OpenDocumentFile(file), nullptr);
    Send(IDM_SEARCH_EXPLORE_FOLDER);
    // Deleted ahead of the checks, since a failing ASSERT leaves the test at once and would strand
    // the file in the drive's root.
    DeleteFileW(file.c_str());
    EXPECT_EQ(CurrentFolder(), drive);
    ASSERT_EQ(help.calls().size(), 1u);
    EXPECT_EQ(help.calls()[0].file, drive);
}

TEST_F(ToolCommands, HelpFilesFollowTheSelectedCompilerAndTheirEnding) {
    HelpCallRecorder help;
    Application->SetQorWinHelpPath("C:\\fb\\FB.HLP");
    // The mixed-case ending shows that it is compared without regard to case.
    Application->SetQorCCHelpPath("C:\\fb\\fb.Chm");
    // Compiler 1 leads to the WinHelp file and compiler 2 to the HTML one. The last two rows
    // select the opposite compiler, to show that the commands naming a compiler keep to their own
    // file.
    struct Case {
        int compiler, id;
        const char* kind;
        const wchar_t* file;
        UINT command;
        int searchSize;
    } cases[] = {
        {1, IDM_HELP_COMPILER_CONTENTS, "win", L"C:\\fb\\FB.HLP", HELP_CONTENTS, -1},
        {1, IDM_HELP_COMPILER_INDEX, "win", L"C:\\fb\\FB.HLP", HELP_CONTENTS, -1},
        {1, IDM_HELP_COMPILER_SEARCH, "win", L"C:\\fb\\FB.HLP", HELP_FINDER, -1},
        {2, IDM_HELP_COMPILER_CONTENTS, "html", L"C:\\fb\\fb.Chm", HH_DISPLAY_TOC, -1},
        {2, IDM_HELP_COMPILER_INDEX, "html", L"C:\\fb\\fb.Chm", HH_DISPLAY_INDEX, -1},
        {2, IDM_HELP_COMPILER_SEARCH, "html", L"C:\\fb\\fb.Chm", HH_DISPLAY_SEARCH, 32},
        {2, IDM_HELP_COMPILER1_HELP, "win", L"C:\\fb\\FB.HLP", HELP_FINDER, -1},
        {1, IDM_HELP_COMPILER2_HELP, "html", L"C:\\fb\\fb.Chm", HH_DISPLAY_TOPIC, -1},
    };
    for (const Case& c : cases) {
        Application->SetSelectedCompiler(c.compiler);
        // The recorder keeps adding to one list, so it is emptied to leave a single call per row.
        RecordedHelpCalls().clear();
        Send(c.id);
        ASSERT_EQ(help.calls().size(), 1u) << c.id;
        EXPECT_EQ(help.calls()[0].kind, c.kind) << c.id;
        EXPECT_EQ(help.calls()[0].file, c.file) << c.id;
        EXPECT_EQ(help.calls()[0].command, c.command) << c.id;
        EXPECT_EQ(help.calls()[0].searchSize, c.searchSize) << c.id;
    }
    RecordedHelpCalls().clear();
    // The .pdf ending has no help viewer here and the other path is empty. The table's last row
    // left compiler 1 selected, so the contents command meets the empty path.
    Application->SetQorCCHelpPath("C:\\fb\\fb.pdf");
    Application->SetQorWinHelpPath("");
    for (int id : {IDM_HELP_COMPILER2_HELP, IDM_HELP_COMPILER1_HELP, IDM_HELP_COMPILER_CONTENTS,
                   IDM_HELP_EDITOR_HELP})
        Send(id);
    EXPECT_TRUE(help.calls().empty());
    // Only the file's presence counts, as the recorder takes the call and no viewer reads these
    // three bytes.
    WriteBytes(InProgram(L"VIRN_FB.CHM"), "chm");
    Send(IDM_HELP_EDITOR_HELP);
    ASSERT_EQ(help.calls().size(), 1u);
    EXPECT_EQ(help.calls()[0].file, InProgram(L"VIRN_FB.CHM"));
    EXPECT_EQ(help.calls()[0].command, static_cast<UINT>(HH_DISPLAY_TOPIC));

    RecordedHelpCalls().clear();
    // Relies on the web commands having consecutive ids; one added inside the range changes the
    // count of four below.
    for (int id = IDM_HELP_WEB_FREEBASIC_FORUM; id <= IDM_HELP_WEB_CODE_SEARCH; ++id)
        Send(id);
    ASSERT_EQ(help.calls().size(), 4u);
    for (const HelpCall& call : help.calls()) {
        EXPECT_EQ(call.kind, "shell");
        EXPECT_EQ(call.verb, L"open");
        EXPECT_EQ(call.file.rfind(L"https://", 0), 0u);
    }
}

TEST_F(ToolCommands, ModesAndTheCompilerSwitchWriteTheStatusBar) {
    const wchar_t* modes[] = {L"   Gui", L" Console", L"  Param 1", L"  Param 2"};
    // The mode ids are consecutive too and the stored setting counts from 1: k = 2 sends the third
    // id, stores 3 and shows "  Param 1".
    for (int k = 0; k < 4; ++k) {
        Send(IDM_COMPILE_MODE_GUI + k);
        EXPECT_EQ(Application->GetSelectedHeaders(), k + 1);
        EXPECT_EQ(StatusPart(1), modes[k]);
    }
    Application->SetSelectedCompiler(1);
    Send(IDM_COMPILE_SWITCH_COMPILER);
    EXPECT_EQ(Application->GetSelectedCompiler(), 2);
    EXPECT_EQ(StatusPart(0), L" FB n\u00B02");
    Send(IDM_COMPILE_SWITCH_COMPILER);
    EXPECT_EQ(Application->GetSelectedCompiler(), 1);
    EXPECT_EQ(StatusPart(0), L" FB n\u00B01");
    // A number outside the pair goes to 2 as well. Switching by 3 - n would serve for 1 and 2 but
    // turn 5 into -2.
    Application->SetSelectedCompiler(5);
    Send(IDM_COMPILE_SWITCH_COMPILER);
    EXPECT_EQ(Application->GetSelectedCompiler(), 2);

    // F7 is taken and does nothing; the faces of the drop-down buttons take the default route.
    EXPECT_TRUE(DispatchToolsAndHelpCommand(frame_->window, IDM_TOOLS_F7, 0));
    for (int face : {7004, 7005, 7006, 7013, 7003})
        EXPECT_EQ(FindToolCommandRow(face), nullptr) << face;
}

TEST_F(ToolCommands, FindInFilesWritesItsConfigurationOnceAndStartsTheTool) {
    std::wstring ini = InProgram(L"VIRN_TOOLS\\Tarvik.ini");
    Send(IDM_SEARCH_FIND_IN_FILES);  // no tool: no configuration either
    // The tool is looked for before the configuration is written, so a failed start leaves no file
    // behind.
    EXPECT_FALSE(FileExists(ini));
    std::wstring tool = Place(InProgram(L"VIRN_TOOLS\\Tarvik.Exe"));
    Send(IDM_SEARCH_FIND_IN_FILES);
    EXPECT_EQ(ReadBytes(ini), TarvikIniFileText(WideToAnsi(ProgramFolder()) + "\\"));
    // The comparison above uses the program's own text function on both sides; this one pins the
    // editor's path in it independently.
    EXPECT_NE(ReadBytes(ini).find("= " + WideToAnsi(ProgramFolder()) + "\\VIRN_FB.EXE %pfe%"), std::string::npos);
    EXPECT_EQ(RecordedValue(WaitForRunRecord(tool), "command"), Utf8(L"\"" + tool + L"\""));
    // A file that exists already, whatever it holds, must come through the next start unchanged.
    WriteBytes(ini, "[Dialog]\r\nmine\r\n");
    Send(IDM_SEARCH_FIND_IN_FILES);
    EXPECT_EQ(ReadBytes(ini), "[Dialog]\r\nmine\r\n");
}

TEST_F(ToolCommands, VelmarEndingWith254PastesTheClipboard) {
    HWND document = OpenDocumentFile(scratch_ + L"form.bas");
    ASSERT_NE(document, nullptr);
    HWND editor = Application->GetActiveEditor();
    SciSetText(editor, "' form\r\n");
    // Puts the caret at the end, where the pasted text is expected.
    SciGotoPos(editor, SciGetTextLength(editor));
    Send(IDM_TOOLS_VELMAR);  // not there: nothing
    EXPECT_EQ(SciGetTextBytes(editor), "' form\r\n");
    std::wstring velmar = InProgram(L"Velmar\\Velmar.exe");
    Place(velmar, L"velmar0_standin.exe");
    Send(IDM_TOOLS_VELMAR);
    // An ending with 0 pastes nothing. The text is read without waiting, so the command itself has
    // to last until the program has ended.
    EXPECT_EQ(SciGetTextBytes(editor), "' form\r\n");
    Place(velmar, L"velmar254_standin.exe");
    Send(IDM_TOOLS_VELMAR);
    EXPECT_EQ(SciGetTextBytes(editor), "' form\r\nMessageBox(0, \"designed\")");
}

// Tools saved in a running VIRN_TOOLS (started by F11's command) show in an editor menu built
// afterwards, and their commands find them by their ids although their captions differ.
TEST_F(ToolCommands, AToolSavedInTheRunningToolsManagerRunsFromTheMenus) {
    std::wstring built = VIRN_TEST_PROGRAM_DIR L"\\VIRN_TOOLS\\";
    Place(InProgram(L"VIRN_TOOLS\\VIRN_TOOLS.EXE"));
    ASSERT_TRUE(CopyProgram(built + L"VIRN_TOOLS.exe", InProgram(L"VIRN_TOOLS\\VIRN_TOOLS.EXE")));
    ASSERT_TRUE(CopyProgram(built + L"TRM.dll", InProgram(L"VIRN_TOOLS\\TRM.dll")));
    Send(IDM_TOOLS_MANAGER);
    HWND manager = nullptr;
    // The manager is another process and its window appears in its own time: 200 tries of 50 ms
    // allow about ten seconds.
    for (int i = 0; i < 200 && !manager; ++i, Sleep(50))
        manager = FindRunningToolsManager();
    ASSERT_NE(manager, nullptr);

    std::wstring tool = Place(scratch_ + L"my tools\\tool.exe");
    WriteBytes(scratch_ + L"guide.chm", "chm");
    WriteBytes(scratch_ + L"manual.pdf", "pdf");
    // Fills in the manager's fields and presses Save as a click would. The call returns when the
    // save has been handled, so the next one does not overwrite fields still in use.
    auto save = [manager](const std::wstring& name, const std::wstring& path, const std::wstring& arguments) {
        SetWindowTextW(GetDlgItem(manager, IDC_TOOL_NAME), name.c_str());
        SetWindowTextW(GetDlgItem(manager, IDC_TOOL_PATH), path.c_str());
        SetWindowTextW(GetDlgItem(manager, IDC_TOOL_ARGUMENTS), arguments.c_str());
        SendMessageW(GetDlgItem(manager, IDC_TOOL_SHOW_IN_MENU), BM_SETCHECK, BST_CHECKED, 0);
        // A message box over the tools manager would hold the save: give up after a while.
        DWORD_PTR result = 0;
        EXPECT_NE(SendMessageTimeoutW(manager, WM_COMMAND, MAKEWPARAM(IDC_TOOL_SAVE, BN_CLICKED),
                                      reinterpret_cast<LPARAM>(GetDlgItem(manager, IDC_TOOL_SAVE)),
                                      SMTO_NORMAL, 10000, &result), 0) << Utf8(name);
    };
    // In a menu a single ampersand marks the access key, so the names holding one must come back
    // with it doubled.
    save(L"Tom & Jerry", tool, L"--x \"y z\"");
    save(L"Guide & Co", scratch_ + L"guide.chm", L"ignored");
    save(L"The Manual", scratch_ + L"manual.pdf", L"-p 2");

    // The three entries are spread over two menus, each numbered from its own base: tool.exe is 1
    // among the tools, guide.chm is 1 and manual.pdf 2 among the documents.
    BuildMainMenuFor(frame_->narvo, ProgramFolder());
    EXPECT_EQ(GetMenuItemText(Application->GetToolsMenu(), IDM_TOOL_ITEM_BASE + 1, FALSE), L"Tom && Jerry");
    EXPECT_EQ(GetMenuItemText(Application->GetDocumentationMenu(), IDM_DOCUMENTATION_ITEM_BASE + 1, FALSE),
              L"Guide && Co");
    Send(IDM_TOOL_ITEM_BASE + 1);
    std::string record = WaitForRunRecord(tool);
    EXPECT_EQ(RecordedValue(record, "command"), Utf8(L"\"" + tool + L"\" --x \"y z\""));
    EXPECT_EQ(RecordedValue(record, "folder"), Utf8(scratch_ + L"my tools"));
    // The tool starts in its own folder, while the editor ends up in the parent of the program
    // folder: FolderOfFile drops the last name of a path that has no closing backslash.
    EXPECT_EQ(CurrentFolder(), FolderOfFile(ProgramFolder()));

    HelpCallRecorder help;
    Send(IDM_DOCUMENTATION_ITEM_BASE + 1);
    Send(IDM_DOCUMENTATION_ITEM_BASE + 2);
    ASSERT_EQ(help.calls().size(), 2u);
    EXPECT_EQ(help.calls()[0].kind, "html");
    EXPECT_EQ(help.calls()[0].file, scratch_ + L"guide.chm");
    EXPECT_EQ(help.calls()[0].command, static_cast<UINT>(HH_DISPLAY_TOPIC));
    EXPECT_EQ(help.calls()[1].kind, "shell");
    EXPECT_EQ(help.calls()[1].file, scratch_ + L"manual.pdf");
    // The arguments saved with a document reach the shell, here for the PDF.
    EXPECT_EQ(help.calls()[1].parameters, L"-p 2");

    // The manager has to be gone before TearDown, because Windows does not delete the file of a
    // running program.
    PostMessageW(manager, WM_CLOSE, 0, 0);
    for (int i = 0; i < 200 && IsWindow(manager); ++i)
        Sleep(50);
    EXPECT_FALSE(IsWindow(manager));
    Sleep(300);  // the process lets go of its files
}

}  // namespace
