// Opening documents. Every way in (the Open command, dropped files, the command line, recent
// files, the file set, the compiler log, include files, the reload after a change on disk) ends
// in OpenDocumentFile. The file's bytes reach the editor exactly as stored, apart from the
// UTF-16 conversion (to the code page the editor holds) and the optional trailing-blank trim.
#include "shell/documents/open_document.h"

#include "app/language.h"
#include "app/virn.h"
#include "framework/component_text.h"
#include "framework/control_wrappers.h"
#include "framework/sci_interface.h"
#include "framework/shell_dialogs.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/documents/document_file_io.h"
#include "shell/documents/document_paths.h"
#include "shell/bars/document_tabs.h"
#include "shell/documents/document_text.h"
#include "shell/documents/document_window.h"
#include "shell/bars/status_bar.h"
#include "shell/bars/recent_files_menu.h"
#include "app/message_box.h"
#include "editing/editor_setup.h"
#include "framework/room_seam.h"
#include "shell/documents/save_filters.h"

#include <commdlg.h>

#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const wchar_t kSourcePatterns[] = L"*.BAS;*.INC;*.BI";
constexpr DWORD kOpenFlags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT;
constexpr DWORD kInsertFlags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_EXPLORER | OFN_LONGNAMES;
constexpr UINT kReadFailureStyle = MB_ICONERROR | MB_TASKMODAL;
constexpr UINT kReloadQuestionStyle = MB_YESNO | MB_ICONEXCLAMATION;
constexpr UINT kSciGetReadOnly = 2140;

std::wstring UpperCased(std::wstring text) {
    if (!text.empty())
        CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

bool FindsFile(const std::wstring& path) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(path.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    FindClose(find);
    return true;
}

// The bytes as the editor receives them: an FF FE file converted to the editor's code page (UTF-8
// when it holds Unicode, so that no character is lost on the next save; else the ANSI code page),
// then the trailing blanks trimmed when the setting asks for it. Nothing when a step finds no
// room for its copy: a shorter text must never stand for the file. `lost` tells whether the
// conversion could not keep every character.
std::optional<std::string> DocumentText(HWND editor, std::string bytes, bool& lost) {
    lost = false;
    try {
        if (HasUtf16Mark(bytes)) {
            if (RoomStepRefused())
                throw std::bad_alloc();
            const std::wstring units = Utf16CodeUnits(std::string_view(bytes).substr(2));
            std::string converted = WideToComponentText(editor, units);
            if (converted.empty() && bytes.size() > 2)
                return std::nullopt;  // the conversion itself failed
            lost = !ComponentHoldsAll(editor, units);
            bytes = std::move(converted);
        }
        if (Application->GetTrimTrailingBlanks() == 1) {
            if (RoomStepRefused())
                throw std::bad_alloc();
            bytes = TrimTrailingBlanks(bytes);
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return bytes;
}

// Said as the text is shown, before anything can be saved over the file.
void TellOfLostCharacters(HWND document, const std::wstring& path) {
    ShowMessage(document, path + L"\r\n" + UiTextWide(510), MB_ICONEXCLAMATION);
}

void ShowReadFailure(const std::wstring& path, DWORD error) {
    ShowMessage(nullptr, FileErrorText(2, error, 245) + L"\r\n" + path, kReadFailureStyle);
}

void AfterLoad(const std::wstring& path) {
    if (Application->GetSaveBookmarksToFile() == 1)
        Application->LoadBookmarks(WideToAnsi(path));
    Application->AddRecentFile(WideToAnsi(path));
    RebuildRecentFilesMenu();
}

void SelectDocumentTab(HWND document) {
    int index = FindDocumentTabIndex(GetWindowTextString(document));
    if (index > -1)
        TabSetCurSel(Application->GetDocumentTabs(), index);
}

// An open document is brought forward and, unless the user keeps unsaved changes, reloaded. A
// text that does not fit is reported and the document keeps the text it had.
void ReloadOpenDocument(HWND document, const std::wstring& path, std::string bytes, unsigned stamp) {
    ReloadBeingSettled settling(document);
    MdiActivate(Application->GetMdiClientWindow(), document);
    SelectDocumentTab(document);
    HWND editor = GetDlgItem(document, IDC_EDITOR);
    bool reload = true;
    if (SciGetModify(editor)) {
        MessageBeep(0);
        reload = ShowMessage(editor, UiTextWide(246) + L"\r\n" + UiTextWide(247),
                             kReloadQuestionStyle, UiTextWide(248)) == IDYES;
    }
    if (!reload)
        return;
    bool lost = false;
    std::optional<std::string> text = DocumentText(editor, std::move(bytes), lost);
    if (!text || !LoadEditorBytes(editor, *text)) {
        ShowReadFailure(path, ERROR_NOT_ENOUGH_MEMORY);
        return;
    }
    SetDocumentStamp(document, stamp);
    if (lost)
        TellOfLostCharacters(document, path);
}

// What a document of the component holds for the lexer: a new document has no lexer, so it is
// set up for this one again and takes these values back.
struct KeptLexer {
    int lexer = 0;
    std::vector<std::pair<std::string, std::string>> properties;
};

KeptLexer ReadKeptLexer(HWND editor) {
    KeptLexer kept;
    kept.lexer = SciGetLexer(editor);
    for (std::string_view key : LexerPropertyKeysOf(GroupOfLexer(kept.lexer)))
        kept.properties.emplace_back(key, SciGetProperty(editor, std::string(key)));
    return kept;
}

void SetUpLikeBefore(HWND editor, const KeptLexer& kept) {
    const std::string extension = WideToAnsi(ExtensionOf(GetWindowTextString(GetParent(editor))));
    ConfigureEditor(editor, SetUpExtensionOf(extension, kept.lexer));
    if (SciGetLexer(editor) != kept.lexer)
        return;
    const intptr_t direct = SciGetDirectPointer(editor);
    for (const auto& [key, value] : kept.properties)
        SciSetProperty(direct, key, value);
}

// A mark of the read-only box must land on the document just opened, never on another one
// that happens to be active after a failed open.
void MarkReadOnly(const std::wstring& path) {
    if (HWND document = FindOpenDocument(path))
        SciSetReadOnly(GetDlgItem(document, IDC_EDITOR), 1);
}

}  // namespace

// Hour, minute and second of the last write (UTC) as one number; 0 when the file is not found.
unsigned GetFileTimeStamp(const std::wstring& path) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(path.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return 0;
    FindClose(find);
    SYSTEMTIME time = {};
    FileTimeToSystemTime(&data.ftLastWriteTime, &time);
    return FileTimeStamp(time.wHour, time.wMinute, time.wSecond);
}

// The document window whose title is the path, letter case aside; no other normalisation, so a
// path with a ".." step names another document.
HWND FindOpenDocument(const std::wstring& path) {
    HWND client = Application->GetMdiClientWindow();
    std::wstring wanted = UpperCased(path);
    for (HWND child = client ? GetWindow(client, GW_CHILD) : nullptr; child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (UpperCased(GetWindowTextString(child)) == wanted)
            return child;
    }
    return nullptr;
}

// The whole text replaced by the bytes with their exact length (NULs included), the caret at
// the start and the undo history empty, or false with the editor as it was when the component
// finds no room. The text comes as a new document of the component, which keeps what the one
// before showed: the set-up for the file's type with the lexer it held (also one kept under a
// name of no group) and its property values, the code page, read-only.
bool LoadEditorBytes(HWND editor, const std::string& bytes) {
    const bool readOnly = SendMessageW(editor, kSciGetReadOnly, 0, 0) != 0;
    const int codePage = SciGetCodePage(editor);
    const KeptLexer kept = ReadKeptLexer(editor);
    if (!SciLoadDocument(editor, bytes))
        return false;
    SetUpLikeBefore(editor, kept);
    SciSetCodePage(SciGetDirectPointer(editor), codePage);
    SciGotoPos(editor, 0);
    SciEmptyUndoBuffer(editor);
    SciSetSavePoint(editor);
    if (readOnly)
        SciSetReadOnly(editor, 1);
    return true;
}

// The new document window, or null: already open (then activated and reloaded), empty path,
// unreadable file or no window made. A path that does not exist yet opens as a new empty file;
// the file of an open document that has gone from disk is not re-created and its text stays.
HWND OpenDocumentFile(const std::wstring& path) {
    if (path.empty())
        return nullptr;
    // Documents are named in ANSI text: a name that the ANSI code page cannot hold would become
    // another file's name ("?" or a look-alike letter), which Save would then write.
    if (AnsiToWide(WideToAnsi(path)) != path) {
        ShowMessage(nullptr, FileErrorText(2, ERROR_INVALID_NAME, 245) + L"\r\n" + path,
                    kReadFailureStyle);
        return nullptr;
    }
    HWND open = FindOpenDocument(path);
    FileRead file = ReadWholeFile(path, open ? MissingFile::Fail : MissingFile::Create);
    if (file.error) {
        ShowReadFailure(path, file.error);
        return nullptr;
    }
    unsigned stamp = GetFileTimeStamp(path);
    if (open) {
        ReloadOpenDocument(open, path, std::move(file.bytes), stamp);
        AfterLoad(path);
        return nullptr;
    }
    HWND document = CreateEditorChild(WideToAnsi(path), stamp);
    if (!document)
        return nullptr;
    HWND editor = GetDlgItem(document, IDC_EDITOR);
    bool lost = false;
    std::optional<std::string> text = DocumentText(editor, std::move(file.bytes), lost);
    if (!text || !LoadEditorBytes(editor, *text)) {
        // No document may stand for the file with less than the file holds.
        MdiDestroy(Application->GetMdiClientWindow(), document);
        ShowReadFailure(path, ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (lost)
        TellOfLostCharacters(document, path);
    AfterLoad(path);
    return document;
}

// The Open command: one file (honouring the read-only box) or several from one folder.
HWND OpenFilesDialog(HWND owner) {
    std::wstring name = kSourcePatterns;
    DWORD flags = kOpenFlags;
    if (!ChooseOpenFile(owner, L"", name, L"", JoinUiTexts(OpenFilterTexts()), L"BAS", flags, 0))
        return nullptr;
    DialogSelection selection = SplitDialogSelection(name);
    HWND last = nullptr;
    for (const std::wstring& path : selection.paths)
        last = OpenDocumentFile(path);
    if (selection.single && (flags & OFN_READONLY) && !selection.paths.empty())
        MarkReadOnly(selection.paths.front());
    return last;
}

// A whole file's bytes inserted at the caret, untouched: no UTF-16 test, no trim, NULs kept.
void InsertFileAtCaret(HWND owner) {
    HWND editor = Application->GetActiveEditor();
    if (!editor)
        return;
    std::wstring path = kSourcePatterns;
    DWORD flags = kInsertFlags;
    if (!ChooseOpenFile(Application->GetMainWindow(), L"", path, L"", JoinUiTexts(InsertFilterTexts()),
                        L"BAS", flags, 0))
        return;
    FileRead file = ReadWholeFile(path, MissingFile::Fail);
    if (file.error) {
        ShowMessage(owner, FileErrorText(2, file.error, 262) + L"\r\n" + path, MB_ICONERROR,
                    UiTextWide(263));
        return;
    }
    // An insertion the component cannot finish would leave the document damaged: room is found
    // first, and a failure all the same is reported too.
    bool inserted = SciHasRoomFor(editor, file.bytes.size());
    if (inserted) {
        int caret = SciGetCurrentPos(editor);
        SciSetTargetStart(editor, caret);
        SciSetTargetEnd(editor, caret);
        SciReplaceTarget(editor, file.bytes);
        inserted = SciTakeStatus(editor) == 0;
    }
    if (!inserted)
        ShowMessage(owner, FileErrorText(2, ERROR_NOT_ENOUGH_MEMORY, 262) + L"\r\n" + path,
                    MB_ICONERROR, UiTextWide(263));
    UpdateStatusBar();
}

// The dropped plain files in drop order; folders, names that are not there and empty names are
// skipped. Each name is read at its full length, however long.
std::vector<std::wstring> CollectDroppedFiles(HDROP drop) {
    std::vector<std::wstring> files;
    UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    if (count == 0)
        return files;
    for (UINT i = 0; i < count; ++i) {
        UINT length = DragQueryFileW(drop, i, nullptr, 0);
        if (length == 0)
            continue;
        std::wstring name(length + 1, L'\0');
        name.resize(DragQueryFileW(drop, i, name.data(), length + 1));
        name = TrimBlanks(name);
        if (name.empty())
            continue;
        DWORD attributes = GetFileAttributesW(name.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        files.push_back(name);
    }
    DragFinish(drop);
    return files;
}

// The include file named at the caret (in the document's code page): a name with a folder part
// as given; a bare name beside the document first, then along the include folders of the current
// compile mode.
void OpenIncludeFile(HWND document, const std::string& name) {
    std::wstring wide = ComponentTextToWide(GetDlgItem(document, IDC_EDITOR), name);
    std::wstring path;
    if (HoldsPathSeparator(wide)) {
        path = wide;
        if (!FindsFile(path)) {
            ShowMessage(nullptr, path + L"\r\n\r\n" + UiTextWide(264), 0, UiTextWide(265));
            return;
        }
    } else {
        path = FolderWithSeparatorOf(GetWindowTextString(document)) + wide;
        if (!FindsFile(path)) {
            bool found = false;
            for (const std::wstring& candidate : IncludeCandidates(AnsiToWide(IncludeFoldersSetting(Application->GetSelectedHeaders())), wide)) {
                path = candidate;
                if ((found = FindsFile(path)))
                    break;
            }
            if (!found) {
                ShowMessage(nullptr, path + L"\r\n\r\n" + UiTextWide(264), 0, UiTextWide(265));
                return;
            }
        }
    }
    OpenDocumentFile(path);
}

// The ";"-separated include folders that the compile mode names, from its setting.
std::string IncludeFoldersSetting(int selectedHeaders) {
    switch (IncludeListFor(selectedHeaders)) {
    case IncludeListSetting::ZELIncPath1: return Application->GetZELIncPath1();
    case IncludeListSetting::ZELIncPath2: return Application->GetZELIncPath2();
    case IncludeListSetting::QorIncPath1: return Application->GetQorIncPath1();
    case IncludeListSetting::QorIncPath2: return Application->GetQorIncPath2();
    case IncludeListSetting::None: break;
    }
    return std::string();
}
