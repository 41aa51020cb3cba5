// Command-line forms: "/M count listfile", "file line" and "file". The tail is the command line
// after the program's own path; a quoted word keeps its blanks.
#include "shell/startup/command_line_forms.h"

#include "app/settings_number.h"

#include <cstring>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string_view TrimAny(std::string_view text, std::string_view characters) {
    while (!text.empty() && characters.find(text.front()) != std::string_view::npos)
        text.remove_prefix(1);
    while (!text.empty() && characters.find(text.back()) != std::string_view::npos)
        text.remove_suffix(1);
    return text;
}

bool DigitsOnly(std::string_view word) {
    for (char c : word)
        if (!IsDigit(c))
            return false;
    return true;  // an empty word counts as digits
}

}  // namespace

// Skips the program's path (quoted or not) and the blanks after it.
std::string CommandTail(std::string_view commandLine) {
    size_t i = 0;
    if (!commandLine.empty() && commandLine[0] == '"') {
        size_t close = commandLine.find('"', 1);
        i = close == std::string_view::npos ? commandLine.size() : close + 1;
    }
    while (i < commandLine.size() && !IsBlank(commandLine[i]))
        ++i;
    while (i < commandLine.size() && IsBlank(commandLine[i]))
        ++i;
    return std::string(commandLine.substr(i));
}

// Words 1, 2, 3...: blanks separate, quotes group and stay in the word.
std::vector<std::string> CommandWords(std::string_view tail) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : tail) {
        if (c == '"')
            quoted = !quoted;
        if (!quoted && IsBlank(c)) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        word += c;
        inWord = true;
    }
    if (inWord)
        words.push_back(word);
    return words;
}

EditorCommand ParseEditorCommand(std::string_view tail) {
    EditorCommand command;
    if (TrimBlanks(tail).empty())
        return command;
    if (tail.substr(0, 3) == "/M ") {
        std::vector<std::string> words = CommandWords(tail);
        command.form = CommandForm::List;
        command.count = words.size() > 1 ? TextToInteger(words[1]) : 0;
        command.listFile = words.size() > 2 ? std::string(TrimAny(words[2], "\"")) : std::string();
        return command;
    }
    size_t blank = tail.rfind(' ');
    std::string_view last = blank == std::string_view::npos ? tail : tail.substr(blank + 1);
    std::string_view file = tail;
    if (DigitsOnly(last)) {
        command.form = CommandForm::FileAndLine;
        command.line = TextToInteger(last);
        file = tail.substr(0, tail.size() - last.size());
    } else {
        command.form = CommandForm::File;
    }
    command.file = std::string(TrimBlanks(TrimAny(file, "\" ")));
    return command;
}

// The line to bring to the top, 0-based: -1 for the plain form, 0 for list paths.
int CopyDataLine(const EditorCommand& command) {
    switch (command.form) {
    case CommandForm::FileAndLine: return command.line - 1;
    case CommandForm::List: return 0;
    default: return -1;
    }
}

// A path with nothing before its file name is taken as relative to the current folder; one with
// a folder part, even a relative one, is left for the receiver to resolve.
std::string AbsoluteIfBare(std::string_view path, std::string_view currentFolder) {
    if (path.find_first_of("\\/:") != std::string_view::npos)
        return std::string(path);
    std::string absolute(currentFolder);
    absolute += '\\';
    absolute += path;
    return absolute;
}

// Lines end at CR or CR LF (a lone LF stays in the line) and 0x1A ends the data. A line past the
// end comes back empty, so a short list reaches an empty path; the hand-over stops at that path,
// so one is enough whatever the count says.
std::vector<std::string> ListFilePaths(std::string_view data, int count) {
    size_t end = data.find('\x1A');
    if (end != std::string_view::npos)
        data = data.substr(0, end);
    std::vector<std::string> paths;
    size_t pos = 0;
    for (int i = 0; i < count && pos <= data.size(); ++i) {
        std::string_view line;
        if (pos < data.size()) {
            size_t cr = data.find('\r', pos);
            size_t stop = cr == std::string_view::npos ? data.size() : cr;
            line = data.substr(pos, stop - pos);
            pos = stop + 1;
            if (cr != std::string_view::npos && pos < data.size() && data[pos] == '\n')
                ++pos;
            if (cr == std::string_view::npos)
                pos = data.size() + 1;  // the last line had no end
        } else {
            pos = data.size() + 1;
        }
        paths.emplace_back(TrimAny(line, "\""));
    }
    return paths;
}

// The path of a WM_COPYDATA record: up to its first NUL within the declared size, blanks trimmed.
std::string CopyDataPath(const void* data, std::size_t size) {
    if (!data)
        return std::string();
    const char* bytes = static_cast<const char*>(data);
    const void* nul = std::memchr(bytes, '\0', size);
    size_t length = nul ? static_cast<size_t>(static_cast<const char*>(nul) - bytes) : size;
    return std::string(TrimBlanks(std::string_view(bytes, length)));
}
