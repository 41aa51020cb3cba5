// Saving documents: Save and Save As of one document, Save All, and the temporary copy that
// compiling an untitled document uses.
#pragma once

#include <windows.h>

#include <string>

int SaveDocument(HWND owner, HWND editor, int saveAs);
void SaveAllDocuments(HWND owner);
int SaveToTempFile(HWND owner, HWND editor, const std::wstring& fileName);
