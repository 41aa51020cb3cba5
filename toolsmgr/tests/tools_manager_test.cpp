// The tools manager's window in the test process: a real list, edits and buttons, the real
// TRM.DLL, its texts from the language file that lang.ini names in the folder above it.
#include "app/program_folder.h"
#include "framework/control_wrappers.h"
#include "framework/dialog_responders.h"
#include "framework/narvo.h"
#include "testing/test_seams.h"
#include "framework/win32_helpers.h"
#include "testing/test_folders.h"
#include "testing/tool_test_helpers.h"
#include "toolsmgr/tools_database.h"
#include "toolsmgr/tools_ids.h"
#include "toolsmgr/tools_main.h"
#include "toolsmgr/tools_run.h"
#include "toolsmgr/tools_texts.h"

#include <commctrl.h>
#include <htmlhelp.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Tests work the window through the ToolsManager fixture with the messages that typing and
// clicking produce, then compare the controls, the records read back from the database file and
// the message boxes gathered in boxes_. SetUp builds the folders and loads the texts before a
// window exists. Open and Close can be paired repeatedly within one test, which is how a second
// start is imitated. Expected strings such as T491 are numbered texts, so an assertion names the
// text number that the program has to show.
void Drain() {
    MSG m;
    // A WM_QUIT met here is removed and dropped, so it cannot end a message loop that runs later
    // on this thread.
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
        if (m.message != WM_QUIT)
            DispatchMessageW(&m);
}

// Fits both the insert and the update slot of ToolStore. It writes nothing, and its result is the
// 2 in the expected message "T2 2T501".
int TRM_CALL FailingWrite(int, const char*, int) { return TRM_IO_ERROR; }

class ToolsManager : public ::testing::Test {
protected:
    // editorFolder_ and toolFolder_ end with a backslash and programFolder_ does not, so paths
    // below programFolder_ must add their own.
    void SetUp() override {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
        InitCommonControlsEx(&icc);
        // Running a tool changes the current folder of the whole process, so it is kept here for
        // TearDown to restore.
        startFolder_ = CurrentFolder();
        editorFolder_ = MakeTestFolder(L"virn tools manager");
        programFolder_ = editorFolder_ + L"VIRN_TOOLS";
        CreateDirectoryW(programFolder_.c_str(), nullptr);
        toolFolder_ = editorFolder_ + L"My Tools\\";
        CreateDirectoryW(toolFolder_.c_str(), nullptr);
        ASSERT_TRUE(CopyProgram(StandinPath(L"recorder_standin.exe"), toolFolder_ + L"tool.exe"));
        WriteNumberedLanguage(editorFolder_);
        LoadToolsManagerTexts(programFolder_);
        // This is shared by the whole process; clearing it keeps a browse in one test from
        // choosing the initial folder in the next.
        LastBrowseFolder.clear();
    }
    // The order matters: the window and the database file are closed first, then the current
    // folder is moved out of the tree, because Windows does not remove a folder that is a
    // process's current one.
    void TearDown() override {
        Close();
        SetCurrentDirectoryW(startFolder_.c_str());
        RemoveTree(editorFolder_);
    }
    // The result is kept in opened_ instead of being asserted, so a test that depends on it checks
    // it itself.
    void Open() {
        narvo_ = std::make_unique<CNarvo>();
        opened_ = OpenToolsManager(*narvo_, programFolder_);
        window_ = narvo_->GetHandle();
        Drain();
    }
    // May run twice or after the window has closed itself: IsWindow skips a dead handle, and
    // CloseToolsDatabase does nothing once the handle is 0. The window is destroyed while its
    // CNarvo still exists.
    void Close() {
        if (window_ && IsWindow(window_))
            DestroyWindow(window_);
        Drain();
        CloseToolsDatabase();
        narvo_.reset();
        window_ = nullptr;
    }
    HWND Control(int id) { return GetDlgItem(window_, id); }
    void Type(int id, const std::wstring& text) { SetWindowTextW(Control(id), text.c_str()); }
    std::wstring Field(int id) { return GetWindowTextString(Control(id)); }
    // BM_CLICK makes the button notify its parent before SendMessageW returns, so the command has
    // been handled by then; Drain delivers what was posted meanwhile.
    void Click(int id) {
        SendMessageW(Control(id), BM_CLICK, 0, 0);
        Drain();
    }
    void Fill(const std::wstring& name, const std::wstring& path, const std::wstring& arguments, bool show) {
        Type(IDC_TOOL_NAME, name);
        Type(IDC_TOOL_PATH, path);
        Type(IDC_TOOL_ARGUMENTS, arguments);
        SendMessageW(Control(IDC_TOOL_SHOW_IN_MENU), BM_SETCHECK, show ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    // The list notifies its window as a click of the user would.
    void Select(int index, WORD notification = LBN_SELCHANGE) {
        HWND list = Control(IDC_TOOLS_LIST);
        ListSetCurSel(list, index);
        // LB_SETCURSEL sends no notification to the parent, so one is built by hand: control id in
        // the low word, notification code in the high word, list handle in lParam.
        SendMessageW(window_, WM_COMMAND, MAKEWPARAM(IDC_TOOLS_LIST, notification), reinterpret_cast<LPARAM>(list));
        Drain();
    }
    std::vector<std::wstring> Items() {
        std::vector<std::wstring> items;
        HWND list = Control(IDC_TOOLS_LIST);
        int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            items.push_back(ListGetItemText(list, i));
        return items;
    }
    // Reads by the file's path and not from the list, so a test can tell a changed list from a
    // changed database.
    std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const ToolFields& tool : DatabaseTools(DatabasePath()))
            names.push_back(tool.name);
        return names;
    }
    std::wstring DatabasePath() { return programFolder_ + L"\\VIRN_TOOLS.TRM"; }
    std::wstring Status() {
        wchar_t text[512] = {};
        SendMessageW(Control(IDC_TOOLS_STATUS), SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
        return text;
    }
    // Goes through the fields and the Save button, unlike the program's function of the same name.
    // It does not check the outcome, so tests of refused and failed saves use it too.
    void SaveTool(const std::wstring& name, const std::wstring& path, const std::wstring& arguments = L"") {
        Fill(name, path, arguments, true);
        Click(IDC_TOOL_SAVE);
    }

    std::wstring startFolder_, editorFolder_, programFolder_, toolFolder_;
    std::unique_ptr<CNarvo> narvo_;
    HWND window_ = nullptr;
    bool opened_ = false;
    BoxAnswers boxes_;
};

// FillToolList returns 0 for the new database, and that count is what makes FocusFirstField choose
// the name field over the list.
TEST_F(ToolsManager, FirstStartCreatesTheDatabaseAndWaitsInTheNameField) {
    Open();
    ASSERT_TRUE(opened_);
    EXPECT_TRUE(RegularFileExists(DatabasePath()));
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(GetFocus(), Control(IDC_TOOL_NAME));
    EXPECT_EQ(GetWindowTextString(window_), L"T500");
    EXPECT_EQ(Field(IDC_TOOL_SHOW_IN_MENU), L"T507");
    EXPECT_EQ(Field(IDC_TOOL_RUN), L"T508");
    EXPECT_EQ(FindRunningToolsManager(), window_);
    EXPECT_EQ(SendMessageW(Control(IDC_TOOL_NAME), EM_GETLIMITTEXT, 0, 0), 64);
    EXPECT_EQ(SendMessageW(Control(IDC_TOOL_ARGUMENTS), EM_GETLIMITTEXT, 0, 0), 1023);
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(ToolsManager, ASecondStartListsTheToolsAndShowsTheFirst) {
    Open();
    // Beta is saved before Alpha, so the expected order cannot come from the order of saving.
    SaveTool(L"Beta", toolFolder_ + L"tool.exe", L"-b");
    SaveTool(L"Alpha", toolFolder_ + L"tool.exe", L"-a");
    Close();
    Open();
    EXPECT_EQ(Items(), (std::vector<std::wstring>{L"Alpha", L"Beta"}));
    EXPECT_EQ(GetFocus(), Control(IDC_TOOLS_LIST));
    EXPECT_EQ(ListGetCurSel(Control(IDC_TOOLS_LIST)), 0);
    // Setting the selection by message notifies nobody; the fields are filled because
    // FocusFirstField calls ShowSelectedTool itself.
    EXPECT_EQ(Field(IDC_TOOL_ARGUMENTS), L"-a");
}

TEST_F(ToolsManager, SavingKeepsOneItemAndOneRecordPerName) {
    Open();
    std::wstring tool = toolFolder_ + L"tool.exe";
    SaveTool(L"Foo", tool, L"one");
    EXPECT_EQ(Items(), std::vector<std::wstring>{L"Foo"});
    EXPECT_EQ(Status(), L"T491");

    // The same name with another path replaces the record.
    std::wstring other = toolFolder_ + L"other.exe";
    ASSERT_TRUE(CopyProgram(tool, other));
    SaveTool(L"Foo", other, L"two");
    EXPECT_EQ(Items(), std::vector<std::wstring>{L"Foo"});
    std::vector<ToolFields> stored = DatabaseTools(DatabasePath());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].path, WideToAnsi(other));
    EXPECT_EQ(stored[0].arguments, "two");
    EXPECT_TRUE(stored[0].showInMenu);

    // Only the letter case differs: the item follows the record's new name.
    SaveTool(L"FOO", tool, L"three");
    // SelectSavedItem finds "Foo" without regard to case, sees that the text differs from "FOO",
    // deletes the item and adds the new spelling. Without the deletion the old spelling would stay
    // in the list.
    EXPECT_EQ(Items(), std::vector<std::wstring>{L"FOO"});
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"FOO"});

    // Leading blanks are not stored, so the trimmed item finds its record again.
    SaveTool(L"  Bar", tool);
    EXPECT_EQ(Items(), (std::vector<std::wstring>{L"Bar", L"FOO"}));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Bar", "FOO"}));
    // Saving left Bar selected at index 0, so the selection moves to FOO and back to load each
    // record anew.
    Select(1);
    EXPECT_EQ(Field(IDC_TOOL_NAME), L"FOO");
    EXPECT_EQ(Field(IDC_TOOL_ARGUMENTS), L"three");
    // Showing a tool writes its path to the status bar, which replaces the T491 left by the save.
    EXPECT_EQ(Status(), tool);
    Select(0);
    EXPECT_EQ(Field(IDC_TOOL_NAME), L"Bar");
    EXPECT_EQ(Field(IDC_TOOL_ARGUMENTS), L"");
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(ToolsManager, NewClearsAndDeleteRemovesTheSelectedTool) {
    Open();
    std::wstring tool = toolFolder_ + L"tool.exe";
    SaveTool(L"One", tool);
    SaveTool(L"Two", tool, L"x");
    Click(IDC_TOOL_NEW);
    EXPECT_EQ(Field(IDC_TOOL_NAME), L"");
    EXPECT_EQ(Field(IDC_TOOL_PATH), L"");
    EXPECT_EQ(Field(IDC_TOOL_ARGUMENTS), L"");
    EXPECT_EQ(SendMessageW(Control(IDC_TOOL_SHOW_IN_MENU), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(ListGetCurSel(Control(IDC_TOOLS_LIST)), -1);
    EXPECT_EQ(Status(), L"");
    EXPECT_EQ(GetFocus(), Control(IDC_TOOL_NAME));

    Click(IDC_TOOL_DELETE);  // nothing selected: nothing deleted
    EXPECT_EQ(StoredNames().size(), 2u);
    ListAddString(Control(IDC_TOOLS_LIST), L"Ghost");  // an item with no record of its own
    // Ghost sorts first, at index 0. The search for an equal or greater key has no Ghost and lands
    // on One; ToolRecordHasKey rejects that record, and without this check the delete would remove
    // One.
    Select(0);
    Click(IDC_TOOL_DELETE);
    EXPECT_EQ(Items(), (std::vector<std::wstring>{L"Ghost", L"One", L"Two"}));
    EXPECT_EQ(StoredNames().size(), 2u);
    ListDeleteString(Control(IDC_TOOLS_LIST), 0);
    Select(0);
    Click(IDC_TOOL_DELETE);
    EXPECT_EQ(Items(), std::vector<std::wstring>{L"Two"});
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Two"});
    // After a deletion item 0 is selected and shown, so the fields now hold Two and its argument
    // x.
    EXPECT_EQ(ListGetCurSel(Control(IDC_TOOLS_LIST)), 0);
    EXPECT_EQ(Field(IDC_TOOL_ARGUMENTS), L"x");
    EXPECT_EQ(GetFocus(), Control(IDC_TOOLS_LIST));
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(ToolsManager, RefusedFieldsStoreNothing) {
    Open();
    struct Case {
        std::wstring name, path, message;
        int focus;
    } cases[] = {
        {L"", toolFolder_ + L"tool.exe", L"T467", IDC_TOOL_NAME},
        {L"Tool", L"", L"T174", IDC_TOOL_PATH},
        {L"Tool", editorFolder_ + L"My Tools", L"T174 : " + editorFolder_ + L"My Tools", IDC_TOOL_PATH},
        {L"Tool", toolFolder_ + L"*.exe", L"T174 : " + toolFolder_ + L"*.exe", IDC_TOOL_PATH},
        {L"Tool", toolFolder_ + L"missing.exe", L"T174 : " + toolFolder_ + L"missing.exe", IDC_TOOL_PATH},
    };
    // SaveTool checks the name, then an empty path, then the file. The *.exe case would match the
    // existing tool.exe in a file search, so it is the wildcard check that must refuse it.
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of one below belongs to this save alone.
        boxes_.asked.clear();
        SaveTool(c.name, c.path);
        ASSERT_EQ(boxes_.asked.size(), 1u) << Utf8(c.path);
        EXPECT_EQ(boxes_.asked[0].text, c.message);
        EXPECT_EQ(boxes_.asked[0].caption, L"T500");
        EXPECT_EQ(boxes_.asked[0].style & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
        EXPECT_EQ(GetFocus(), Control(c.focus));
        EXPECT_TRUE(StoredNames().empty());
        EXPECT_TRUE(Items().empty());
    }
}

TEST_F(ToolsManager, AFailedStoreIsReportedAndNeverShownAsSaved) {
    Open();
    std::wstring tool = toolFolder_ + L"tool.exe";
    SaveTool(L"Kept", tool, L"old");
    Click(IDC_TOOL_NEW);

    // A new ToolStore holds the real functions, so only the member replaced next fails.
    ToolStore failing;
    failing.insert = FailingWrite;
    ToolStore real = SetToolStore(failing);
    SaveTool(L"New", tool);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"T2 2T501");
    EXPECT_NE(Status(), L"T491");
    EXPECT_EQ(Items(), std::vector<std::wstring>{L"Kept"});

    // Replacing an existing tool fails: the old record stays as it was.
    failing.insert = real.insert;
    // With the real insert back, the name Kept yields TRM_KEY_PRESENT, and only that result leads
    // SaveTool to call update.
    failing.update = FailingWrite;
    SetToolStore(failing);
    SaveTool(L"Kept", tool, L"new");
    SetToolStore(real);
    ASSERT_EQ(boxes_.asked.size(), 2u);
    EXPECT_EQ(boxes_.asked[1].text, L"T2 2T501");
    std::vector<ToolFields> stored = DatabaseTools(DatabasePath());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].arguments, "old");
}

TEST_F(ToolsManager, BrowseFillsThePathAndCancelLeavesIt) {
    Open();
    std::vector<FileDialogRequest> requests;
    std::wstring answer;
    // The empty answer stands for a cancelled dialog; the second click gets a path.
    SetFileDialogResponder([&](const FileDialogRequest& r) {
        requests.push_back(r);
        return answer;
    });
    Type(IDC_TOOL_PATH, L"C:\\kept.exe");
    Click(IDC_TOOL_BROWSE);
    EXPECT_EQ(Field(IDC_TOOL_PATH), L"C:\\kept.exe");
    answer = toolFolder_ + L"tool.exe";
    Click(IDC_TOOL_BROWSE);
    // The responder refers to this test's local variables, so it must be gone before they are.
    SetFileDialogResponder(nullptr);
    EXPECT_EQ(Field(IDC_TOOL_PATH), answer);
    EXPECT_EQ(GetFocus(), Control(IDC_TOOL_PATH));
    EXPECT_EQ(LastBrowseFolder, editorFolder_ + L"My Tools");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].fileName, L"*.EXE;*.CHM;*.PDF");
    EXPECT_EQ(requests[1].filter, L"T224T226T503T225");
    EXPECT_EQ(requests[1].defaultExtension, L"EXE");
    EXPECT_EQ(requests[1].flags, static_cast<DWORD>(0x00081004));
    EXPECT_EQ(requests[1].initialFolder, CurrentFolder());  // the cancel left no folder
}

TEST_F(ToolsManager, DoubleClickStartsAProgramInItsFolderAndCloses) {
    Open();
    SaveTool(L"Recorder", toolFolder_ + L"tool.exe", L"alpha \"be ta\"");
    Select(0, LBN_DBLCLK);
    // The started program writes its record by itself, so the test has to wait for it.
    std::string record = WaitForRunRecord(toolFolder_ + L"tool.exe");
    EXPECT_EQ(RecordedValue(record, "command"), Utf8(L"\"" + toolFolder_ + L"tool.exe\" alpha \"be ta\""));
    EXPECT_EQ(RecordedValue(record, "folder") + "\\", Utf8(toolFolder_));
    EXPECT_EQ(RecordedValue(record, "show"), "1");
    EXPECT_FALSE(IsWindow(window_));
    // The tool ran in its own folder, while the manager's current folder ends as the editor's.
    EXPECT_EQ(CurrentFolder() + L"\\", editorFolder_);
}

TEST_F(ToolsManager, AProgramThatCannotStartLeavesTheWindowOpen) {
    Open();
    // The file exists, so saving accepts it, and the failure comes only when it is started.
    WriteBytes(toolFolder_ + L"broken.exe", "not a program");
    SaveTool(L"Broken", toolFolder_ + L"broken.exe");
    // Moves the current folder elsewhere, so the last check proves that the failed run set it
    // back.
    SetCurrentDirectoryW(toolFolder_.c_str());
    Click(IDC_TOOL_RUN);
    EXPECT_TRUE(IsWindow(window_));
    EXPECT_EQ(CurrentFolder() + L"\\", editorFolder_);
}

TEST_F(ToolsManager, HelpFilesGoToHtmlHelpAndOtherFilesToTheShell) {
    Open();
    WriteBytes(toolFolder_ + L"guide.chm", "chm");
    WriteBytes(toolFolder_ + L"manual.pdf", "pdf");
    SaveTool(L"Guide", toolFolder_ + L"guide.chm", L"ignored");
    SaveTool(L"Manual", toolFolder_ + L"manual.pdf", L"/page 3");
    // Guide sorts before Manual, so index 0 is the help file and index 1 the PDF. One is started
    // by double click, the other by the Run button.
    HelpCallRecorder help;
    Select(0, LBN_DBLCLK);
    Select(1);
    Click(IDC_TOOL_RUN);
    ASSERT_EQ(help.calls().size(), 2u);
    EXPECT_EQ(help.calls()[0].kind, "html");
    EXPECT_EQ(help.calls()[0].file, toolFolder_ + L"guide.chm");
    EXPECT_EQ(help.calls()[0].command, static_cast<UINT>(HH_DISPLAY_TOPIC));
    EXPECT_EQ(help.calls()[1].kind, "shell");
    EXPECT_EQ(help.calls()[1].verb, L"open");
    EXPECT_EQ(help.calls()[1].file, toolFolder_ + L"manual.pdf");
    EXPECT_EQ(help.calls()[1].parameters, L"/page 3");
    EXPECT_TRUE(IsWindow(window_));
}

TEST_F(ToolsManager, ADatabaseThatCannotBeOpenedEndsWithTheMessage) {
    CreateDirectoryW(DatabasePath().c_str(), nullptr);  // a folder where the file should be
    // RunToolsManager returns 0 even when opening fails; the message loop is skipped, so the call
    // comes back without any input.
    EXPECT_EQ(RunToolsManager(SW_SHOWNORMAL, programFolder_), 0);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"T462" + DatabasePath());
    EXPECT_EQ(boxes_.asked[0].caption, L"T500");
    EXPECT_EQ(FindRunningToolsManager(), nullptr);
}

}  // namespace
