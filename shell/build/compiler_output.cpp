// The compiler's log after a build. The log decides: its error words mean failure, and a log
// that is missing, empty or unreadable means the compiler did not do its work, which is a
// failure too, so that no program is started after it.
#include "shell/build/compiler_output.h"

#include "app/language.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "framework/control_wrappers.h"
#include "framework/modal_window.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/build/compile_and_run.h"
#include "shell/build/compile_names.h"
#include "shell/build/compile_plan.h"
#include "shell/build/compiler_log.h"
#include "shell/documents/document_file_io.h"
#include "shell/bars/document_tabs.h"
#include "app/message_box.h"
#include "shell/documents/open_document.h"

namespace {

constexpr wchar_t kNoLogText[] = L"The compiler wrote no log: it is missing or could not start.";
constexpr int kOutputEditId = 101;
constexpr DWORD kOutputStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kOutputExStyle = WS_EX_WINDOWEDGE;
constexpr DWORD kOutputEditStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP |
                                   ES_WANTRETURN | ES_AUTOVSCROLL | ES_MULTILINE;

std::wstring Upper(std::wstring text) {
    if (!text.empty())
        CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

HWND FirstDocument() {
    HWND client = Application->GetMdiClientWindow();
    return client ? GetWindow(client, GW_CHILD) : nullptr;
}

// Selects the document's tab and activates it; false when it has no tab.
bool BringForward(HWND document) {
    int index = FindDocumentTabIndex(GetWindowTextString(document));
    if (index < 0)
        return false;
    if (HWND tabs = Application->GetDocumentTabs())
        TabSetCurSel(tabs, index);
    MdiActivate(Application->GetMdiClientWindow(), document);
    return true;
}

void BringSourceForward(const std::wstring& title) {
    std::wstring wanted = Upper(title);
    for (HWND document = FirstDocument(); document; document = GetWindow(document, GW_HWNDNEXT))
        if (Upper(GetWindowTextString(document)) == wanted)
            BringForward(document);
}

int ReportSuccess(HWND frame, HWND editor, const std::string& log, const std::wstring& title,
                  const std::wstring& logPath) {
    if (Application->GetDisplayResults() == 1) {
        std::string text = SuccessLogText(log, UiTextOf(161), LastBuildOutput);
        Application->SetCompilerLog(text);
        ShowMessage(frame, AnsiToWide(text), MB_ICONINFORMATION, UiTextWide(162));
    }
    BringSourceForward(title);
    if (Application->GetDeleteLogFile() == 1)
        DeleteFileW(logPath.c_str());
    SetFocus(editor);
    return 0;
}

// The document that holds the first error: the active one, another open one brought forward,
// or the file opened when it exists; null when the log names none of these.
HWND ErrorDocument(const std::string& log) {
    std::string name = ErrorFileName(log);
    if (name.empty())
        return nullptr;
    std::wstring path = AnsiToWide(ErrorFilePath(name, WideToAnsi(CurrentFolder())));
    std::wstring wanted = Upper(path);
    HWND first = FirstDocument();
    if (first && Upper(GetWindowTextString(first)) == wanted)
        return first;
    for (HWND document = first; document; document = GetWindow(document, GW_HWNDNEXT))
        if (Upper(GetWindowTextString(document)) == wanted && BringForward(document))
            return document;
    // Opening would make an empty file of a name that is not there.
    return RegularFileExists(path) ? OpenDocumentFile(path) : nullptr;
}

// The caret at the start of the line (1-based), with that line about half a window below the
// top. Line 0 asks the component for line -1: the line of the selection's start.
void PlaceCaretOnLine(HWND editor, int line) {
    SciGotoLine(editor, SciGetTextLength(editor));
    int pos = SciPositionFromLine(editor, line - 1);
    SciGotoLine(editor, SciLineFromPosition(editor, pos) - SciLinesOnScreen(editor) / 2);
    SciGotoPos(editor, pos);
}

int ReportFailure(HWND frame, const std::string& log, const std::wstring& title) {
    int line = ErrorLineNumber(log, FirstErrorPosition(log));
    HWND target = LooksForErrorFile(WideToAnsi(title)) ? ErrorDocument(log) : nullptr;
    HWND editor = target ? GetDlgItem(target, IDC_EDITOR) : Application->GetActiveEditor();
    if (editor)
        PlaceCaretOnLine(editor, line);
    ShowMessage(frame, AnsiToWide(LogMessageText(log)), MB_ICONERROR, UiTextWide(163));
    SetFocus(editor);
    return 1;
}

int ReportNoLog(HWND frame, HWND editor) {
    ShowMessage(frame, kNoLogText, MB_ICONERROR, UiTextWide(163));
    SetFocus(editor);
    return 1;
}

}  // namespace

// 1 when the build failed (the log says so, or there is no log to say otherwise), else 0.
int ProcessCompilerLog(HWND frame, HWND editor, const std::string& sourcePath, const std::wstring& title) {
    std::wstring logPath = AnsiToWide(SourceFolder(sourcePath) + CompilerLogName(sourcePath));
    if (!RegularFileExists(logPath))
        return ReportNoLog(frame, editor);
    FileRead file = ReadWholeFile(logPath, MissingFile::Fail);
    if (file.error) {
        ShowMessage(frame, FileErrorText(2, file.error, 159), MB_ICONERROR, UiTextWide(160));
        SetFocus(editor);
        return 1;
    }
    std::string log = LogTextOf(std::move(file.bytes));
    Application->SetCompilerLog(log);
    switch (JudgeBuild(true, log)) {
    case BuildOutcome::Succeeded: return ReportSuccess(frame, editor, log, title, logPath);
    case BuildOutcome::Failed: return ReportFailure(frame, log, title);
    case BuildOutcome::NotStarted:
    case BuildOutcome::NoLog: break;
    }
    return ReportNoLog(frame, editor);
}

// A modal window over the owner until Esc or its close button.
void ShowCompilerOutput(HWND owner, const std::string& text) {
    CNarvo output;
    HWND window = output.OpenWindow(owner, UiTextWide(162), 0, 0, 600, 400, kOutputStyle, kOutputExStyle,
                                    CompilerOutputWndProc);
    if (!window)
        return;
    output.CenterOn(window, nullptr);
    HWND edit = output.MakeEdit(window, kOutputEditId, L"", 5, 5, 582, 365, kOutputEditStyle, kDefaultStyle,
                                nullptr);
    SendMessageW(edit, EM_LIMITTEXT, 0, 0);  // a long log is shown whole, past the default 32K
    SetWindowTextString(edit, AnsiToWide(text));
    SetFocus(edit);
    output.RunMessageLoop(0);
}

LRESULT CALLBACK CompilerOutputWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleModalMessage(window, message, wParam, result))
        return result;
    return DefWindowProcW(window, message, wParam, lParam);
}
