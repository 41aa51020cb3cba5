// The tools manager's side of the tools database: creating, listing, saving and deleting
// records, and finding the record of the selected list item. Writes go through a seam so that a
// test can make the store fail.
#pragma once

#include "trm/trm.h"

#include <windows.h>

#include <optional>
#include <string>

// The handle trm_Open gave for the database; 0 while none is open.
extern int ToolsDatabaseHandle;

struct ToolStore {
    int(TRM_CALL* insert)(int handle, const char* record, int length) = trm_Insert;
    int(TRM_CALL* update)(int handle, const char* record, int length) = trm_Update;
    int(TRM_CALL* remove)(int handle) = trm_Delete;
};
ToolStore SetToolStore(const ToolStore& store);  // returns the store it replaces

int CreateToolsDatabase(const std::wstring& path);
int FillToolList(HWND window);
int SaveTool(HWND window);
void DeleteSelectedTool(HWND window);
std::optional<std::string> FindSelectedToolRecord(HWND window);

// Helpers the window shares
HWND ToolControl(HWND window, int id);
void ShowToolError(HWND window, const std::wstring& text);
void SetToolStatus(HWND window, const std::wstring& text);
