// The two template lists live in the application object as parallel lists, so a ";" in a path
// or a "|" in a description cannot shift which file a description opens.
#include "shell/documents/templates.h"

#include "app/language.h"
#include "app/message_box.h"
#include "app/paths.h"
#include "app/program_folder.h"
#include "app/virn.h"
#include "editing/editing_commands.h"
#include "editing/editor_setup.h"
#include "framework/control_wrappers.h"
#include "framework/file_io.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "shell/bars/document_tabs.h"
#include "shell/bars/list_popup.h"
#include "shell/bars/status_bar.h"
#include "shell/bars/status_bar_text.h"
#include "shell/documents/document_window.h"
#include "shell/documents/template_file.h"

namespace {

// The extension comes from the template file and can be long, so the cut falls on the end of the
// title, after "Untitled" and the number.
constexpr size_t kTitleLimit = 259;

void ShowTemplateError(HWND owner, const std::wstring& path, DWORD error) {
    ShowMessage(owner, UiTextWide(2) + std::to_wstring(error) + UiTextWide(303) + path, MB_ICONERROR,
                UiTextWide(2));
}

// The template as read; a file that can't be read shows its error and gives an empty one.
TemplateFile ReadTemplate(HWND owner, const std::wstring& path) {
    std::optional<std::string> data = ReadWholeFile(path);
    if (!data) {
        // The error code is read straight after the failed read, before another system call can
        // replace it.
        ShowTemplateError(owner, path, GetLastError());
        // Parsing empty text still yields a usable template with the extension ".BAS", so callers
        // need no failure path of their own.
        return ParseTemplateFile("");
    }
    return ParseTemplateFile(*data);
}

// A selector such as "FB 1" gives 1; one that names no compiler gives 0 and leaves the user's
// choice alone. The setting and the first status bar part change together.
void ApplyCompilerSelector(const std::string& selector) {
    int compiler = TemplateCompilerOf(selector);
    if (compiler == 0 || Application->GetSelectedCompiler() == compiler)
        return;
    Application->SetSelectedCompiler(compiler);
    StatusSetText(Application->GetStatusBar(), 0, CompilerPartText(compiler), 0);
}

}  // namespace

std::string ReadTemplateDescription(HWND owner, const std::wstring& path) {
    return ReadTemplate(owner, path).description;
}

void ScanTemplateFolder(HWND owner) {
    std::vector<std::string> files, descriptions;
    std::wstring folder = JoinPath(ProgramFolder(), L"Templates") + L"\\";
    WIN32_FIND_DATAW found = {};
    HANDLE search = FindFirstFileW((folder + L"*.fbtpl").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // In this do-while, continue goes to the FindNextFileW condition, so a folder named
            // like a template is passed over without ending the scan.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                continue;
            std::wstring path = folder + found.cFileName;
            files.push_back(WideToAnsi(path));
            // An unreadable template still adds an entry, so both lists keep the same length and
            // an index means the same file in each.
            descriptions.push_back(ReadTemplateDescription(owner, path));
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    // Replaced even when nothing was found, so entries of an earlier scan don't linger. The
    // pop-up's procedure reaches the files only through these lists.
    Application->SetTemplateFiles(std::move(files));
    Application->SetTemplateDescriptions(std::move(descriptions));
}

// k counts from 1: with three files, 3 takes files[2], while 0 and 4 do nothing.
void NewDocumentFromTemplate(HWND owner, int k) {
    const std::vector<std::string>& files = Application->GetTemplateFiles();
    if (k < 1 || k > static_cast<int>(files.size()))
        return;
    std::string path = files[static_cast<size_t>(k - 1)];
    TemplateFile t = ReadTemplate(owner, AnsiToWide(path));
    HWND document = CreateEditorChild(path);
    if (!document)
        return;
    ShowWindow(document, SW_SHOW);
    HWND editor = Application->GetActiveEditor();
    intptr_t direct = editor ? SciGetDirectPointer(editor) : 0;
    if (!direct)
        return;
    SciInsertTextDirect(direct, 0, t.text);
    std::wstring title = AnsiToWide("Untitled" + std::to_string(Application->NextUntitledNumber()) + t.extension)
                             .substr(0, kTitleLimit);
    // SaveDocument plans its target from this title and passes it on as the tab's old name, so
    // window and tab must get the same text.
    SetWindowTextW(document, title.c_str());
    RenameNewestDocumentTab(title);
    ConfigureEditor(editor, t.extension);
    ReplaceNextWholeWord(direct, "|", "");
    // Comes after the insertion and the replacement, since both change the text; a fresh document
    // then counts as unmodified.
    SciSetSavePointDirect(direct);
    UpdateStatusBar();
    if (t.version == 2)
        ApplyCompilerSelector(t.selector);
}

void ShowTemplatesPopup(HWND owner, int x, int y) {
    CNarvo popup;
    ListPopupLayout layout{L"Templates", 422, 600, {{IDOK, 119, 245}, {IDCANCEL, 120, 333}}, TemplatesPopupProc};
    HWND list = OpenListPopup(popup, owner, x, y, layout);
    if (!list)
        return;
    // Scanned at each showing, so templates added or removed since the last one are picked up.
    ScanTemplateFolder(owner);
    const std::vector<std::string>& descriptions = Application->GetTemplateDescriptions();
    for (size_t i = 0; i < descriptions.size(); ++i)
        AddPopupItem(list, AnsiToWide(descriptions[i]), static_cast<LPARAM>(i + 1), false);
    if (!descriptions.empty())
        SendMessageW(list, LB_SETCURSEL, 0, 0);
    SetFocus(list);
    RunListPopup(popup, owner);
}

LRESULT CALLBACK TemplatesPopupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == kPopupListId && HIWORD(wParam) == LBN_DBLCLK) {
        if (LPARAM k = SelectedPopupData(GetDlgItem(window, kPopupListId)))
            NewDocumentFromTemplate(window, static_cast<int>(k));
        // Sent after the document is made, because the pop-up is the owner window for a read
        // error's message.
        SendMessageW(window, WM_CLOSE, 0, 0);
        return 0;
    }
    return ListPopupDefaultProc(window, message, wParam, lParam);
}
