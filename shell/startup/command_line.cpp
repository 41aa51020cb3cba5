// Hands the files of the command line to a frame: a running editor's (from a second process)
// or this editor's own once its loop runs. A missing file is reported in a box owned by the
// target frame and ends the hand-over.
#include "shell/startup/command_line.h"

#include "app/language.h"
#include "app/virn.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/startup/command_line_forms.h"
#include "app/message_box.h"

#include <shellapi.h>

#include <fstream>
#include <iterator>

namespace {

constexpr WPARAM kCopyDataTag = 12;

std::string CurrentFolderText() {
    wchar_t folder[MAX_PATH + 1] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return WideToAnsi(folder);
}

std::string ReadListFile(const std::string& path) {
    std::ifstream file(AnsiToWide(path).c_str(), std::ios::binary);
    if (!file)
        return std::string();
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// False (after telling the user) when the file is not there.
bool ReportIfMissing(HWND target, const std::string& path) {
    if (RegularFileExists(AnsiToWide(path)))
        return false;
    ShowMessage(target, UiTextWide(1) + L"\r\n" + AnsiToWide(path), MB_ICONERROR, UiTextWide(2));
    return true;
}

// The own frame has just opened the file in its active editor; a second process has none.
void GotoLineInActiveEditor(int line) {
    if (HWND editor = Application ? Application->GetActiveEditor() : nullptr)
        SciGotoLine(editor, line);
}

void HandOverList(HWND target, const EditorCommand& command) {
    std::string folder = CurrentFolderText();
    std::string data = command.count > 0 ? ReadListFile(command.listFile) : std::string();
    for (std::string path : ListFilePaths(data, command.count)) {
        if (!path.empty())
            path = AbsoluteIfBare(path, folder);
        if (ReportIfMissing(target, path))
            return;
        if (SendOpenFileCopyData(target, path, CopyDataLine(command)))
            GotoLineInActiveEditor(-1);
    }
}

void HandOverFile(HWND target, const EditorCommand& command) {
    if (command.file.empty())
        return;
    std::string path = AbsoluteIfBare(command.file, CurrentFolderText());
    if (ReportIfMissing(target, path))
        return;
    int line = CopyDataLine(command);
    if (SendOpenFileCopyData(target, path, line))
        GotoLineInActiveEditor(line);
}

}  // namespace

std::vector<std::wstring> CommandLineWords() {
    std::vector<std::wstring> words;
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!argv)
        return words;
    for (int i = 1; i < count; ++i)
        words.emplace_back(argv[i]);
    LocalFree(argv);
    return words;
}

std::string ProcessCommandTail() { return CommandTail(WideToAnsi(GetCommandLineW())); }

// dwData is the 0-based line to bring to the top; the path travels as ANSI bytes with a NUL.
bool SendOpenFileCopyData(HWND target, const std::string& path, int line) {
    std::string record = path + '\0';
    COPYDATASTRUCT data = {};
    data.dwData = static_cast<ULONG_PTR>(static_cast<LONG_PTR>(line));
    data.cbData = static_cast<DWORD>(record.size());
    data.lpData = record.data();
    return SendMessageW(target, WM_COPYDATA, kCopyDataTag, reinterpret_cast<LPARAM>(&data)) != 0;
}

void HandOverCommandLine(HWND target) {
    if (!target)
        return;
    if (IsIconic(target) || IsZoomed(target))
        ShowWindow(target, SW_RESTORE);
    SetForegroundWindow(target);
    EditorCommand command = ParseEditorCommand(ProcessCommandTail());
    if (command.form == CommandForm::List)
        HandOverList(target, command);
    else if (command.form != CommandForm::Empty)
        HandOverFile(target, command);
}
