// The twenty style elements of the Colors and Fonts dialog and the font size lists, as tables.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What an element lets the user change
enum class ElementKind { TextStyle, ForeOnly, BackOnly, TwoColours };
constexpr bool UsesFore(ElementKind k) { return k != ElementKind::BackOnly; }
constexpr bool UsesBack(ElementKind k) { return k != ElementKind::ForeOnly; }

// One element, in the order of the dialog's list; the default pair is the dialog's own
struct StyleElement {
    int text;             // user-interface text shown in the list
    const char* prefix;   // settings keys: prefix + "ForeColor", "FontName" ...
    ElementKind kind;
    int defaultFore;
    int defaultBack;
};
constexpr std::size_t kStyleElementCount = 20;
extern const StyleElement kStyleElements[kStyleElementCount];

// Both stored colours 0 stands for "never set": the element's default pair replaces them
bool ColoursNeedDefaults(int fore, int back);

// Font sizes: the list a face gets, and which item shows a stored size
enum class SizeList { Keep, Fixedsys, Courier, Terminal, General };
// The list to put into the size combo for the face (trailing NULs ignored); an ordinary face
// keeps the general list when it is already shown. Empty faces keep whatever is there.
SizeList SizeListForFace(std::string_view face, bool generalListed);
const std::vector<std::string>& SizesOf(SizeList list);
bool ListsGeneralSizes(std::string_view face);  // the flag after SizeListForFace's change
// The index of the item whose text is exactly the size, else of the nearest size (the smaller
// of two equally near); -1 only for an empty list
int SizeIndexFor(const std::vector<std::string>& sizes, int size);
