// The editor's command-line forms and the list file, as byte text: which files a command tail
// names, with which line, and the path a WM_COPYDATA record carries.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class CommandForm { Empty, List, FileAndLine, File };

struct EditorCommand {
    CommandForm form = CommandForm::Empty;
    std::string file;      // the two single-file forms
    int line = 0;          // the file-and-line form, 1-based
    int count = 0;         // the list form
    std::string listFile;  // the list form
};

std::string CommandTail(std::string_view commandLine);
std::vector<std::string> CommandWords(std::string_view tail);
EditorCommand ParseEditorCommand(std::string_view tail);
int CopyDataLine(const EditorCommand& command);
std::string AbsoluteIfBare(std::string_view path, std::string_view currentFolder);
std::vector<std::string> ListFilePaths(std::string_view data, int count);
std::string CopyDataPath(const void* data, std::size_t size);
