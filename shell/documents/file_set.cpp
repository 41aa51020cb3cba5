// Saving brings each document to the front to read its caret, so the last one of the list is in
// front afterwards; the caller closes the documents or ends the editor next.
#include "shell/documents/file_set.h"

#include "app/paths.h"
#include "app/saved_state_rules.h"
#include "app/virn.h"
#include "framework/sci_interface.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"
#include "shell/bars/document_tabs.h"
#include "shell/documents/open_document.h"

namespace {

const wchar_t kSection[] = L"File set";
const wchar_t kActiveKey[] = L"Active File";

std::wstring EntryKey(int k) { return L"File " + std::to_wstring(k); }

}  // namespace

void SaveFileSet() {
    const std::wstring& ini = Application->GetSettingsFilePath();
    IniDeleteSection(ini, kSection);
    HWND front = MdiGetActive(Application->GetMdiClientWindow());
    std::wstring active = front ? GetWindowTextString(front) : std::wstring();
    ItemList& documents = Application->GetOpenDocumentsList();
    int k = 1;
    for (int i = 1; i <= documents.Count(); ++i) {
        std::wstring path = documents.Get(i);
        ActivateDocumentByPath(path);
        HWND editor = Application->GetActiveEditor();
        if (!editor || IsUntitledDocument(path))
            continue;
        IniWriteString(ini, kSection, EntryKey(k++),
                       AnsiToWide(FileSetEntryText(SciGetCurrentPos(editor), WideToAnsi(path))));
    }
    IniWriteString(ini, kSection, kActiveKey, active);
}

// The first empty entry ends the set; a missing file or an entry that names none is passed
// over, and the rest open.
void RestoreFileSet() {
    const std::wstring& ini = Application->GetSettingsFilePath();
    for (int k = 1;; ++k) {
        std::string entry = WideToAnsi(IniReadString(ini, kSection, EntryKey(k), L""));
        if (entry.empty())
            break;
        int caret = 0;
        std::string path;
        if (!ParseFileSetEntry(entry, caret, path))
            continue;
        std::wstring wide = AnsiToWide(path);
        if (!RegularFileExists(wide) || !OpenDocumentFile(wide))
            continue;
        if (HWND editor = Application->GetActiveEditor())
            SciGotoPos(editor, caret);
    }
    std::wstring active = IniReadString(ini, kSection, kActiveKey, L"");
    if (!active.empty())
        ActivateDocumentByPath(active);
}
