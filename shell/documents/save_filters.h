// File filters of the Open, Insert and Save As dialogs, as lists of user-interface text numbers.
#pragma once

#include <string_view>
#include <vector>

struct SaveFilter {
    std::vector<int> texts;            // joined in this order into the dialog's filter
    const wchar_t* defaultExtension;
};

SaveFilter SaveFilterFor(std::wstring_view extension);
std::vector<int> OpenFilterTexts();
std::vector<int> InsertFilterTexts();
