// The font controls of the Colors and Fonts dialog: installed face names drawn in their own
// typeface, fonts made by face name and size, and the size list that suits a face.
#pragma once

#include <windows.h>

#include <string>

constexpr int kFontSizeComboId = 5506;

// 1 while the size combo holds the general sizes, so moving between ordinary faces keeps it
extern int GeneralSizesListed;

void FillFontNameCombo(HWND combo);
int CALLBACK FontNameEnumProc(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM combo);
HFONT CreateFontByName(const std::wstring& face, int points, int weight, BYTE italic, BYTE underline);
int CALLBACK FontCharsetEnumProc(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM result);
void FillFontSizeCombo(HWND dialog, const std::wstring& face);
BOOL DrawFontNameItem(HWND combo, int id, const DRAWITEMSTRUCT& item);
