// Opening documents: the one way a file gets into a document window, and the commands around it.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

// The way in, and the commands that lead to it
HWND OpenDocumentFile(const std::wstring& path);
HWND OpenFilesDialog(HWND owner);
void InsertFileAtCaret(HWND owner);
std::vector<std::wstring> CollectDroppedFiles(HDROP drop);
void OpenIncludeFile(HWND document, const std::string& name);

// Helpers the document windows share
unsigned GetFileTimeStamp(const std::wstring& path);
HWND FindOpenDocument(const std::wstring& path);
bool LoadEditorBytes(HWND editor, const std::string& bytes);
std::string IncludeFoldersSetting(int selectedHeaders);
