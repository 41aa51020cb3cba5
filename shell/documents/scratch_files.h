// The files the editor writes for itself, listed in the temporary folder while they exist: what
// a failed or killed save left goes at the next save or start, and the compile's copies of
// untitled documents at the next start.
#pragma once

#include "shell/documents/scratch_list.h"

#include <string>

std::wstring ScratchListFolder();
void NoteScratchFile(ScratchKind kind, const std::wstring& path, const std::wstring& target = L"");
void DropScratchFile(const std::wstring& path);
void ForgetCompileCopy(const std::wstring& path);
int ClearScratchFiles(const std::wstring& folder, bool atStart);
[[nodiscard]] bool RestoreOldBytes(const std::wstring& copy, const std::wstring& target);
