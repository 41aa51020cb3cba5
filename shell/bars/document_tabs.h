// The tab strip under the main toolbar and the open-documents list it mirrors: tab i shows the
// document whose path is list entry i + 1.
#pragma once

#include <windows.h>

#include <string>

class CNarvo;

HWND CreateDocumentTabs(CNarvo& frame);
void AddDocumentTab(const std::wstring& path);
void RenameDocumentTab(const std::wstring& oldPath, const std::wstring& path);
void RenameNewestDocumentTab(const std::wstring& path);
std::wstring DocumentTabPath(int index);
int FindDocumentTabIndex(const std::wstring& path);
void ActivateDocumentByPath(const std::wstring& path);
void RemoveDocumentTab(const std::wstring& path);
void RebuildDocumentTabs();
