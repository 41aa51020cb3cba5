// Reads the active editor and the settings, asks the page builder, and puts the page where the
// command wants it.
#include "shell/export/xhtml_export.h"

#include "app/virn.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "shell/bars/status_bar.h"
#include "shell/documents/document_window.h"
#include "shell/export/ansi_code_page.h"
#include "shell/export/page_charset.h"
#include "shell/export/xhtml_page.h"

#include <windows.h>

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

std::string SourceText(intptr_t direct, int selectionOnly) {
    std::string text = selectionOnly ? SciGetSelTextDirect(direct) : std::string();
    return text.empty() ? SciGetTextBytesDirect(direct) : text;
}

void ShowAsNewDocument(const std::string& page) {
    std::string name = "Untitled" + std::to_string(Application->NextUntitledNumber()) + ".html";
    HWND document = CreateEditorChild(name);
    if (!document)
        return;
    ShowWindow(document, SW_SHOW);
    if (HWND editor = Application->GetActiveEditor())
        SciSetText(editor, page);
    UpdateStatusBar();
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
    std::string page = XhtmlExportPage(SourceText(direct, selectionOnly), options);
    SetCursor(before);
    if (newDocument && !page.empty())
        ShowAsNewDocument(page);
    return page;
}
