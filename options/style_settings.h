// The settings behind each style element, in the order of the element table.
#pragma once

#include "options/style_elements.h"

#include <string>

class VIRN;

using ColourGetter = int (VIRN::*)();
using ColourSetter = void (VIRN::*)(int);
using NameGetter = std::string (VIRN::*)();
using NameSetter = void (VIRN::*)(const std::string&);

// Null members: the element has no such setting
struct StyleSettings {
    ColourGetter getFore;
    ColourSetter setFore;
    ColourGetter getBack;
    ColourSetter setBack;
    NameGetter getFace;
    NameSetter setFace;
    NameGetter getCharset;
    NameSetter setCharset;
    ColourGetter getSize;
    ColourSetter setSize;
    ColourGetter getBold;
    ColourSetter setBold;
    ColourGetter getItalic;
    ColourSetter setItalic;
    ColourGetter getUnderline;
    ColourSetter setUnderline;
};
extern const StyleSettings kStyleSettings[kStyleElementCount];
