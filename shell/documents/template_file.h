// Code templates (".fbtpl"): version 1 or 2, extension, description, document text; the
// version-2 compiler selector.
#pragma once

#include <string>
#include <string_view>

struct TemplateFile {
    int version = 0;
    std::string selector;     // version 2: upper-cased, without outer blanks
    std::string extension;    // normalised: ".BAS" when empty, always with its "."
    std::string description;
    std::string text;         // every line ended by CR LF
};

TemplateFile ParseTemplateFile(std::string_view data);
std::string NormaliseTemplateExtension(std::string_view line);
// 1 or 2 for a selector that names that compiler ("1", "FB1", "FB 1", "FB N°1"), else 0.
int TemplateCompilerOf(std::string_view selector);
