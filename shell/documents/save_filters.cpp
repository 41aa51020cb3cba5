// The Save As filter follows the document's own type first, so the dialog preselects it.
#include "shell/documents/save_filters.h"

#include "shell/documents/document_paths.h"

namespace {

constexpr int kAllFilesText = 225;

// Unused trailing slots are null or 0.
struct FilterRow {
    const wchar_t* extensions[8];
    int texts[5];
    const wchar_t* defaultExtension;
};

const FilterRow kFilterRows[] = {
    {{L".BAS"}, {233, 234, 235}, L"BAS"},
    {{L".INC"}, {234, 233, 235}, L"INC"},
    {{L".BI"}, {235, 233, 234}, L"BI"},
    {{L".FBTPL"}, {236}, L"FBTPL"},
    {{L".RC", L".RC2", L".DLG"}, {237}, L"RC"},
    {{L".TXT"}, {238, 251, 252, 253, 254}, L"TXT"},
    {{L".BAK"}, {252, 238, 251, 253, 254}, L"BAK"},
    {{L".XML", L".XSL", L".XSD"}, {239}, L"XML"},
    {{L".HTML", L".HTM", L".SHTML"}, {240}, L"HTML"},
    {{L".C", L".CC", L".CPP", L".CXX", L".H", L".HH", L".HPP", L".HXX"}, {241}, L"C"},
    {{L".JAVA", L".JAD"}, {242}, L"JAVA"},
    {{L".JS"}, {243}, L"JS"},
    {{L".IDL", L".ODL"}, {244}, L"IDL"},
};

}  // namespace

// The extension is compared upper-cased, dot included; every filter ends with "all files".
SaveFilter SaveFilterFor(std::wstring_view extension) {
    std::wstring upper = UpperAscii(extension);
    for (const FilterRow& row : kFilterRows) {
        for (const wchar_t* e : row.extensions) {
            if (!e || upper != e)
                continue;
            SaveFilter filter{{}, row.defaultExtension};
            for (int text : row.texts)
                if (text)
                    filter.texts.push_back(text);
            filter.texts.push_back(kAllFilesText);
            return filter;
        }
    }
    return {{kAllFilesText}, L"BAS"};
}

std::vector<int> OpenFilterTexts() {
    std::vector<int> texts;
    for (int n = 233; n <= 244; ++n)
        texts.push_back(n);
    texts.push_back(kAllFilesText);
    return texts;
}

// The first two entries come again after the third.
std::vector<int> InsertFilterTexts() { return {233, 234, 235, 234, 233, kAllFilesText}; }
