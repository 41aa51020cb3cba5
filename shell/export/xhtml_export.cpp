// Reads the active editor and the settings, asks the page builder, and puts the page where the
// command wants it.
#include "shell/export/xhtml_export.h"

#include "app/language.h"
#include "app/message_box.h"
#include "app/virn.h"
#include "framework/room_seam.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/bars/status_bar.h"
#include "shell/documents/document_file_io.h"
#include "shell/documents/document_window.h"
#include "shell/export/ansi_code_page.h"
#include "shell/export/page_charset.h"
#include "shell/export/xhtml_page.h"

#include <windows.h>

#include <new>
#include <optional>
#include <string_view>

namespace {

// The title is the document window's caption in the page's code page.
std::string DocumentTitle(HWND editor, unsigned codePage) {
    HWND document = GetParent(editor);
    int n = GetWindowTextLengthW(document);
    std::wstring caption(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        caption.resize(static_cast<size_t>(GetWindowTextW(document, caption.data(), n + 1)));
    return WideToCodePage(caption, codePage);
}

// The page of the selection, or of the whole text read where the component keeps it. Nothing
// when a step finds no room: a page must never lack a part of the text.
std::optional<std::string> PageOf(intptr_t direct, int selectionOnly, const XhtmlPageOptions& options) {
    try {
        std::string selection = selectionOnly ? SciGetSelTextDirect(direct) : std::string();
        std::optional<std::string_view> text =
            selection.empty() ? SciTextViewDirect(direct) : std::string_view(selection);
        if (!text || RoomStepRefused())
            return std::nullopt;
        return XhtmlExportPage(*text, options);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// The export's new document and a failure to fill it are told with the document's name; the
// print's page, which no document holds, with the name of the document printed.
void ReportNoRoom(const std::wstring& name, bool newDocument) {
    std::wstring text = newDocument ? FileErrorText(2, ERROR_NOT_ENOUGH_MEMORY, 255)
                                    : UiTextWide(2) + L" " + std::to_wstring(ERROR_NOT_ENOUGH_MEMORY);
    ShowMessage(Application->GetMainWindow(), text + L"\r\n" + name, MB_ICONERROR, std::wstring());
}

// The component checks that it has room for the page first: a text that it cannot take whole
// would leave the new document holding a part of the page. False when it had none; the new
// document is closed again.
bool ShowAsNewDocument(const std::string& name, const std::string& page) {
    HWND document = CreateEditorChild(name);
    if (!document)
        return true;
    ShowWindow(document, SW_SHOW);
    HWND editor = GetDlgItem(document, IDC_EDITOR);
    bool filled = editor && SciHasRoomFor(editor, page.size());
    if (filled) {
        SciSetText(editor, page);
        filled = SciTakeStatus(editor) == 0;
    }
    if (!filled)
        MdiDestroy(GetParent(document), document);
    UpdateStatusBar();
    return filled;
}

}  // namespace

std::string ExportDocumentToXhtml(int newDocument, int selectionOnly) {
    HWND editor = Application ? Application->GetActiveEditor() : nullptr;
    intptr_t direct = editor ? SciGetDirectPointer(editor) : 0;
    if (!direct)
        return std::string();
    HCURSOR before = SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
    XhtmlPageOptions options;
    // The page declares the bytes the component holds: UTF-8, or the system's ANSI code page.
    options.codePage = SciGetCodePageDirect(direct) == CP_UTF8 ? kUtf8CodePage : SystemAnsiCodePage();
    options.fontSize = Application->GetDefaultFontSize();
    options.fontName = WideToCodePage(AnsiToWide(Application->GetDefaultFontName()), options.codePage);
    options.tabWidth = SciGetTabWidthDirect(direct);
    options.keywordText = Application->GetKeywordList();
    options.title = DocumentTitle(editor, options.codePage);
    std::optional<std::string> page = PageOf(direct, selectionOnly, options);
    SetCursor(before);
    bool done = page && (!newDocument || page->empty());
    std::string name;
    if (!done && newDocument) {
        name = "Untitled" + std::to_string(Application->NextUntitledNumber()) + ".html";
        done = page && ShowAsNewDocument(name, *page);
    }
    if (!done) {
        ReportNoRoom(newDocument ? AnsiToWide(name) : GetWindowTextString(GetParent(editor)), newDocument != 0);
        return std::string();
    }
    return *page;
}
