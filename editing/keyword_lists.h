// Keyword lists read from the keyword files in the "Keywords" folder of the program's folder.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// "| " and each word followed by a blank; the API list stays "" until its file was read.
extern std::string BasicKeywordList;
extern std::string ApiKeywordList;
extern std::int16_t ApiKeywordsLoaded;

void LoadBasicKeywordLists(HWND owner);
std::string LoadOtherLanguageKeywords(HWND owner);

// The same, with the "Keywords" folder under programFolder
void LoadBasicKeywordListsFrom(HWND owner, const std::wstring& programFolder);
std::string LoadOtherLanguageKeywordsFrom(HWND owner, const std::wstring& programFolder);
