// Template files are line files in the ANSI code page; a version other than 1 or 2 gives an
// empty description, the default extension and no text.
#include "shell/documents/template_file.h"

#include "app/language_file.h"
#include "app/settings_number.h"
#include "framework/ascii_text.h"

#include <cctype>

namespace {

// Only blanks are stripped, so a tab stays. A string of blanks alone gives an empty result.
std::string Trimmed(std::string_view s) {
    size_t from = s.find_first_not_of(' ');
    if (from == std::string_view::npos)
        return std::string();
    size_t to = s.find_last_not_of(' ');
    return std::string(s.substr(from, to - from + 1));
}

}  // namespace

std::string NormaliseTemplateExtension(std::string_view line) {
    // With no blank in the line, find gives npos and substr takes the whole line. "bi rest"
    // becomes ".bi", while a line that starts with a blank counts as empty and gives ".BAS".
    std::string extension(line.substr(0, line.find(' ')));
    if (extension.empty())
        return ".BAS";
    if (extension[0] != '.')
        extension.insert(0, 1, '.');
    return extension;
}

TemplateFile ParseTemplateFile(std::string_view data) {
    std::vector<std::string> lines = SplitLineFile(data);
    // Takes line numbers from 1 and reads a line past the end as empty, so a truncated file still
    // parses.
    auto line = [&](size_t n) { return n <= lines.size() ? lines[n - 1] : std::string(); };
    TemplateFile t;
    t.version = lines.empty() ? 0 : TextToInteger(lines[0]);
    // Zero also means "no text": the loop below tests it first, because starting at n = 0 would
    // index before the first line.
    size_t firstText = 0;
    if (t.version == 1) {
        t.extension = line(2);
        t.description = line(3);
        firstText = 4;
    } else if (t.version == 2) {
        t.selector = UpperAscii(Trimmed(line(2)));
        t.extension = line(3);
        t.description = line(4);
        firstText = 5;
    }
    t.extension = NormaliseTemplateExtension(t.extension);
    for (size_t n = firstText; firstText && n <= lines.size(); ++n)
        t.text += lines[n - 1] + "\r\n";
    return t;
}

int TemplateCompilerOf(std::string_view selector) {
    std::string s;
    for (char c : selector)
        if (c != ' ')
            s += UpperAsciiChar(c);
    for (int n : {1, 2}) {
        std::string digit = std::to_string(n);
        // Blanks are already gone and letters upper-cased, so "fb 2" arrives here as "FB2".
        if (s == digit || s == "FB" + digit || s == "FBN\xB0" + digit)
            return n;
    }
    return 0;
}
