// Control ids of the Colors and Fonts dialog.
#pragma once

#include <windows.h>

// Gives the controls of one dialog their numbers, which must stay distinct because a message or
// GetDlgItem tells controls apart by number alone, and declares a function that selects a font
// size.
constexpr int kHelpButton = 5500;
constexpr int kElementList = 5501;
constexpr int kForeCombo = 5502;
constexpr int kBackCombo = 5503;
constexpr int kFaceCombo = 5504;
constexpr int kCharsetCombo = 5505;
constexpr int kBoldBox = 5507;
constexpr int kItalicBox = 5508;
constexpr int kUnderlineBox = 5509;
constexpr int kForeColourButton = 5510;
constexpr int kBackColourButton = 5511;
constexpr int kDefaultBackColourBox = 5512;
constexpr int kDefaultFontBox = 5513;
constexpr int kDefaultFontSizeBox = 5514;

void SelectFontSize(HWND dialog, int size);
