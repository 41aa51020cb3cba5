// The list of files the editor writes for itself (the new or old bytes of a save beside the
// document, the compile's copies of untitled documents), one line each, so that what a killed
// editor left is found again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class ScratchKind { NewBytes, OldBytes, CompileCopy };

struct ScratchEntry {
    std::string owner;  // the process that wrote it
    ScratchKind kind = ScratchKind::NewBytes;
    std::string path;   // UTF-8
    std::string target; // OldBytes: the file whose old bytes it holds
};

std::vector<ScratchEntry> ReadScratchList(std::string_view text);
std::string WriteScratchList(const std::vector<ScratchEntry>& entries);
