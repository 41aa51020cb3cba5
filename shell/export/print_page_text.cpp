// The declaration is read from the first line only: a page's text may mention an encoding too.
#include "shell/export/print_page_text.h"

#include <algorithm>
#include <cctype>
#include <string>

bool DeclaresUtf8(std::string_view page) {
    std::string line(page.substr(0, page.find_first_of("\r\n")));
    std::transform(line.begin(), line.end(), line.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return line.find("encoding=\"utf-8\"") != std::string::npos;
}
