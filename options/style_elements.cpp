// Element and size tables of the Colors and Fonts dialog.
#include "options/style_elements.h"

#include <cstdlib>
#include <string>

// Holds the element table and decides which sizes a face offers and which of them shows a stored
// size. SizeListForFace picks a list, SizesOf gives its texts, and SizeIndexFor finds the item to
// select. A row's position is the element's identity, shared with kStyleSettings, so both tables
// must be reordered together. The colours are COLORREF values with red in the low byte: 255 is
// red, 65535 yellow and 16777215 white.
const StyleElement kStyleElements[kStyleElementCount] = {
    {123, "Default", ElementKind::TextStyle, 0, 16777215},
    {133, "Caret", ElementKind::ForeOnly, 0, 0},
    {142, "CaretLine", ElementKind::BackOnly, 0, 65535},
    {141, "Codetip", ElementKind::TwoColours, 12632256, 16777215},
    {124, "Comment", ElementKind::TextStyle, 0, 16777215},
    {125, "Constant", ElementKind::TextStyle, 0, 16777215},
    {134, "Edge", ElementKind::TwoColours, 0, 16777215},
    {135, "Fold", ElementKind::TwoColours, 255, 16777215},
    {136, "FoldOpen", ElementKind::TwoColours, 255, 16777215},
    {137, "FoldMargin", ElementKind::TwoColours, 200, 100},
    {126, "Identifier", ElementKind::TextStyle, 0, 16777215},
    {138, "IndentGuide", ElementKind::TwoColours, 0, 16777215},
    {127, "Keyword", ElementKind::TextStyle, 255, 16777215},
    {128, "Number", ElementKind::TextStyle, 0, 16777215},
    {129, "LineNumber", ElementKind::TextStyle, 0, 12632256},
    {130, "Operator", ElementKind::TextStyle, 128, 16777215},
    {131, "Preprocessor", ElementKind::TextStyle, 0, 16777215},
    {139, "Selection", ElementKind::TwoColours, 0, 12632256},
    {132, "String", ElementKind::TextStyle, 255, 16777215},
    {140, "Whitespace", ElementKind::TwoColours, 0, 16777215},
};

// One zero alone is a real black: 0 on 16777215 stays as stored. Black on black cannot be kept,
// since it reads as unset.
bool ColoursNeedDefaults(int fore, int back) { return fore == 0 && back == 0; }

namespace {

std::string_view WithoutTrailingNuls(std::string_view face) {
    while (!face.empty() && face.back() == '\0')
        face.remove_suffix(1);
    return face;
}

// The comparison is exact and case-sensitive, so "Courier New" gets the general list, not the one
// for "Courier".
SizeList SpecialList(std::string_view face) {
    if (face == "Fixedsys")
        return SizeList::Fixedsys;
    if (face == "Courier")
        return SizeList::Courier;
    if (face == "Terminal")
        return SizeList::Terminal;
    return SizeList::General;
}

}  // namespace

SizeList SizeListForFace(std::string_view face, bool generalListed) {
    face = WithoutTrailingNuls(face);
    if (face.empty())
        return SizeList::Keep;
    SizeList list = SpecialList(face);
    // Going from one ordinary face to another gives Keep, which spares the current list. After
    // "Courier" the flag is false, so the next ordinary face gets General.
    return list == SizeList::General && generalListed ? SizeList::Keep : list;
}

bool ListsGeneralSizes(std::string_view face) {
    face = WithoutTrailingNuls(face);
    return !face.empty() && SpecialList(face) == SizeList::General;
}

// The lists are static, so the returned references stay valid after the call. Keep yields an empty
// list, which must not be taken as an order to clear the combo.
const std::vector<std::string>& SizesOf(SizeList list) {
    static const std::vector<std::string> none;
    static const std::vector<std::string> fixedsys = {"9"};
    static const std::vector<std::string> courier = {"10", "12", "15"};
    static const std::vector<std::string> terminal = {"5", "6", "12", "14"};
    static const std::vector<std::string> general = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                                     "20", "22", "24", "26", "28", "32", "36"};
    switch (list) {
    case SizeList::Fixedsys: return fixedsys;
    case SizeList::Courier: return courier;
    case SizeList::Terminal: return terminal;
    case SizeList::General: return general;
    case SizeList::Keep: break;
    }
    return none;
}

int SizeIndexFor(const std::vector<std::string>& sizes, int size) {
    const std::string text = std::to_string(size);
    int best = -1;
    long bestDistance = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] == text)
            return static_cast<int>(i);
        // For 13 in 10, 12, 15 the distances are 3, 1 and 2, so index 1 wins.
        long distance = std::labs(std::strtol(sizes[i].c_str(), nullptr, 10) - static_cast<long>(size));
        // The first item is taken whatever its distance. The strict comparison lets the earlier of
        // two equals stand: 11 lies as near to 10 as to 12 and selects 10, because the lists
        // ascend.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}
