// Document windows: one MDI child per open source file, holding one Scintilla control
// (IDC_EDITOR), its tab and its entry in the open-documents list.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// Documents counted by CountDocumentsProc; the compile guard clears and reads it.
extern std::int16_t DocumentCount;

HWND CreateEditorChild(const std::string& path, unsigned stamp = 0);
LRESULT CALLBACK EditorChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Closes the document, asking first when it is modified: Yes saves it (an untitled one through
// Save As), No closes it unsaved, Cancel keeps it. False when the user keeps it open (Cancel, or a
// save that did not happen). Every way of closing one document comes here.
bool CloseDocument(HWND document);
// After a close, whether or not a document went: Open is always possible, and with the last
// document gone the status bar shows the compiler parts only. Run once by whatever closed.
void ShowAfterClosing(HWND client);
BOOL CALLBACK CloseDocumentProc(HWND window, LPARAM value);
BOOL CALLBACK CountDocumentsProc(HWND window, LPARAM value);

// Seam: the handler that the document windows give their editor's notifications to, OnEditorNotify
// unless a test puts another (one that counts the calls, say) in front of it; null restores it.
using EditorNotifyHandler = int (*)(HWND document, WPARAM wParam, LPARAM lParam);
void SetEditorNotifyHandler(EditorNotifyHandler handler);

// The file's write-time stamp as last loaded, saved or confirmed ("FTIME"; 0 when absent)
unsigned GetDocumentStamp(HWND document);
void SetDocumentStamp(HWND document, unsigned stamp);
// While it lives, the check on disk asks nothing about the document: its reload is being
// settled (asked about, or the file read again).
class ReloadBeingSettled {
public:
    explicit ReloadBeingSettled(HWND document);
    ~ReloadBeingSettled();
    ReloadBeingSettled(const ReloadBeingSettled&) = delete;
    ReloadBeingSettled& operator=(const ReloadBeingSettled&) = delete;

private:
    HWND document_;
};
